/*
 * Drives a fade one step per frame from Update. FadeInOut arms it through Begin, StepFadeIn raises
 * m_Alpha and then holds it, StepFadeOut lowers it, and ApplyAlpha writes the result to the
 * graphics. Once the fade-out has completed, EndFade disables or destroys the object and clears
 * the handle, and the next Update destroys the holder. A fader that was created but not started
 * takes that ending path on its first Update, so FadeInOut has to be called before then.
 */
#include "framework/ui_fade.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "framework/ui_graphics.h"

using engine::GameObject;

VREX_REFLECT(UIFade::FadeValue) {
    t.Field("Obj", &UIFade::FadeValue::Obj);
    t.Field("Value", &UIFade::FadeValue::Value);
}

VREX_REFLECT(UIFade) {
    t.Base<engine::Behaviour>();
    t.Field("fadeOut", &UIFade::fadeOut);
    t.Field("onFadeInEvent", &UIFade::onFadeInEvent);
    t.Field("onFadeOutEvent", &UIFade::onFadeOutEvent);
    t.Field("FadeObj", &UIFade::FadeObj);
    t.Field("fadeValues", &UIFade::fadeValues);
    t.Field("outAfter", &UIFade::outAfter);
    t.Field("disableType", &UIFade::disableType);
    t.Field("m_fadeColor", &UIFade::m_fadeColor);
    t.Field("m_Alpha", &UIFade::m_Alpha);
    t.Field("m_imgAlpha", &UIFade::m_imgAlpha);
    t.Field("m_txtAlpha", &UIFade::m_txtAlpha);
}

// Runs during static initialisation; the second enum is registered when the first registration
// returns true.
[[maybe_unused]] static const bool registeredFadeEnums =
    engine::RegisterEnum<UIFade::FadeOutAfter>(
        {{"Bool", UIFade::FadeOutAfter::Bool}, {"Time", UIFade::FadeOutAfter::Time}}) &&
    engine::RegisterEnum<UIFade::DisableTypeAfter>({{"Disable", UIFade::DisableTypeAfter::Disable},
                                                    {"Destroy", UIFade::DisableTypeAfter::Destroy},
                                                    {"BothDestroy", UIFade::DisableTypeAfter::BothDestroy}});

UIFade* UIFade::FindUIFader(GameObject* FadeObject) {
    if (!FadeObject) return nullptr;
    // A holder already marked for destruction is passed over, so a caller is not handed a fader
    // that is about to vanish. An ended fader no longer matches either, because EndFade clears its
    // FadeObj.
    for (UIFade* f : engine::FindObjectsOfType<UIFade>(true))
        if (!f->gameObject().IsDestroyPending() && f->FadeObj.Get() == FadeObject) return f;
    return nullptr;
}

UIFade* UIFade::CreateInstance(GameObject* FadeObject, const std::string& name, bool /*hide*/) {
    // There is no object listing to hide the holder from while the game runs.
    if (UIFade* running = FindUIFader(FadeObject)) return running;
    // A fader found above comes back with its old listeners, caps and fixed values, so callers set
    // again what they need. For a null object this makes a holder that its own first Update
    // destroys.
    GameObject* holder = GameObject::Create(name);
    auto* fade = holder->AddComponent<UIFade>();
    fade->FadeObj = engine::Handle<GameObject>(FadeObject);
    return fade;
}

void UIFade::ImageTextAlpha(float ImageAlpha, float TextAlpha) {
    m_imgAlpha = ImageAlpha;
    m_txtAlpha = TextAlpha;
}

void UIFade::Begin(float fadeTo, float fadeInSpeed, float fadeOutSpeed, float fadeOutTime, bool SingleFade,
                   DisableTypeAfter disableTypeAfter, FadeOutAfter fadeOutAfter) {
    if (GameObject* obj = FadeObj.Get()) obj->SetActive(true);
    m_fadeTo = fadeTo;
    m_fadeInSpeed = fadeInSpeed;
    m_fadeOutSpeed = fadeOutSpeed;
    m_fadeOutTime = fadeOutTime;
    // fadeOut is not reset here. A caller that reuses a fader with a Bool hold clears it first, or
    // the hold ends at its first check.
    outAfter = fadeOutAfter;
    disableType = disableTypeAfter;
    single = SingleFade;
    start = true;
    fadeCompleted = false;
    startFadeIn = true;
    startFadeOut = false;
    fadedIn = false;
    fadedOut = false;
    time = 0;
}

void UIFade::FadeInOut(float fadeTo, float fadeInSpeed, float fadeOutSpeed, float fadeOutTime,
                       bool SingleFade, DisableTypeAfter disableTypeAfter, FadeOutAfter fadeOutAfter) {
    m_Alpha = 0;
    Begin(fadeTo, fadeInSpeed, fadeOutSpeed, fadeOutTime, SingleFade, disableTypeAfter, fadeOutAfter);
    colorFade = false;
}

void UIFade::FadeInOut(engine::Color startColor, float fadeTo, float fadeInSpeed, float fadeOutSpeed,
                       float fadeOutTime, bool SingleFade, DisableTypeAfter disableTypeAfter,
                       FadeOutAfter fadeOutAfter) {
    // The tint starts transparent, and Update copies m_Alpha into it while colorFade is set.
    // m_Alpha keeps its current value in this overload.
    m_fadeColor = engine::Color(startColor.r, startColor.g, startColor.b, 0);
    Begin(fadeTo, fadeInSpeed, fadeOutSpeed, fadeOutTime, SingleFade, disableTypeAfter, fadeOutAfter);
    colorFade = true;
}

void UIFade::ResetGraphicsColor(float alpha) {
    if (GameObject* obj = FadeObj.Get()) hud::SetAlphaUnder(*obj, alpha);
}

void UIFade::Update() {
    // A holder whose object is gone (ended last frame, or destroyed by others) goes too; doing
    // this first leaves the ended object's last frame to its own handling.
    if (!FadeObj) {
        engine::Destroy(&gameObject());
        return;
    }
    float dt = engine::Time::DeltaTime();
    if (colorFade) m_fadeColor.a = m_Alpha;
    // The order lets a hold that ends in StepFadeIn take its first fade-out step in the same
    // frame. A fade-out that completes goes straight to EndFade, without another ApplyAlpha.
    if (startFadeIn) StepFadeIn(dt);
    if (startFadeOut && !fadedOut) StepFadeOut(dt);
    if (!fadeCompleted && start)
        ApplyAlpha();
    else
        EndFade();
}

void UIFade::StepFadeIn(float dt) {
    if (!fadedIn) {
        // With a target of 1 and a gain of 0.3 per call, alpha runs 0.3, 0.6, 0.9, 1.2; the fifth
        // call sets it back to 1 and fires the event, and the hold begins one call later.
        if (m_Alpha <= m_fadeTo) {
            m_Alpha += dt * m_fadeInSpeed;
        } else {
            fadedIn = true;
            m_Alpha = m_fadeTo;
            onFadeInEvent.Invoke(this);
        }
        return;
    }
    bool holdOver = outAfter == FadeOutAfter::Time ? (time += dt) > m_fadeOutTime : fadeOut;
    if (holdOver) {
        startFadeIn = false;
        startFadeOut = true;
    }
}

void UIFade::StepFadeOut(float dt) {
    if (m_Alpha > 0.01f) {
        m_Alpha -= dt * m_fadeOutSpeed;
        return;
    }
    // The state is final before the listeners run and nothing is written after them, so a listener
    // that calls FadeInOut keeps its new fade: Update then finds fadeCompleted false and does not
    // end the object.
    fadeCompleted = true;
    fadedIn = false;
    fadedOut = true;
    m_Alpha = 0;
    m_fadeColor.a = 0;
    onFadeOutEvent.Invoke(this);
}

float UIFade::CapFor(const GameObject& graphicObject) const {
    return hud::CarriesImage(graphicObject) ? m_imgAlpha : m_txtAlpha;
}

void UIFade::ApplyAlpha() {
    GameObject* obj = FadeObj.Get();
    // A single fade touches just the graphic on the object itself and takes no notice of
    // fadeValues.
    if (single) {
        if (auto* g = obj->GetComponent<engine::Graphic>()) g->SetAlpha(std::min(CapFor(*obj), m_Alpha));
        return;
    }
    for (engine::Graphic* g : hud::GraphicsUnder(*obj)) {
        GameObject& owner = g->gameObject();
        if (!owner.ActiveSelf()) continue;
        const FadeValue* fixed = nullptr;
        // There is no break, so the last entry for an object wins.
        for (const FadeValue& v : fadeValues)
            if (v.Obj.Get() == &owner) fixed = &v;
        // At alpha 0.9 an image capped at 0.8 stays at 0.8 while a text capped at 1 gets 0.9.
        g->SetAlpha(fixed ? fixed->Value : std::min(CapFor(owner), m_Alpha));
    }
}

void UIFade::EndFade() {
    GameObject* obj = FadeObj.Get();
    switch (disableType) {
    case DisableTypeAfter::Disable:
        obj->SetActive(false);
        break;
    case DisableTypeAfter::Destroy:
        engine::Destroy(obj);
        break;
    case DisableTypeAfter::BothDestroy:
        engine::Destroy(obj);
        engine::Destroy(&gameObject());
        break;
    }
    // The empty handle is the signal for the next Update to destroy the holder.
    FadeObj.Reset();
    start = false;
}
