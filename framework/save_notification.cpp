/*
 * Shows a notice by running a chain of coroutines: ShowSaveNotification starts FadeIn, which
 * raises the alpha, waits and then starts FadeOut. The fade handle is pointed at whichever of the
 * two was started last, so a new request can stop it. Once isFaded is set, later requests still
 * run the fades but leave the notice hidden.
 */
#include "framework/save_notification.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <algorithm>

VREX_REFLECT(SaveNotification) {
    using S = SaveNotification;
    t.Base<engine::Behaviour>();
    t.Field("saveNotification", &S::saveNotification);
    t.Field("isFaded", &S::isFaded);
    t.Field("s_image", &S::s_image);
    t.Field("s_text", &S::s_text);
    t.Method("ShowSaveNotification", &S::ShowSaveNotification);
}

void SaveNotification::Awake() {
    if (auto* notice = saveNotification.Get()) notice->SetActive(false);
    isFaded = false;
}

void SaveNotification::ShowSaveNotification(float time) {
    if (!isFaded)
        if (auto* notice = saveNotification.Get()) notice->SetActive(true);
    // Stopped before the new start, so that two fades do not set the same alphas against each
    // other.
    StopCoroutine(fade);
    fade = StartCoroutine(FadeIn(time));
}

engine::Routine SaveNotification::FadeIn(float time) {
    co_await FadeTo(1.0f, 0.5f);
    co_await engine::WaitForSeconds(time);
    fade = StartCoroutine(FadeOut());
}

engine::Routine SaveNotification::FadeOut() {
    // The notice goes at once; the fade of its graphics goes on unseen, as it always has.
    if (auto* notice = saveNotification.Get()) notice->SetActive(false);
    isFaded = true;
    co_await FadeTo(0.1f, 0.5f);
}

engine::Routine SaveNotification::FadeTo(float alpha, float seconds) {
    engine::Handle<engine::Image> image = s_image;
    engine::Handle<engine::Text> text = s_text;
    // A fade starts from the present alpha, so one begun halfway through another does not jump.
    float startImage = image ? image->Alpha() : alpha;
    float startText = text ? text->Alpha() : alpha;
    for (float t = 0; t < seconds;) {
        co_await engine::WaitForNextFrame{};
        t += engine::Time::DeltaTime();
        // Capped at 1 so a long last frame cannot overshoot: going from 1 to 0.1 in 0.5 s, t =
        // 0.25 gives 0.55 and t = 0.6 gives 0.1.
        float k = std::min(t / seconds, 1.0f);
        if (image) image->SetAlpha(startImage + (alpha - startImage) * k);
        if (text) text->SetAlpha(startText + (alpha - startText) * k);
    }
}
