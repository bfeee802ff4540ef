/*
 * Keeps a fade's settings and its running state in one set of fields. The flags move in order:
 * Begin sets startFadeIn, reaching the target sets fadedIn, the end of the hold swaps startFadeIn
 * for startFadeOut, and the finished fade-out sets fadeCompleted. A caller takes a fader from
 * CreateInstance, sets caps and fixed values, then calls FadeInOut.
 */
#pragma once
// Fades every graphic under one scene object by itself each frame, then disables or destroys
// that object and goes away. It lives on a hidden object of its own, one per faded object.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

#include <algorithm>
#include <string>
#include <vector>

class UIFade : public engine::Behaviour {
public:
    // Pins the graphic on Obj to Value for the whole fade, outside the caps and the moving alpha.
    struct FadeValue {
        engine::Handle<engine::GameObject> Obj;
        float Value = 0;
        FadeValue() = default;
        FadeValue(engine::GameObject* obj, float value) : Obj(obj), Value(value) {}
    };
    // Bool holds the reached alpha until fadeOut is set; Time holds it until m_fadeOutTime has
    // been counted up in `time`.
    enum class FadeOutAfter { Bool = 0, Time = 1 };
    enum class DisableTypeAfter { Disable = 0, Destroy = 1, BothDestroy = 2 };

    bool fadeOut = false;
    engine::Event<UIFade*> onFadeInEvent;
    engine::Event<UIFade*> onFadeOutEvent;
    engine::Handle<engine::GameObject> FadeObj;
    std::vector<FadeValue> fadeValues;
    FadeOutAfter outAfter = FadeOutAfter::Bool;
    DisableTypeAfter disableType = DisableTypeAfter::Disable;
    engine::Color m_fadeColor{1, 1, 1, 0};
    float m_Alpha = 0;
    float m_fadeTo = 0;
    float m_fadeInSpeed = 0;
    float m_fadeOutSpeed = 0;
    float m_fadeOutTime = 0;
    // Upper limits for what is written to a graphic, the first for objects with an image, the
    // second for the rest. m_Alpha itself may run past them.
    float m_imgAlpha = 1;
    float m_txtAlpha = 1;
    float time = 0;
    // While this is false Update takes the ending path.
    bool start = false;
    bool single = false;
    bool fadeCompleted = false;
    bool startFadeIn = false;
    bool startFadeOut = false;
    bool fadedIn = false;
    bool fadedOut = false;
    bool colorFade = false;

    // The running fader of `FadeObject`, or a new one on an object called `name`.
    static UIFade* CreateInstance(engine::GameObject* FadeObject, const std::string& name, bool hide);
    static UIFade* FindUIFader(engine::GameObject* FadeObject);

    void ImageTextAlpha(float ImageAlpha, float TextAlpha);
    void SetFadeValues(std::vector<FadeValue> values) { fadeValues = std::move(values); }
    void FadeInOut(float fadeTo, float fadeInSpeed, float fadeOutSpeed, float fadeOutTime, bool SingleFade,
                   DisableTypeAfter disableTypeAfter, FadeOutAfter fadeOutAfter);
    void FadeInOut(engine::Color startColor, float fadeTo, float fadeInSpeed, float fadeOutSpeed,
                   float fadeOutTime, bool SingleFade, DisableTypeAfter disableTypeAfter,
                   FadeOutAfter fadeOutAfter);
    void ResetGraphicsColor(float alpha);
    float GetAlpha() const { return m_Alpha; }
    float GetAlpha(float max) const { return std::min(max, m_Alpha); }

    void Update() override;

private:
    void Begin(float fadeTo, float fadeInSpeed, float fadeOutSpeed, float fadeOutTime, bool SingleFade,
               DisableTypeAfter disableTypeAfter, FadeOutAfter fadeOutAfter);
    void StepFadeIn(float dt);
    void StepFadeOut(float dt);
    void ApplyAlpha();
    void EndFade();
    float CapFor(const engine::GameObject& graphicObject) const;
};
