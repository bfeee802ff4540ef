#pragma once
// The base of everything drawn: a colour and whether it catches pointer rays.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/ui/ui_registry.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Graphic();
    ~Graphic() override;

    Color color = Color::White();
    bool raycastTarget = true;

    void Awake() override;

    const Color& GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }
    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    void CrossFadeAlpha(float targetAlpha, float duration, bool ignoreTimeScale);

    RectTransform& rectTransform();
    // The nearest canvas above (or on) this object; null outside a canvas.
    Canvas* canvas() const;
    // Drawn this frame: enabled, active, under a visible canvas and not faded out by a group.
    bool IsDrawn() const;

private:
    friend class UiRegistry;
    UiSlot uiSlot;
};

} // namespace engine
