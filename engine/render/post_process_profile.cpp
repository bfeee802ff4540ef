/*
 * Looks up, adds, removes and copies a profile's effect entries, kept in a list with the effect
 * kind as the key. AddSettings makes no second entry for a kind it finds; if the list holds a
 * repeat anyway, lookup returns the first and RemoveSettings drops them all.
 */
#include "engine/render/post_process_profile.h"

#include "engine/core/reflect.h"

#include <algorithm>

namespace engine {

PostProcessEffectSettings* PostProcessProfile::GetSettings(PostEffect effect) {
    auto it = std::find_if(settings.begin(), settings.end(), [&](auto& s) { return s.effect == effect; });
    return it == settings.end() ? nullptr : &*it;
}

// The cast lets both overloads share one search, which changes nothing in the profile.
const PostProcessEffectSettings* PostProcessProfile::GetSettings(PostEffect effect) const {
    return const_cast<PostProcessProfile*>(this)->GetSettings(effect);
}

// A new entry has enabled on and overridden, while intensity and saturation start with their
// overrideState off. The reference lasts only until the list next changes size.
PostProcessEffectSettings& PostProcessProfile::AddSettings(PostEffect effect) {
    if (auto* s = GetSettings(effect)) return *s;
    PostProcessEffectSettings s;
    s.effect = effect;
    settings.push_back(s);
    return settings.back();
}

void PostProcessProfile::RemoveSettings(PostEffect effect) {
    std::erase_if(settings, [&](auto& s) { return s.effect == effect; });
}

// Entries are plain values, so editing the copy leaves the source as it was.
std::unique_ptr<PostProcessProfile> PostProcessProfile::Clone() const {
    auto p = std::make_unique<PostProcessProfile>();
    p->SetName(Name() + " (Instance)");
    p->settings = settings;
    return p;
}

VREX_REFLECT(BoolParameter) {
    t.Field("value", &BoolParameter::value);
    t.Field("overrideState", &BoolParameter::overrideState);
}
VREX_REFLECT(FloatParameter) {
    t.Field("value", &FloatParameter::value);
    t.Field("overrideState", &FloatParameter::overrideState);
}
VREX_REFLECT(PostProcessEffectSettings) {
    t.Field("effect", &PostProcessEffectSettings::effect);
    t.Field("active", &PostProcessEffectSettings::active);
    t.Field("enabled", &PostProcessEffectSettings::enabled);
    t.Field("intensity", &PostProcessEffectSettings::intensity);
    t.Field("saturation", &PostProcessEffectSettings::saturation);
}
VREX_REFLECT(PostProcessProfile) {
    t.Field("settings", &PostProcessProfile::settings);
}

namespace {
// Initialising this constant is what registers the names; its value is not read.
[[maybe_unused]] const bool enums =
    RegisterEnum<PostEffect>({{"ColorGrading", PostEffect::ColorGrading},
                              {"Vignette", PostEffect::Vignette},
                              {"ChromaticAberration", PostEffect::ChromaticAberration},
                              {"Bloom", PostEffect::Bloom},
                              {"Grain", PostEffect::Grain},
                              {"MotionBlur", PostEffect::MotionBlur},
                              {"AmbientOcclusion", PostEffect::AmbientOcclusion}});
}

} // namespace engine
