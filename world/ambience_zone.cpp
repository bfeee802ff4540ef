/*
 * Passes one shared audio source from zone to zone, with triggerEnter marking the zone that drives
 * it. Entering resets the fade flags and clears the mark on the other enabled zones. Update then
 * lowers the volume, swaps the clip at the bottom and raises the volume again. A save keeps just
 * the mark, and loading a set mark jumps to the end of the fade.
 */
#include "world/ambience_zone.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "framework/script_manager.h"

using Z = AmbienceZone;

VREX_REFLECT(AmbienceZone) {
    t.Base<engine::Behaviour>();
    t.Field("Ambience", &Z::Ambience);
    t.Field("TargetVolume", &Z::TargetVolume);
    t.Field("FadeSpeed", &Z::FadeSpeed);
    t.Field("triggerEnter", &Z::triggerEnter);
    t.Field("fadedOut", &Z::fadedOut);
    t.Field("fadedIn", &Z::fadedIn);
}

void AmbienceZone::Awake() {
    if (ScriptManager* registry = ScriptManager::Instance()) AmbienceSource = registry->AmbienceSource;
}

void AmbienceZone::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || triggerEnter) return;
    engine::AudioSource* source = AmbienceSource.Get();
    if (!source) {
        engine::Log::Error("AmbienceZone '" + gameObject().Name() + "': the player has no ambience source");
        return;
    }
    // If this zone's clip is already on the source, taking over would fade the sound out only to
    // bring the same one back.
    if (source->clip.Get() == Ambience.Get()) return;
    fadedIn = false;
    triggerEnter = true;
    fadedOut = false;
    // Two marked zones would both change the volume in the same frame.
    engine::Runtime::Current().Enabled<AmbienceZone>().ForEach([this](AmbienceZone& zone) {
        if (&zone != this) zone.triggerEnter = false;
    });
}

void AmbienceZone::Update() {
    engine::AudioSource* source = AmbienceSource.Get();
    if (!triggerEnter || !source) return;
    const float step = engine::Time::DeltaTime() * FadeSpeed;
    // FadeOut may set fadedOut during this call, so the fade-in can begin in the same frame.
    if (!fadedOut) FadeOut(*source, step);
    if (fadedOut && !fadedIn) FadeIn(*source, step);
}

void AmbienceZone::FadeOut(engine::AudioSource& source, float step) {
    if (source.volume > 0.01f) {
        source.volume -= step;
        return;
    }
    source.volume = 0;
    source.clip = Ambience;
    fadedOut = true;
}

void AmbienceZone::FadeIn(engine::AudioSource& source, float step) {
    // The volume has to pass the target before the fade ends, so it can sit up to one step too
    // high until the next call sets it exactly.
    if (source.volume <= TargetVolume) {
        if (!source.IsPlaying()) source.Play();
        source.volume += step;
        return;
    }
    source.volume = TargetVolume;
    fadedIn = true;
}

std::optional<engine::Json> AmbienceZone::OnSave() {
    return engine::Json{{"ZoneTriggered", triggerEnter}};
}

void AmbienceZone::OnLoad(const engine::Json& data) {
    auto it = data.is_object() ? data.find("ZoneTriggered") : data.end();
    if (it == data.end()) return;
    if (!it->is_boolean()) {
        engine::Log::Error("AmbienceZone '" + gameObject().Name() +
                           "': the saved \"ZoneTriggered\" is not true or false");
        return;
    }
    // An unmarked zone leaves the source alone, so the order in which zones load does not matter.
    if (!it->get<bool>()) return;
    // All three flags together mean "in charge, with no fade left", which keeps Update from
    // touching the volume.
    fadedIn = triggerEnter = fadedOut = true;
    if (engine::AudioSource* source = AmbienceSource.Get()) {
        source->clip = Ambience;
        source->volume = TargetVolume;
        source->Play();
    }
}
