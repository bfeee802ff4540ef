#pragma once
// A set of post effects with their switches and strengths, as data:
//   {"settings":[{"effect":"Bloom","enabled":{"value":true,"overrideState":true},
//                 "intensity":{"value":2,"overrideState":true}}, ...]}
// A parameter applies only while its override is on; an effect takes part only while active.

#include "engine/core/assets.h"

#include <memory>
#include <vector>

namespace engine {

enum class PostEffect {
    ColorGrading,
    Vignette,
    ChromaticAberration,
    Bloom,
    Grain,
    MotionBlur,
    AmbientOcclusion
};

struct BoolParameter {
    bool value = false;
    bool overrideState = false;
};

struct FloatParameter {
    float value = 0;
    bool overrideState = false;
};

struct PostProcessEffectSettings {
    PostEffect effect = PostEffect::ColorGrading;
    bool active = true;
    BoolParameter enabled{true, true};
    FloatParameter intensity;  // vignette, chromatic aberration, bloom, grain, ambient occlusion
    FloatParameter saturation; // colour grading, -100 (grey) to 100
};

class PostProcessProfile : public Asset {
public:
    std::vector<PostProcessEffectSettings> settings;

    bool HasSettings(PostEffect effect) const { return GetSettings(effect) != nullptr; }
    // Null when the profile has no such effect.
    PostProcessEffectSettings* GetSettings(PostEffect effect);
    const PostProcessEffectSettings* GetSettings(PostEffect effect) const;
    // The effect's settings, added (switched on) when missing.
    PostProcessEffectSettings& AddSettings(PostEffect effect);
    void RemoveSettings(PostEffect effect);

    std::unique_ptr<PostProcessProfile> Clone() const;
};

} // namespace engine
