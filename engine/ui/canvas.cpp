/*
 * Answers a canvas's questions about its place in the hierarchy: its root, its sorting order, its
 * visibility and its event camera. Nothing is cached; each answer walks up the parents anew, so it
 * follows reparenting. Construction and destruction enter and remove the canvas in UiRegistry.
 */
#include "engine/ui/canvas.h"

#include "engine/core/reflect.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

[[maybe_unused]] static const bool renderModes =
    RegisterEnum<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                              {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                              {"WorldSpace", RenderMode::WorldSpace}});

VREX_REFLECT(engine::Canvas) {
    t.Base<Behaviour>();
    t.Field("renderMode", &Canvas::renderMode);
    t.Field("scaleFactor", &Canvas::scaleFactor);
    t.Field("sortingOrder", &Canvas::sortingOrder);
    t.Field("overrideSorting", &Canvas::overrideSorting);
    t.Field("worldCamera", &Canvas::worldCamera);
}

namespace {
Canvas* ParentCanvas(const Canvas& c) {
    // Starts at the parent, so a canvas never finds itself and the upward loops end.
    Transform* p = c.transform().Parent();
    return p ? p->gameObject().GetComponentInParent<Canvas>() : nullptr;
}
} // namespace

Canvas::Canvas() {
    UiRegistry::Enter(*this);
}

Canvas::~Canvas() {
    UiRegistry::Exit(*this);
}

void Canvas::Awake() {
    RectOf(gameObject());
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* c = this;
    while (Canvas* p = ParentCanvas(*c))
        c = p;
    return *c;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* c = this;
    // With order 5 under a root of order 2, the result is 2, or 5 if this canvas overrides
    // sorting.
    while (!c->overrideSorting) {
        Canvas* p = ParentCanvas(*c);
        if (!p) break;
        c = p;
    }
    return c->sortingOrder;
}

bool Canvas::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    for (const Canvas* p = ParentCanvas(*this); p; p = ParentCanvas(*p))
        if (!p->Enabled()) return false;
    return true;
}

Camera* Canvas::EventCamera() const {
    // An own camera that is inactive gives null; it does not fall back to the main one.
    if (Camera* own = worldCamera.Get()) return own->IsActiveAndEnabled() ? own : nullptr;
    return Camera::Main();
}

} // namespace engine
