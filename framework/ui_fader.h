#pragma once
// A plain colour or alpha fader. Its owner runs one of the routines it makes and copies the
// faded value into its own graphic each frame; the owner may set `fadeOut` or change the
// speed while the routine runs.

#include "engine/core/math.h"
#include "engine/core/routine.h"

class UIFader {
public:
    enum class FadeOutAfter { Bool = 0, Time = 1 };

    bool fadeCompleted = false;
    bool fadedIn = false;
    bool fadeOut = false;
    engine::Color m_fadeColor{1, 1, 1, 0};
    float m_Alpha = 0;
    float m_fadeSpeed = 0;

    engine::Routine StartFadeIO(engine::Color startColor, float fadeInSpeed, float fadeInMax,
                                float fadeOutSpeed, float fadeOutTime, FadeOutAfter fadeOutAfter);
    engine::Routine StartFadeIO(float startAlpha, float fadeInSpeed, float fadeInMax, float fadeOutSpeed,
                                float fadeOutTime, FadeOutAfter fadeOutAfter);
    engine::Routine StartFadeOut(engine::Color startColor, float fadeOutSpeed);
    engine::Routine StartFadeOut(float startAlpha, float fadeOutSpeed);

    void SetColor(engine::Color color) { m_fadeColor = color; }
    void SetFadeSpeed(float speed) { m_fadeSpeed = speed; }
    engine::Color GetFadeColor() const { return m_fadeColor; }
    float GetFadeAlpha() const { return m_Alpha; }

private:
    engine::Routine FadeInOut(float* value, float fadeInSpeed, float fadeInMax, float fadeOutSpeed,
                              float fadeOutTime, FadeOutAfter fadeOutAfter);
    engine::Routine FadeOutOnly(float* value, float fadeOutSpeed);
    engine::Routine FadeOutSteps(float* value);
};
