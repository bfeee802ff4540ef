/*
 * Switches the alarm flag and the object's own sound with the player's entry and exit.
 */
#include "antagonists/security_alerm.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/physics/collider.h"
#include "framework/constants.h"

VREX_REFLECT(SecurityAlerm) {
    t.Base<engine::Behaviour>();
    t.Field("alarmClip", &SecurityAlerm::alarmClip);
}

void SecurityAlerm::OnTriggerEnter(engine::Collider& other) {
    // The collider's own object must carry the tag; a collider on an untagged child of the player
    // does not count.
    if (!other.gameObject().CompareTag("Player")) return;
    Constants::isAlarmOn = true;
    // Without an AudioSource the alarm is silent but still on.
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}

void SecurityAlerm::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    Constants::isAlarmOn = false;
    if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
}
