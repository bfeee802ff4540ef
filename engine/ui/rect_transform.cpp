#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

VREX_REFLECT(engine::Rect) {
    t.Field("x", &Rect::x);
    t.Field("y", &Rect::y);
    t.Field("width", &Rect::width);
    t.Field("height", &Rect::height);
}

VREX_REFLECT(engine::RectTransform) {
    t.Base<Component>();
    t.Field("anchorMin", &RectTransform::anchorMin);
    t.Field("anchorMax", &RectTransform::anchorMax);
    t.Field("anchoredPosition", &RectTransform::anchoredPosition);
    t.Field("sizeDelta", &RectTransform::sizeDelta);
    t.Field("pivot", &RectTransform::pivot);
}

namespace {
Vector2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return a + (b - a) * t;
}
} // namespace

RectTransform& RectOf(GameObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    Transform* p = transform().Parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::DrivenByCanvas() const {
    auto* c = gameObject().GetComponent<Canvas>();
    return c && c->renderMode != RenderMode::WorldSpace && c->IsRootCanvas();
}

Vector2 RectTransform::ParentSize() {
    RectTransform* p = ParentRect();
    return p ? p->GetRect().Size() : ScreenSize();
}

Rect RectTransform::GetRect() {
    Vector2 size;
    if (DrivenByCanvas()) {
        float s = gameObject().GetComponent<Canvas>()->scaleFactor;
        size = ScreenSize() / (s > 0 ? s : 1.0f);
    } else {
        size = ParentSize() * (anchorMax - anchorMin) + sizeDelta;
    }
    Vector2 min = -pivot * size;
    return {min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(Vector2 parentSize) {
    RectTransform* p = ParentRect();
    Vector2 parentMin = p ? -p->pivot * parentSize : Vector2(0);
    return parentMin + Lerp(anchorMin, anchorMax, pivot) * parentSize;
}

void RectTransform::Apply() {
    Transform& t = transform();
    if (DrivenByCanvas()) {
        float s = gameObject().GetComponent<Canvas>()->scaleFactor;
        if (s <= 0) s = 1;
        Vector2 screen = ScreenSize();
        anchorMin = anchorMax = Vector2(0);
        sizeDelta = screen / s;
        anchoredPosition = pivot * screen;
        Vector3 want(anchoredPosition, t.Position().z);
        if (t.Position() != want) t.SetPosition(want);
        if (t.LocalScale() != Vector3(s)) t.SetLocalScale(Vector3(s));
        lastLocal = t.LocalPosition();
        synced = true;
        laidOut = GetRect();
        return;
    }
    if (RectTransform* p = ParentRect()) p->Apply();
    Vector2 ref = AnchorReference(ParentSize());
    Vector3 local = t.LocalPosition();
    // Moved through the Transform since the last layout: that move is the new position.
    if (synced && local != lastLocal) anchoredPosition = Vector2(local) - ref;
    Vector3 want(ref + anchoredPosition, local.z);
    if (want != local) t.SetLocalPosition(want);
    lastLocal = want;
    synced = true;
    laidOut = GetRect();
}

bool RectTransform::HitTest(Vector2 screenPoint) const {
    Vector3 local = transform().InverseTransformPoint({screenPoint, transform().Position().z});
    return laidOut.Contains(Vector2(local));
}

Vector2 RectTransform::AnchoredPosition() {
    Apply();
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Apply();
    anchoredPosition = p;
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 s) {
    Apply();
    sizeDelta = s;
    Apply();
}

void RectTransform::SetPivot(Vector2 p) {
    Apply();
    pivot = p;
    Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Apply();
    anchorMin = min;
    anchorMax = max;
    Apply();
}

Vector2 RectTransform::OffsetMin() {
    Apply();
    return anchoredPosition - sizeDelta * pivot;
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    sizeDelta -= offset;
    anchoredPosition += offset * (Vector2(1) - pivot);
    Apply();
}

Vector2 RectTransform::OffsetMax() {
    Apply();
    return anchoredPosition + sizeDelta * (Vector2(1) - pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    sizeDelta += offset;
    anchoredPosition += offset * pivot;
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Apply();
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 parent = ParentSize();
    sizeDelta[i] = size - parent[i] * (anchorMax[i] - anchorMin[i]);
    Apply();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    Apply();
    Rect r = GetRect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

Rect RectTransform::ScreenRect() {
    auto c = GetWorldCorners();
    Vector2 lo(c[0]), hi(c[0]);
    for (auto& p : c) {
        lo = glm::min(lo, Vector2(p));
        hi = glm::max(hi, Vector2(p));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) {
    Apply();
    Vector3 local = transform().InverseTransformPoint({screenPoint, transform().Position().z});
    return GetRect().Contains(Vector2(local));
}

} // namespace engine
