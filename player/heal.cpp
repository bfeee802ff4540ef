/*
 * Heals the player through the HealthManager that Start finds on the player controller's object,
 * then plays a sound and destroys its own object; a player already at maximum leaves it in place.
 */
#include "player/heal.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "player/health_manager.h"
#include "player/player_controller.h"

VREX_REFLECT(Heal) {
    t.Base<engine::Behaviour>();
    t.Field("HealAmout", &Heal::HealAmout);
    t.Field("HealSound", &Heal::HealSound);
    t.Method("UseObject", &Heal::UseObject);
}

void Heal::Start() {
    if (PlayerController* pc = PlayerController::Instance()) hm.Reset(pc->GetComponent<HealthManager>());
}

void Heal::UseObject() {
    HealthManager* health = hm.Get();
    if (!health) return;
    health->ApplyHeal(HealAmout);
    // ApplyHeal does not write this flag, so it still holds the last frame step's answer: a heal
    // from 190 to the maximum of 200 uses the object up.
    if (health->isMaximum) return;
    if (HealSound) engine::AudioSource::PlayClipAtPoint(HealSound.Get(), transform().Position(), 1);
    engine::Destroy(&gameObject());
}
