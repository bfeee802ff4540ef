/*
 * Moves a HUD icon toward the screen point of the object it follows and fades its image in and
 * out. Update decides the fade from the icon's own place on the screen and the out-of-distance
 * flag, then does the following. The fadeOut flag links the two halves of the cycle: FadeOutWait
 * raises it once the fader has finished, and Update starts the next fade-in only while it is up,
 * lowering it as it does so.
 */
#include "framework/floating_icon.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/floating_icon_manager.h"
#include "framework/tools.h"

#include <algorithm>

VREX_REFLECT(FloatingIcon) {
    using F = FloatingIcon;
    t.Base<engine::Behaviour>();
    t.Field("icon", &F::icon);
    t.Field("rect", &F::rect);
    t.Field("FollowObject", &F::FollowObject);
    t.Field("smooth", &F::smooth);
    t.Field("outOfDistance", &F::outOfDistance);
    t.Field("isVisible", &F::isVisible);
    t.Field("fadeOut", &F::fadeOut);
    t.Method("SetIconVisible", &F::SetIconVisible);
    t.Method("OutOfDIstance", &F::OutOfDIstance);
}

void FloatingIcon::Awake() {
    fader.SetColor(engine::Color{1, 1, 1, 0});
    icon = GetComponent<engine::Image>();
}

void FloatingIcon::OnEnable() {
    rect = {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    if (auto* manager = FloatingIconManager::Instance()) smooth = manager->followSmooth;
}

void FloatingIcon::OutOfDIstance(bool isOut) {
    outOfDistance = isOut;
    if (isOut) RequestFadeOut();
}

void FloatingIcon::RequestFadeOut() {
    fader.fadeOut = true;
    // Callers may ask every frame, so one waiting coroutine at a time is enough, and an icon
    // already faded out needs none.
    if (waitingForFadeOut || fadeOut) return;
    waitingForFadeOut = true;
    StartCoroutine(FadeOutWait());
}

engine::Routine FloatingIcon::FadeOutWait() {
    co_await engine::WaitUntil([this] { return fader.fadeCompleted; });
    if (auto* image = icon.Get()) image->SetEnabled(false);
    fadeOut = true;
    waitingForFadeOut = false;
}

bool FloatingIcon::OnScreen(engine::Vector2 p) const {
    return p.x >= rect.x && p.y >= rect.y && p.x <= rect.x + rect.z && p.y <= rect.y + rect.w;
}

engine::Vector2 FloatingIcon::ScreenPosition() const {
    // Laid out first: a widget's world position is its place on the screen.
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->AnchoredPosition();
    engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

void FloatingIcon::SetScreenPosition(engine::Vector2 point) {
    // A new widget is laid out before it moves, or its first layout would put it back.
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->AnchoredPosition();
    transform().SetPosition({point.x, point.y, 0});
}

void FloatingIcon::Update() {
    engine::Image* image = icon.Get();
    if (isVisible) {
        if (!outOfDistance) {
            if (!OnScreen(ScreenPosition())) {
                RequestFadeOut();
            } else if (fadeOut) {
                // Two cycles must not drive the same fader, so the earlier one is stopped first.
                // The image itself is switched on by a later Update, once fadeOut is down.
                StopCoroutine(fadeCycle);
                fadeCycle = StartCoroutine(
                    fader.StartFadeIO(engine::Color{1, 1, 1, 0}, 2.5f, 1, 4, 3, UIFader::FadeOutAfter::Bool));
                fadeOut = false;
            } else if (image) {
                image->SetEnabled(true);
            }
        }
        if (image && !fader.fadeCompleted) image->SetAlpha(fader.GetFadeColor().a);
    } else if (image) {
        // Hiding skips the fade, and the icon keeps following its object below.
        image->SetEnabled(false);
    }
    auto* follow = FollowObject.Get();
    auto* camera = Brackwell::Utility::Tools::MainCamera();
    if (!follow || !camera) return;
    engine::Vector3 target = camera->WorldToScreenPoint(follow->transform().Position());
    // The clamp stops the icon overshooting. With smooth 8, a 0.005 s frame covers 0.4 of the
    // remaining way, and a 0.02 s frame gives 1.6, cut to 1, which lands on the target.
    float k = std::clamp(engine::Time::DeltaTime() * smooth * 10, 0.0f, 1.0f);
    engine::Vector2 at = ScreenPosition();
    SetScreenPosition(at + (engine::Vector2{target.x, target.y} - at) * k);
}
