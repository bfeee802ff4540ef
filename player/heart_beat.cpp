/*
 * Plays the heart's clip and sets its speed each frame from the number in the health text, so the
 * beat follows what the HUD shows and not the HealthManager itself. A missing animation, text or
 * clip state, or text that is not a number, leaves the speed as it was.
 */
#include "player/heart_beat.h"

#include "engine/animation/animation.h"
#include "engine/core/reflect.h"
#include "engine/ui/text.h"
#include "framework/parser.h"

VREX_REFLECT(HeartBeatSpeed) {
    t.Field("health", &HeartBeatSpeed::health);
    t.Field("speed", &HeartBeatSpeed::speed);
}

VREX_REFLECT(HeartBeat) {
    using H = HeartBeat;
    t.Base<engine::Behaviour>();
    t.Field("m_animation", &H::m_animation);
    t.Field("healthText", &H::healthText);
    t.Field("heartAnimation", &H::heartAnimation);
    t.Field("beatSpeed", &H::beatSpeed);
    t.Field("heartBeatSpeeds", &H::heartBeatSpeeds);
}

namespace {
engine::Animation* Clips(const engine::Handle<engine::GameObject>& holder) {
    engine::GameObject* go = holder.Get();
    return go ? go->GetComponent<engine::Animation>() : nullptr;
}
} // namespace

void HeartBeat::Start() {
    PlayBeat();
}

void HeartBeat::OnEnable() {
    // The first play is left to Start; later enablings start the clip again here.
    if (HasStarted()) PlayBeat();
}

void HeartBeat::PlayBeat() {
    if (engine::Animation* anim = Clips(m_animation)) anim->Play(heartAnimation);
}

void HeartBeat::Update() {
    engine::Animation* anim = Clips(m_animation);
    engine::Text* text = healthText.Get();
    if (!anim || !text) return;
    auto parsed = Brackwell::Helpers::Parser::Convert<int>(text->GetText());
    if (!parsed) return;
    int h = parsed.Value();
    engine::AnimationState* state = anim->State(heartAnimation);
    if (!state) return;
    // There is no break, so the last matching entry wins, which is why the list must run from the
    // highest threshold down. With 50 and 25, a health of 20 takes the second speed.
    for (const HeartBeatSpeed& entry : heartBeatSpeeds)
        if (entry.health >= h) state->speed = entry.speed;
    // Overrides the loop at the first threshold itself: with 50, a health of 50 beats at beatSpeed
    // and 49 at the entry's speed.
    if (heartBeatSpeeds.empty() || h >= heartBeatSpeeds.front().health) state->speed = beatSpeed;
}
