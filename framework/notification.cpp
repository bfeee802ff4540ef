/*
 * Runs one pop-up message. SetMessage fills in the text and icon, leaves the fading to a UIFade
 * and sets start; from then on Update slides the panel from where it stood towards FadeTo.
 */
#include "framework/notification.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "framework/smooth_damp.h"
#include "framework/ui_fade.h"
#include "framework/ui_graphics.h"

#include <cctype>

using engine::GameObject;

VREX_REFLECT(Notification) {
    t.Base<engine::Behaviour>();
    t.Field("id", &Notification::id);
    t.Field("Graphic", &Notification::Graphic);
    t.Field("IconSprite", &Notification::IconSprite);
    t.Field("FadeTo", &Notification::FadeTo);
    t.Field("FadeSmooth", &Notification::FadeSmooth);
    t.Field("FadeInSpeed", &Notification::FadeInSpeed);
    t.Field("FadeOutSpeed", &Notification::FadeOutSpeed);
}

namespace {
std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

void Notification::ResetGraphicColor() {
    hud::SetAlphaUnder(gameObject(), 0);
}

void Notification::SetMessage(const std::string& message, float time, engine::Sprite* icon, bool upper) {
    // Everything is made transparent first, so the new text does not show before the fade begins.
    ResetGraphicColor();
    if (GameObject* panel = Graphic.Get())
        if (engine::Text* text = hud::FirstTextUnder(*panel)) text->SetText(upper ? Upper(message) : message);
    if (IconSprite && icon) IconSprite->SetSprite(icon);

    UIFade* fader = UIFade::CreateInstance(&gameObject(), "[UIFader]" + Name(), true);
    fader->ImageTextAlpha(0.75f, 1);
    // The icon stays fully visible for the message's whole life.
    fader->SetFadeValues({UIFade::FadeValue(IconSprite ? &IconSprite->gameObject() : nullptr, 1)});
    fader->FadeInOut(1, FadeInSpeed, FadeOutSpeed, time, false, UIFade::DisableTypeAfter::BothDestroy,
                     UIFade::FadeOutAfter::Time);

    // Read before start is set; otherwise the slide would begin at currPos's old value instead of
    // the panel's place.
    if (GameObject* panel = Graphic.Get()) currPos = panel->transform().LocalPosition();
    start = true;
}

void Notification::Update() {
    if (!start || !transform().Parent()) return;
    float dt = engine::Time::DeltaTime();
    // velocity carries over between frames. The smoothing value grows with the frame time: 0.02 s
    // with FadeSmooth 10 gives 0.2.
    currPos = Brackwell::Helpers::SmoothDamp(currPos, FadeTo, velocity, dt * FadeSmooth, dt);
    if (GameObject* panel = Graphic.Get()) panel->transform().SetLocalPosition(currPos);
}
