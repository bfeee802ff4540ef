/*
 * Moves the antagonist's local position and switches child objects on and off as its clips call
 * these methods by name. SleepStart and SleepEnd work as a pair around one sleep: the first takes
 * positionOffset away, the second gives it back, and ishere is true in between. The sound methods
 * share one Switch helper that skips an empty handle.
 */
#include "antagonists/npc_animations_setting_handler.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "framework/constants.h"

#include <fmt/format.h>

VREX_REFLECT(NPCAnimationsSettingHandler) {
    using N = NPCAnimationsSettingHandler;
    t.Base<engine::Behaviour>();
    t.Field("positionOffset", &N::positionOffset);
    t.Field("additionalOffsetForGettingUp", &N::additionalOffsetForGettingUp);
    t.Field("HagwnBottom", &N::HagwnBottom);
    t.Field("beforeLaughSound", &N::beforeLaughSound);
    t.Field("afterLaughSound", &N::afterLaughSound);
    t.Field("fartBrumlokSound", &N::fartBrumlokSound);
    t.Field("rocketBrumlokSound", &N::rocketBrumlokSound);
    t.Field("ishere", &N::ishere);
    t.Method("SleepStart", &N::SleepStart);
    t.Method("SleepEnd", &N::SleepEnd);
    t.Method("PlayBeforeLaughSound", &N::PlayBeforeLaughSound);
    t.Method("PlayAfterLaughSound", &N::PlayAfterLaughSound);
    t.Method("PlayFartBrumlokSound", &N::PlayFartBrumlokSound);
    t.Method("PlayRocketBrumlokSound", &N::PlayRocketBrumlokSound);
    t.Method("DisableFartSounds", &N::DisableFartSounds);
}

namespace {
void Switch(const engine::Handle<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(on);
}
std::string Text(const engine::Vector3& v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}
} // namespace

void NPCAnimationsSettingHandler::SleepStart() {
    engine::Log::Info("transform.position  " + Text(transform().LocalPosition()));
    transform().SetLocalPosition(transform().LocalPosition() - positionOffset);
    engine::Log::Info("transform.position  " + Text(transform().LocalPosition()));
    Switch(HagwnBottom, true);
    ishere = true;
}

// Run once per SleepStart, as the offsets add up. With positionOffset (0, 1, 0) and an additional
// offset of (0, 0, 0.5), the antagonist goes down by 1, then ends 0.5 along z from where it lay
// down.
void NPCAnimationsSettingHandler::SleepEnd() {
    ishere = false;
    Switch(HagwnBottom, false);
    transform().SetLocalPosition(transform().LocalPosition() + positionOffset + additionalOffsetForGettingUp);
    // NPCIntraction raises this flag when a bed is used; it stays up until this event.
    Constants::isHagwenSleep = false;
}

void NPCAnimationsSettingHandler::PlayBeforeLaughSound() {
    Switch(beforeLaughSound, false);
    Switch(afterLaughSound, false);
    // Switching on an object that is already active does nothing, so it has to go off first for
    // the sound to start over.
    Switch(beforeLaughSound, true);
}

void NPCAnimationsSettingHandler::PlayAfterLaughSound() {
    Switch(beforeLaughSound, false);
    Switch(afterLaughSound, false);
    Switch(afterLaughSound, true);
}

void NPCAnimationsSettingHandler::PlayFartBrumlokSound() {
    Switch(fartBrumlokSound, false);
    Switch(fartBrumlokSound, true);
}

void NPCAnimationsSettingHandler::PlayRocketBrumlokSound() {
    Switch(rocketBrumlokSound, false);
    Switch(rocketBrumlokSound, true);
}

void NPCAnimationsSettingHandler::DisableFartSounds() {
    Switch(fartBrumlokSound, false);
    Switch(rocketBrumlokSound, false);
}
