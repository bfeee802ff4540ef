#pragma once
// The clip player: named clips, each with its own play state (time, speed, wrap mode).
// Playing a clip stops the others; a cross-fade fades them out instead. A clip that does not
// loop stops at its end and goes back to time 0, unless its wrap mode clamps it forever.
// Nothing plays, and no event fires, while the component or its object is off.

#include "engine/animation/animation_clip.h"
#include "engine/core/behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationState {
public:
    std::string name;
    Handle<AnimationClip> clip;
    float time = 0; // seconds
    float speed = 1;
    float weight = 0;
    WrapMode wrapMode = WrapMode::Default; // Default: the component's mode
    bool enabled = false;                  // playing

    float Length() const { return clip ? clip->length : 0; }
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
    void SetNormalizedTime(float n) { time = n * Length(); }

private:
    friend class Animation;
    float fadeTarget = 1;
    float fadeRate = 0; // weight per second; 0: no fade
    bool fresh = true;
};

class Animation : public Behaviour {
public:
    Handle<AnimationClip> clip; // the default clip
    std::vector<Handle<AnimationClip>> clips;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    ~Animation() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool Play();
    bool Play(std::string_view name);
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // The clip's play state, or null (logged) for an unknown name.
    AnimationState* State(std::string_view name);
    AnimationClip* GetClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states.size()); }
    void AddClip(AnimationClip* c, std::string_view name);
    // Sets the component's wrap mode for every clip.
    void SetWrapMode(WrapMode mode);

    // The animation system's step.
    void Advance(float deltaTime);

private:
    void EnsureStates();
    AnimationState* Find(std::string_view name);
    const AnimationState* Find(std::string_view name) const;
    WrapMode EffectiveWrap(const AnimationState& s) const;
    void StepState(AnimationState& s, float dt, std::vector<AnimationEvent>& events);

    std::vector<std::unique_ptr<AnimationState>> states;
};

} // namespace engine
