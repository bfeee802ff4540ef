#include "world/examine_object_animation.h"

#include "engine/animation/animation.h"
#include "engine/core/reflect.h"

VREX_REFLECT(ExamineObjectAnimation) {
    using E = ExamineObjectAnimation;
    t.Base<engine::Behaviour>();
    t.Field("isEnabled", &E::isEnabled);
    t.Field("mode", &E::mode);
    t.Field("m_Animation", &E::m_Animation);
    t.Field("useAnim", &E::useAnim);
    t.Field("backAnim", &E::backAnim);
    t.Method("PlayAnimation", &E::PlayAnimation);
}

[[maybe_unused]] static const bool registeredMode =
    engine::RegisterEnum<ExamineObjectAnimation::AnimationMode>(
        {{"Normal", ExamineObjectAnimation::AnimationMode::Normal},
         {"Once", ExamineObjectAnimation::AnimationMode::Once}});

void ExamineObjectAnimation::Awake() {
    if (!m_Animation) m_Animation.Reset(GetComponent<engine::Animation>());
}

void ExamineObjectAnimation::PlayAnimation() {
    engine::Animation* animation = m_Animation.Get();
    if (!animation || animation->IsPlaying()) return;
    if (mode == AnimationMode::Once) {
        if (isPlayed) return;
        animation->Play(useAnim);
        isPlayed = true;
        return;
    }
    animation->Play(isUsed ? backAnim : useAnim);
    isUsed = !isUsed;
}
