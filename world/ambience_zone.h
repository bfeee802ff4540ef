#pragma once
// An ambience zone: walking in hands the player's ambience source to this zone, which fades the
// sound playing out and its own clip in. The zone that last took over is kept in the slot save.
#include "engine/core/behaviour.h"
#include "framework/i_saveable.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

class AmbienceZone : public engine::Behaviour, public ISaveable {
public:
    engine::Handle<engine::AudioSource> AmbienceSource;
    engine::Handle<engine::AudioClip> Ambience;
    float TargetVolume = 1;
    float FadeSpeed = 1;
    bool triggerEnter = false;
    bool fadedOut = false;
    bool fadedIn = false;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;

private:
    void FadeOut(engine::AudioSource& source, float step);
    void FadeIn(engine::AudioSource& source, float step);
};
