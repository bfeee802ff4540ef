/*
 * Sets two flags from the trigger: one follows where the player stands, the other can outlast his
 * stay.
 */
#include "antagonists/safe_area.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/constants.h"

VREX_REFLECT(SafeArea) {
    t.Base<engine::Behaviour>();
}

namespace {
// The tag is tested on the root, so a collider on any child of the player counts.
bool PlayerRoot(engine::Collider& c) {
    return c.transform().Root().gameObject().CompareTag("Player");
}
} // namespace

void SafeArea::OnTriggerEnter(engine::Collider& other) {
    if (!PlayerRoot(other)) return;
    engine::Log::Info("safe Zone");
    Constants::isPlayerInSafeZone = true;
    Constants::isStandingInSafeZone = true;
}

void SafeArea::OnTriggerExit(engine::Collider& other) {
    if (!PlayerRoot(other)) return;
    Constants::isStandingInSafeZone = false;
    // An invisible player keeps isPlayerInSafeZone; this class clears it only on an exit made
    // while visible.
    if (Constants::isPlayerInvisible) {
        engine::Log::Info("Player is Invisible Currently");
        return;
    }
    engine::Log::Info("out of safe zone + player is NOT Invisible!");
    Constants::isPlayerInSafeZone = false;
}
