/*
 * Plays out a scare on the player and lets it wear off. Scare sets everything going, and from then
 * on two routines and Update work through shared flags: while Effects is set, Update pushes the
 * screen effects up, and once isFeelingBetter is set, it fades the breathing out. Start has to run
 * first, because it finds the item switcher and the breathing source and records the volume at
 * which each scare's breathing begins.
 */
#include "world/jumpscare_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/post_process_volume.h"
#include "framework/camera_shake_presets.h"
#include "framework/camera_shaker.h"
#include "player/flashlight_script.h"
#include "player/item_switcher.h"
#include "player/player_controller.h"

#include <algorithm>
#include <memory>

using E = JumpscareEffects;
namespace Shaker = Brackwell::Camera::Shaker;

VREX_REFLECT(JumpscareEffects) {
    t.Base<engine::Behaviour>();
    t.Field("postProcessing", &E::postProcessing);
    t.Field("scareChromaticAberration", &E::scareChromaticAberration);
    t.Field("scareVignette", &E::scareVignette);
    t.Field("scareLerp", &E::scareLerp);
    t.Field("chromaticLerp", &E::chromaticLerp);
    t.Field("vignetteLerp", &E::vignetteLerp);
    t.Field("shakePreset", &E::shakePreset);
    t.Field("magnitude", &E::magnitude);
    t.Field("roughness", &E::roughness);
    t.Field("startTime", &E::startTime);
    t.Field("durationTime", &E::durationTime);
    t.Field("PositionInfluence", &E::PositionInfluence);
    t.Field("RotationInfluence", &E::RotationInfluence);
    t.Field("LerpSpeed", &E::LerpSpeed);
    t.Field("ScareWaitSec", &E::ScareWaitSec);
    t.Field("isFeelingBetter", &E::isFeelingBetter);
    t.Field("Effects", &E::Effects);
    t.Method("Scare", &E::Scare);
}

// GetChild counts from zero, so there must be more than one child before index 1 is asked for. A
// missing step at either level ends in null, which the callers accept as "no breathing".
engine::AudioSource* JumpscareEffects::FindBreath() const {
    // The breathing sits at a fixed place under the player: second child, then its second child.
    auto* player = transform().Root().gameObject().GetComponentInChildren<PlayerController>(true);
    engine::Transform* child =
        player && player->transform().ChildCount() > 1 ? player->transform().GetChild(1) : nullptr;
    engine::Transform* holder = child && child->ChildCount() > 1 ? child->GetChild(1) : nullptr;
    return holder ? holder->GetComponent<engine::AudioSource>() : nullptr;
}

void JumpscareEffects::Start() {
    itemSwitcher.Reset(GetComponentInChildren<ItemSwitcher>(true));
    PlayerBreath.Reset(FindBreath());
    if (engine::AudioSource* breath = PlayerBreath.Get())
        defaultVolume = breath->volume;
    else
        engine::Log::Error(
            "JumpscareEffects: no breathing sound source at the player's second child's second child");
}

// The seconds are stored before BreathRoutine starts, because the routine reads them from the
// field. After Scare(33) the screen effects rise for 5 seconds, while the breathing holds for 33
// and only then fades.
void JumpscareEffects::Scare(float seconds) {
    Shake();
    ScareWaitSec = seconds;
    if (ItemSwitcher* switcher = itemSwitcher.Get())
        if (engine::GameObject* held = switcher->GetCurrentItem())
            if (auto* flashlight = held->GetComponent<FlashlightScript>()) flashlight->Event_Scare();
    Effects = true;
    StartCoroutine(BreathRoutine());
    StartCoroutine(EffectsRoutine());
}

void JumpscareEffects::Shake() {
    Shaker::CameraShaker* shaker = Shaker::CameraShaker::Instance.Get();
    if (!shaker) {
        engine::Log::Error("JumpscareEffects: there is no camera shaker");
        return;
    }
    // With the preset chosen, this component's own magnitude, roughness, times and influences play
    // no part.
    if (shakePreset) {
        shaker->Shake(Shaker::CameraShakePresets::Scare());
        return;
    }
    auto shake = std::make_shared<Shaker::CameraShakeInstance>(magnitude, roughness, startTime, durationTime);
    shake->PositionInfluence = PositionInfluence;
    shake->RotationInfluence = RotationInfluence;
    shaker->Shake(shake);
}

engine::Routine JumpscareEffects::BreathRoutine() {
    if (engine::AudioSource* breath = PlayerBreath.Get()) {
        // An earlier fade leaves the source almost silent, so the full volume is put back before
        // it plays.
        breath->volume = defaultVolume;
        breath->Play();
    }
    co_await engine::WaitForSeconds(ScareWaitSec);
    isFeelingBetter = true;
}

engine::Routine JumpscareEffects::EffectsRoutine() {
    co_await engine::WaitForSeconds(5);
    Effects = false;
}

// Moves the intensity a share of the remaining way. With target 0.5 and scareLerp * dt at 0.1, an
// intensity of 0 becomes 0.05, then 0.095. One already above the target is left alone, and the cap
// of 1 keeps a long frame from overshooting.
void JumpscareEffects::RaiseEffect(engine::PostProcessEffectSettings* settings, float target,
                                   float dt) const {
    if (!settings || settings->intensity.value > target) return;
    settings->intensity.value += (target - settings->intensity.value) * std::min(1.0f, scareLerp * dt);
}

void JumpscareEffects::Update() {
    const float dt = engine::Time::DeltaTime();
    if (isFeelingBetter) {
        // Each step removes a share of what is left, so the volume creeps towards zero; 0.01 is
        // the point where the source is stopped. With LerpSpeed 1 and a frame of 0.02 s, a step
        // takes 2 percent. Without a source the flag is just cleared.
        if (engine::AudioSource* breath = PlayerBreath.Get(); breath && breath->volume > 0.01f) {
            breath->volume -= breath->volume * std::min(1.0f, LerpSpeed * dt);
        } else {
            if (breath) breath->Stop();
            isFeelingBetter = false;
        }
    }
    if (Effects) {
        if (engine::PostProcessVolume* volume = postProcessing.Get()) {
            engine::PostProcessProfile* profile = volume->Profile();
            RaiseEffect(profile->GetSettings(engine::PostEffect::ChromaticAberration),
                        scareChromaticAberration, dt);
            RaiseEffect(profile->GetSettings(engine::PostEffect::Vignette), scareVignette, dt);
        }
    }
}
