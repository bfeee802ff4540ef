/*
 * Plays one of two named clips on the animation that sits beside the panel image and reports
 * whether it is still running.
 */
#include "framework/fade_panel_control.h"

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/ui/image.h"

VREX_REFLECT(FadePanelControl) {
    using F = FadePanelControl;
    t.Base<engine::Behaviour>();
    t.Field("fadePanel", &F::fadePanel);
    t.Field("FadeIn", &F::FadeIn);
    t.Field("FadeOut", &F::FadeOut);
    t.Field("speed", &F::speed);
    t.Method("FadeInPanel", &F::FadeInPanel);
    t.Method("FadeOutPanel", &F::FadeOutPanel);
}

void FadePanelControl::Awake() {
    if (auto* panel = fadePanel.Get()) anim = panel->gameObject().GetComponent<engine::Animation>();
    if (!anim) engine::Log::Error("Animation component does not exist!");
}

void FadePanelControl::FadeInPanel() {
    PlayClip(FadeIn);
}

void FadePanelControl::FadeOutPanel() {
    PlayClip(FadeOut);
}

bool FadePanelControl::isFading() const {
    const engine::Animation* a = anim.Get();
    return a && a->IsPlaying();
}

void FadePanelControl::PlayClip(const std::string& clip) {
    engine::Animation* a = anim.Get();
    // Without an animation a fade is silently skipped; Awake has already logged the error.
    if (!a) return;
    // Set before Play so the clip starts at the current speed. A clip name without a state still
    // reaches Play.
    if (auto* state = a->State(clip)) state->speed = speed;
    a->Play(clip);
}
