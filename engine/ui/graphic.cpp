#include "engine/ui/graphic.h"

#include "engine/core/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

VREX_REFLECT(engine::Graphic) {
    t.Base<Behaviour>();
    t.Field("color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
}

Graphic::Graphic() {
    UiRegistry::Enter(*this);
}

Graphic::~Graphic() {
    UiRegistry::Exit(*this);
}

void Graphic::Awake() {
    RectOf(gameObject());
}

void Graphic::CrossFadeAlpha(float targetAlpha, float /*duration*/, bool /*ignoreTimeScale*/) {
    // Nothing is drawn, so the fade lands at once; what a later read sees is its end state.
    color.a = targetAlpha;
}

RectTransform& Graphic::rectTransform() {
    return RectOf(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

bool Graphic::IsDrawn() const {
    if (!IsActiveAndEnabled()) return false;
    Canvas* c = canvas();
    return c && c->IsVisible() && GroupStateOf(gameObject()).alpha > 0;
}

} // namespace engine
