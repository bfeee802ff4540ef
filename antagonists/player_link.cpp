/*
 * Reads player fields by name and passes damage to a replaceable hook, with plain defaults where a
 * field or the hook is absent.
 */
#include "antagonists/player_link.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/render/camera.h"
#include "framework/tools.h"
#include "player/health_manager.h"
#include "player/player_controller.h"

namespace PlayerLink {

int State(const PlayerController& player) {
    auto value = engine::GetFieldJson(player, "state");
    // A missing field and one that is not an integer both read as 0, which is standing.
    return value && value->is_number_integer() ? value->get<int>() : 0;
}

bool Run(const PlayerController& player) {
    auto value = engine::GetFieldJson(player, "run");
    return value && value->is_boolean() && value->get<bool>();
}

void ApplyDamage(HealthManager& health, float damage, int killer, engine::GameObject* killCam) {
    // Until something assigns the hook, a hit is logged and changes no health.
    if (applyDamage)
        applyDamage(health, damage, killer, killCam);
    else
        engine::Log::ErrorF("The player's health takes no damage yet: a hit of {} was lost", damage);
}

engine::GameObject* MainCameraObject() {
    auto* cam = Brackwell::Utility::Tools::MainCamera();
    return cam ? &cam->gameObject() : nullptr;
}

} // namespace PlayerLink
