/*
 * Asks for a clip anew every frame, so the choice follows the button without any stored state;
 * with no Animation assigned the frame does nothing.
 */
#include "player/breath_anim.h"

#include "engine/animation/animation.h"
#include "engine/core/reflect.h"
#include "engine/input/input.h"

VREX_REFLECT(BreathAnim) {
    t.Base<engine::Behaviour>();
    t.Field("anim", &BreathAnim::anim);
    t.Field("breathAnim", &BreathAnim::breathAnim);
    t.Field("idleAnim", &BreathAnim::idleAnim);
}

void BreathAnim::Update() {
    engine::Animation* clips = anim.Get();
    if (!clips) return;
    if (engine::Input::GetButton("Fire2"))
        clips->CrossFade(idleAnim);
    else
        clips->Play(breathAnim);
}
