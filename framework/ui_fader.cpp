#include "framework/ui_fader.h"

#include "engine/core/time.h"

using engine::Routine;

// The fades step by the physics step length once per frame, not by the frame time: they run
// at the same pace while the game is paused, and their length follows the frame rate.

Routine UIFader::StartFadeIO(engine::Color startColor, float fadeInSpeed, float fadeInMax, float fadeOutSpeed,
                             float fadeOutTime, FadeOutAfter fadeOutAfter) {
    m_fadeColor = startColor;
    return FadeInOut(&m_fadeColor.a, fadeInSpeed, fadeInMax, fadeOutSpeed, fadeOutTime, fadeOutAfter);
}

Routine UIFader::StartFadeIO(float /*startAlpha*/, float fadeInSpeed, float fadeInMax, float fadeOutSpeed,
                             float fadeOutTime, FadeOutAfter fadeOutAfter) {
    // The fade in always begins at 0, whatever start value is given.
    return FadeInOut(&m_Alpha, fadeInSpeed, fadeInMax, fadeOutSpeed, fadeOutTime, fadeOutAfter);
}

Routine UIFader::StartFadeOut(engine::Color startColor, float fadeOutSpeed) {
    m_fadeColor = startColor;
    return FadeOutOnly(&m_fadeColor.a, fadeOutSpeed);
}

Routine UIFader::StartFadeOut(float startAlpha, float fadeOutSpeed) {
    m_Alpha = startAlpha;
    return FadeOutOnly(&m_Alpha, fadeOutSpeed);
}

Routine UIFader::FadeInOut(float* value, float fadeInSpeed, float fadeInMax, float fadeOutSpeed,
                           float fadeOutTime, FadeOutAfter fadeOutAfter) {
    fadeCompleted = false;
    fadedIn = false;
    fadeOut = false;
    m_fadeSpeed = fadeInSpeed;
    *value = 0;
    while (*value <= fadeInMax) {
        *value += engine::Time::FixedDeltaTime() * m_fadeSpeed;
        co_await engine::WaitForNextFrame{};
    }
    *value = fadeInMax;
    fadedIn = true;
    m_fadeSpeed = fadeOutSpeed;
    if (fadeOutAfter == FadeOutAfter::Time)
        co_await engine::WaitForSecondsRealtime(fadeOutTime);
    else
        co_await engine::WaitUntil([this] { return fadeOut; });
    co_await FadeOutSteps(value);
}

Routine UIFader::FadeOutOnly(float* value, float fadeOutSpeed) {
    fadeCompleted = false;
    fadedIn = true;
    m_fadeSpeed = fadeOutSpeed;
    co_await FadeOutSteps(value);
}

Routine UIFader::FadeOutSteps(float* value) {
    while (*value >= 0.1f) {
        *value -= engine::Time::FixedDeltaTime() * m_fadeSpeed;
        co_await engine::WaitForNextFrame{};
    }
    *value = 0;
    fadeCompleted = true;
    co_await engine::WaitUntil([value] { return *value <= 0.05f; });
    co_await engine::WaitForNextFrame{};
}
