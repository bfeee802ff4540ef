#pragma once
// How a jump scare frightens the player: the camera shakes, a held flashlight flinches, heavy
// breathing that fades once the fright has passed, and screen effects that rise.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {
class AudioSource;
class PostProcessVolume;
struct PostProcessEffectSettings;
} // namespace engine
class ItemSwitcher;

class JumpscareEffects : public engine::Behaviour {
public:
    // The chromatic aberration and vignette that a scare raises are this volume's own.
    engine::Handle<engine::PostProcessVolume> postProcessing;
    engine::Handle<ItemSwitcher> itemSwitcher;
    float scareChromaticAberration = 0;
    float scareVignette = 0;
    float scareLerp = 0;
    float chromaticLerp = 0;
    float vignetteLerp = 0;
    bool shakePreset = false;
    float magnitude = 3;
    float roughness = 3;
    float startTime = 0.1f;
    float durationTime = 3;
    engine::Vector3 PositionInfluence{0.15f, 0.15f, 0};
    engine::Vector3 RotationInfluence{1, 1, 1};
    float LerpSpeed = 1;
    float ScareWaitSec = 0;
    float defaultVolume = 1;
    engine::Handle<engine::AudioSource> PlayerBreath;
    bool isFeelingBetter = false;
    bool Effects = false;

    void Start() override;
    void Update() override;
    void Scare(float seconds);

private:
    void Shake();
    engine::Routine BreathRoutine();
    engine::Routine EffectsRoutine();
    engine::AudioSource* FindBreath() const;
    void RaiseEffect(engine::PostProcessEffectSettings* settings, float target, float dt) const;
};
