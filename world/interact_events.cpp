/*
 * Carries out one use in one of three ways, picked by InteractType: a message to another object, a
 * clip on an animated object, or designer event lists. UseObject is the entry and Interact simply
 * passes to it. The animation and event paths share isInteracted, which means "already spent"
 * under Once and "currently on" under OnOff; the message path ignores both it and RepeatMode.
 */
#include "world/interact_events.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"

using IE = InteractEvents;

VREX_REFLECT(InteractEvents) {
    t.Base<engine::Behaviour>();
    t.Field("InteractType", &IE::InteractType);
    t.Field("RepeatMode", &IE::RepeatMode);
    t.Field("InteractObject", &IE::InteractObject);
    t.Field("InteractMessage", &IE::InteractMessage);
    t.Field("AnimationName", &IE::AnimationName);
    t.Field("AnimationSpeed", &IE::AnimationSpeed);
    t.Field("InteractEvent", &IE::InteractEvent);
    t.Field("InteractBackEvent", &IE::InteractBackEvent);
    t.Field("InteractSound", &IE::InteractSound);
    t.Field("isInteracted", &IE::isInteracted);
    t.Method("UseObject", &IE::UseObject);
    t.Method("Interact", &IE::Interact);
}

[[maybe_unused]] static const bool registeredInteractEventsEnums =
    engine::RegisterEnum<IE::Type>(
        {{"Interact", IE::Type::Interact}, {"Animation", IE::Type::Animation}, {"Event", IE::Type::Event}}) &&
    engine::RegisterEnum<IE::Repeat>(
        {{"Once", IE::Repeat::Once}, {"MoreTimes", IE::Repeat::MoreTimes}, {"OnOff", IE::Repeat::OnOff}});

void InteractEvents::Start() {
    // With no target set, the animation path works on this object itself, while the message path
    // sends nothing because of its own-object check.
    if (!InteractObject) InteractObject.Reset(&gameObject());
}

void InteractEvents::Interact() {
    UseObject();
}

void InteractEvents::UseObject() {
    switch (InteractType) {
    case Type::Interact:
        // Sending the message to its own object would come straight back here.
        if (engine::GameObject* target = InteractObject.Get(); target && target != &gameObject())
            target->SendMessage(InteractMessage);
        break;
    case Type::Animation:
        PlayAnimation();
        break;
    case Type::Event:
        RaiseEvent();
        PlaySound(transform().Position());
        break;
    }
}

void InteractEvents::PlayAnimation() {
    engine::GameObject* target = InteractObject.Get();
    auto* anim = target ? target->GetComponent<engine::Animation>() : nullptr;
    if (!anim) {
        engine::Log::Error("[InteractEvents] " + gameObject().Name() +
                           ": the object to animate has no clip animation");
        return;
    }
    // Once is blocked for good by isInteracted. The other two modes are blocked only while a clip
    // is still playing, so OnOff acts like MoreTimes here.
    if (RepeatMode == Repeat::Once ? isInteracted : anim->IsPlaying()) return;
    // The speed belongs to the named clip's state; if there is no such state, the speed is left
    // alone and Play is still called.
    if (engine::AnimationState* state = anim->State(AnimationName)) state->speed = AnimationSpeed;
    anim->Play(AnimationName);
    PlaySound(anim->transform().Position());
    if (RepeatMode == Repeat::Once) isInteracted = true;
}

void InteractEvents::RaiseEvent() {
    switch (RepeatMode) {
    case Repeat::OnOff:
        if (isInteracted)
            InteractBackEvent.Invoke();
        else
            InteractEvent.Invoke();
        // Flipped on each use: starting from false, three uses raise InteractEvent,
        // InteractBackEvent, InteractEvent.
        isInteracted = !isInteracted;
        break;
    case Repeat::MoreTimes:
        InteractEvent.Invoke();
        break;
    case Repeat::Once:
        if (!isInteracted) InteractEvent.Invoke();
        isInteracted = true;
        break;
    }
}

void InteractEvents::PlaySound(const engine::Vector3& at) {
    if (engine::AudioClip* clip = InteractSound.Get()) engine::AudioSource::PlayClipAtPoint(clip, at, 0.75f);
}
