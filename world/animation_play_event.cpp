/*
 * Starts one named clip and can clean up after it. PlayAnimation checks the component and the
 * clip, sets the wrap mode, starts playback and sets isPlayed so that later calls do nothing. With
 * destroyAfterPlay set, it also starts a coroutine that waits for the animation to stop and then
 * messages another object or destroys its own.
 */
#include "world/animation_play_event.h"

#include "engine/animation/animation.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

using P = AnimationPlayEvent;

VREX_REFLECT(AnimationPlayEvent) {
    t.Base<engine::Behaviour>();
    t.Field("m_animation", &P::m_animation);
    t.Field("animationName", &P::animationName);
    t.Field("wrapMode", &P::wrapMode);
    t.Field("destroyAfterPlay", &P::destroyAfterPlay);
    t.Field("sendMessageDestroy", &P::sendMessageDestroy);
    t.Field("sendMessageObject", &P::sendMessageObject);
    t.Field("isPlayed", &P::isPlayed);
    t.Method("PlayAnimation", &P::PlayAnimation);
}

// The constant exists to run the registration during static initialisation; its value is not read,
// hence maybe_unused.
[[maybe_unused]] static const bool registeredWrapModes =
    engine::RegisterEnum<P::wrapModes>({{"Default", P::wrapModes::Default},
                                        {"Once", P::wrapModes::Once},
                                        {"Loop", P::wrapModes::Loop},
                                        {"PingPong", P::wrapModes::PingPong},
                                        {"ClampForever", P::wrapModes::ClampForever}});

namespace {
// Maps case by case instead of casting, so the two enums need not share their numbering. A value
// outside the enum ends up as Default too.
engine::WrapMode EngineWrap(P::wrapModes mode) {
    switch (mode) {
    case P::wrapModes::Once:
        return engine::WrapMode::Once;
    case P::wrapModes::Loop:
        return engine::WrapMode::Loop;
    case P::wrapModes::PingPong:
        return engine::WrapMode::PingPong;
    case P::wrapModes::ClampForever:
        return engine::WrapMode::ClampForever;
    case P::wrapModes::Default:
        break;
    }
    return engine::WrapMode::Default;
}
} // namespace

void AnimationPlayEvent::PlayAnimation() {
    if (isPlayed) return;
    engine::Animation* animation = m_animation.Get();
    if (!animation) {
        engine::Log::Error("AnimationPlayEvent on '" + gameObject().Name() + "': no animation is set");
        return;
    }
    engine::AnimationState* state = animation->State(animationName);
    // Leaves without a log entry. As on the error path above, isPlayed stays false, so a later
    // call can try again.
    if (!state) return;
    // Set before Play so that the clip starts out with the chosen mode.
    state->wrapMode = EngineWrap(wrapMode);
    animation->Play(animationName);
    if (destroyAfterPlay) StartCoroutine(DestroyAfterPlay());
    isPlayed = true;
}

engine::Routine AnimationPlayEvent::DestroyAfterPlay() {
    // IsPlaying is asked without a clip name, so another clip on the same component prolongs the
    // wait, and a looping one holds it until something stops it. A component that is gone ends the
    // wait.
    co_await engine::WaitUntil([this] {
        engine::Animation* animation = m_animation.Get();
        return !animation || !animation->IsPlaying();
    });
    // In message mode this object itself is not destroyed here, even when the target is missing.
    if (sendMessageDestroy) {
        if (engine::GameObject* target = sendMessageObject.Get())
            target->SendMessage("DestroyEvent");
        else
            engine::Log::Error("AnimationPlayEvent on '" + gameObject().Name() +
                               "': there is no object to send \"DestroyEvent\" to");
    } else {
        engine::Destroy(&gameObject());
    }
}
