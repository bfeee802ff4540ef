#include "framework/ui_fade_panel.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

using engine::GameObject;

VREX_REFLECT(UIFadePanel) {
    t.Base<engine::Behaviour>();
    t.Field("FadeImage", &UIFadePanel::FadeImage);
    t.Field("FadeSpeed", &UIFadePanel::FadeSpeed);
    t.Field("startFadeOut", &UIFadePanel::startFadeOut);
    t.Field("isFading", &UIFadePanel::isFading);
    t.Method("FadeIn", &UIFadePanel::FadeIn);
    t.Method("FadeOut", &UIFadePanel::FadeOut);
    t.Method("FadeOutAndDestroy", &UIFadePanel::FadeOutAndDestroy);
    t.Method("FadeBlink", &UIFadePanel::FadeBlink);
}

void UIFadePanel::Awake() {
    ShowImage();
}

void UIFadePanel::Start() {
    if (!startFadeOut) return;
    ShowImage();
    Run(fader.StartFadeOut(ImageColor(), FadeSpeed));
}

engine::Color UIFadePanel::ImageColor() const {
    const engine::Image* image = FadeImage.Get();
    return image ? image->GetColor() : fader.m_fadeColor;
}

void UIFadePanel::ShowImage() {
    if (engine::Image* image = FadeImage.Get()) image->gameObject().SetActive(true);
}

void UIFadePanel::Run(engine::Routine fade) {
    // One fade at a time: two routines on one fader would both write its colour.
    StopCoroutine(running);
    running = StartCoroutine(std::move(fade));
}

void UIFadePanel::FadeOut() {
    isFading = true;
    ShowImage();
    Run(fader.StartFadeOut(ImageColor(), FadeSpeed));
}

void UIFadePanel::FadeOutAndDestroy(GameObject* DestroyOBJ) {
    Run(fader.StartFadeOut(ImageColor(), FadeSpeed));
    StartCoroutine(DestroyWhenFaded(engine::Handle<GameObject>(DestroyOBJ)));
}

engine::Routine UIFadePanel::DestroyWhenFaded(engine::Handle<GameObject> target) {
    co_await engine::WaitUntil([this] { return fader.fadeCompleted; });
    if (GameObject* obj = target.Get()) engine::Destroy(obj);
}

void UIFadePanel::FadeIn() {
    isFading = true;
    ShowImage();
    // Held until the fader's fadeOut is set; a scene change replaces the panel before that.
    Run(fader.StartFadeIO(ImageColor(), FadeSpeed, 1, 2.5f, 3, UIFader::FadeOutAfter::Bool));
}

void UIFadePanel::FadeBlink(float time) {
    ShowImage();
    Run(fader.StartFadeIO(ImageColor(), FadeSpeed, 1, 2.5f, time, UIFader::FadeOutAfter::Time));
}

void UIFadePanel::Update() {
    engine::Image* image = FadeImage.Get();
    if (!image) return;
    if (fader.fadeCompleted) {
        image->raycastTarget = false;
        image->gameObject().SetActive(false);
    }
    image->SetColor(fader.m_fadeColor);
    // Kept per frame rather than per physics step, so a scene change started while time is
    // stopped does not wait for ever on it.
    isFading = fader.fadeCompleted;
}
