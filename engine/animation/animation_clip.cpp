/*
 * Builds clips at run time and registers the fields of clips and their events with the reflection
 * system. Data loaded through reflection uses the names given here as its keys, so renaming one
 * changes the data format. The wrap modes are registered by name beside them, so that a clip's
 * wrapMode can be written as a word.
 */
#include "engine/animation/animation_clip.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

namespace engine {

AnimationClip* AnimationClip::Create(const std::string& name, float length, WrapMode wrap) {
    auto clip = std::make_unique<AnimationClip>();
    clip->SetName(name);
    clip->length = length;
    clip->wrapMode = wrap;
    // The asset store takes ownership, so the pointer returned is borrowed. The path is built from
    // the name alone: two clips made with one name ask for the same path.
    return static_cast<AnimationClip*>(
        Runtime::Current().Assets().AddAsset(std::move(clip), "runtime/animation/" + name));
}

VREX_REFLECT(AnimationEvent) {
    t.Field("time", &AnimationEvent::time);
    t.Field("functionName", &AnimationEvent::functionName);
    t.Field("stringParameter", &AnimationEvent::stringParameter);
    t.Field("intParameter", &AnimationEvent::intParameter);
    t.Field("floatParameter", &AnimationEvent::floatParameter);
}

VREX_REFLECT(AnimationClip) {
    t.Field("length", &AnimationClip::length);
    t.Field("frameRate", &AnimationClip::frameRate);
    t.Field("wrapMode", &AnimationClip::wrapMode);
    t.Field("loop", &AnimationClip::loop);
    t.Field("rootVelocity", &AnimationClip::rootVelocity);
    t.Field("rootAngularVelocity", &AnimationClip::rootAngularVelocity);
    t.Field("events", &AnimationClip::events);
}

namespace {
// Once and Clamp have the same value, so data may use either word for the one mode.
[[maybe_unused]] const bool enums = RegisterEnum<WrapMode>({{"Default", WrapMode::Default},
                                                            {"Once", WrapMode::Once},
                                                            {"Clamp", WrapMode::Clamp},
                                                            {"Loop", WrapMode::Loop},
                                                            {"PingPong", WrapMode::PingPong},
                                                            {"ClampForever", WrapMode::ClampForever}});
}

} // namespace engine
