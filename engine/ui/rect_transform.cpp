/*
 * Turns anchors, pivot, anchored position and size into a local position on the Transform and a
 * rect measured from the pivot. The getters and setters go through Apply, which runs Ensure under
 * a new pass number: it refreshes cached links, brings the parent rect up to date, and calls
 * LayOut only if the transform moved or Stale finds a difference. LayOut records what it saw in
 * the seen fields, which the next check compares. The setters need an up-to-date layout before
 * their write and another Apply after it.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

#include <cmath>
#include <typeinfo>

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
// RectTransform is final, so its exact type stands for it: no cast chain per component.
RectTransform* FindRect(const GameObject& object) {
    for (auto& c : object.Components()) {
        Component& component = *c;
        if (typeid(component) == typeid(RectTransform)) return static_cast<RectTransform*>(c.get());
    }
    return nullptr;
}
// The passes of rects outside any UI system (a runtime made without systems).
std::uint64_t loosePass = std::uint64_t{1} << 62;
} // namespace

RectTransform::RectTransform() {
    UiRegistry::Enter(*this);
}

RectTransform::~RectTransform() {
    // The transform outlives its object's other components.
    if (tf) tf->Unwatch(*this);
    if (queued && uiSlot.registry) uiSlot.registry->Unqueue(*this);
    UiRegistry::Exit(*this);
}

void RectTransform::TransformChanged(Transform&) {
    // Set even without a registry, since Ensure reads it. The queued flag keeps a rect that moves
    // three times before the next pass on the list just once.
    transformMoved = true;
    if (queued || !uiSlot.registry) return;
    queued = true;
    uiSlot.registry->Queue(*this);
}

RectTransform& RectOf(GameObject& object) {
    if (RectTransform* r = FindRect(object)) return *r;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::QueueChildren() {
    if (!tf) return;
    for (Transform* child : tf->Children())
        if (RectTransform* r = FindRect(child->gameObject())) r->TransformChanged(*child);
}

// Needs tf, which Ensure sets first. Only the direct parent is searched: under an object without a
// RectTransform, parentRect is null and the screen stands in for the parent.
void RectTransform::Resolve() {
    GameObject& go = gameObject();
    isTemplate = go.IsTemplate();
    Transform* parent = tf->Parent();
    parentRect = parent ? FindRect(parent->gameObject()) : nullptr;
    ownCanvas = go.GetComponent<Canvas>();
    hasCanvas = ownCanvas != nullptr;
    ownCanvasIsRoot = ownCanvas && ownCanvas->IsRootCanvas();
    resolvedGen = uiSlot.registry ? uiSlot.registry->Generation() : 0;
}

bool RectTransform::DrivenByCanvas() const {
    return hasCanvas && ownCanvasIsRoot && ownCanvas->renderMode != RenderMode::WorldSpace;
}

bool RectTransform::PlacedInWorld() const {
    return hasCanvas && ownCanvasIsRoot && ownCanvas->renderMode == RenderMode::WorldSpace;
}

Vector2 RectTransform::ParentSize(Vector2 screen) const {
    return parentRect ? parentRect->laidOut.Size() : screen;
}

void RectTransform::Ensure(const Pass& pass) {
    if (checkedPass == pass.number) return;
    checkedPass = pass.number;
    if (!tf) {
        tf = &transform();
        tf->Watch(*this);
    }
    const bool versionChanged = (pass.moved || transformMoved) && tf->Version() != seenVersion;
    transformMoved = false;
    // A new parent touches the transform, so a move covers it.
    if (versionChanged || pass.generation == 0 || resolvedGen != pass.generation) Resolve();
    if (isTemplate && !pass.templates) return;
    // The parent goes first because LayOut reads its laidOut rect and gen. If it was laid out
    // again, its changed gen makes Stale true for a child that no canvas drives.
    if (parentRect) parentRect->Ensure(pass);
    if (versionChanged || Stale(pass.screen)) LayOut(pass.screen);
}

bool RectTransform::Stale(Vector2 screen) const {
    if (!laidOutOnce || Snapshot() != seen) return true;
    const bool driven = DrivenByCanvas();
    if (driven != seenDriven) return true;
    if (driven) return screen != seenScreen || ownCanvas->scaleFactor != seenScale;
    if (parentRect) return parentRect->gen != seenParentGen;
    return screen != seenScreen;
}

void RectTransform::LayOut(Vector2 screen) {
    Transform& t = *tf;
    const bool driven = DrivenByCanvas();
    Vector2 size;
    if (driven) {
        float s = ownCanvas->scaleFactor;
        // The raw factor is kept, not the corrected one: with a factor of 0, storing 1 would
        // differ from the canvas at each check and force a layout every time.
        seenScale = s;
        if (s <= 0) s = 1;
        anchorMin = anchorMax = Vector2(0);
        // On a 1920x1080 screen with factor 2 and pivot 0.5, the size is 960x540 units, scaled by
        // 2 to fill the screen, and the position is (960, 540).
        sizeDelta = screen / s;
        anchoredPosition = pivot * screen;
        Vector3 want(anchoredPosition, t.Position().z);
        if (t.Position() != want) t.SetPosition(want);
        if (t.LocalScale() != Vector3(s)) t.SetLocalScale(Vector3(s));
        lastLocal = t.LocalPosition();
        size = sizeDelta;
    } else if (PlacedInWorld()) {
        // Nothing above it to be anchored to: the scene places it, and the screen has no say. A
        // script that set the anchored position moves it; otherwise the transform holds.
        Vector3 local = t.LocalPosition();
        // Here a changed anchored position wins over a moved transform; in the branch for ordinary
        // rects below, the transform's move wins.
        if (laidOutOnce && anchoredPosition != seen.anchoredPosition) {
            local = Vector3(anchoredPosition, local.z);
            t.SetLocalPosition(local);
        }
        anchoredPosition = Vector2(local);
        lastLocal = local;
        size = sizeDelta;
    } else {
        Vector2 parentSize = ParentSize(screen);
        Vector2 parentMin = parentRect ? parentRect->laidOut.Min() : Vector2(0);
        // The point the anchors name, in the parent's space. A 200x100 parent with a central pivot
        // has its min at (-100, -50); with both anchors at (1, 1), ref is (100, 50), its top right
        // corner.
        Vector2 ref = parentMin + Lerp(anchorMin, anchorMax, pivot) * parentSize;
        Vector3 local = t.LocalPosition();
        // Moved through the Transform since the last layout: that move is the new position.
        if (laidOutOnce && local != lastLocal) anchoredPosition = Vector2(local) - ref;
        Vector3 want(ref + anchoredPosition, local.z);
        if (want != local) t.SetLocalPosition(want);
        lastLocal = want;
        // Anchors that coincide give sizeDelta itself. Anchors 0 to 1 in a parent 200 wide with a
        // sizeDelta of -20 give 180.
        size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    }
    Vector2 min = -pivot * size;
    laidOut = {min.x, min.y, size.x, size.y};
    seen = Snapshot();
    seenDriven = driven;
    seenScreen = screen;
    seenParentGen = parentRect ? parentRect->gen : 0;
    // Read after the writes above, so they do not look like an outside move at the next check.
    seenVersion = t.Version();
    // What moved above is this layout's own writing.
    transformMoved = false;
    laidOutOnce = true;
    // Children read this rect and sit on its transform: each of them checks again.
    ++gen;
    ++layouts;
    UpdateBounds();
}

void RectTransform::UpdateBounds() {
    const Rect& r = laidOut;
    const Transform& t = *tf;
    std::array<Vector3, 4> c = {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
                                t.TransformPoint({r.x + r.width, r.y + r.height, 0}),
                                t.TransformPoint({r.x + r.width, r.y, 0})};
    Vector2 lo(c[0]), hi(c[0]);
    for (auto& p : c) {
        lo = glm::min(lo, Vector2(p));
        hi = glm::max(hi, Vector2(p));
    }
    bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // Square to the screen and in one plane facing it: the bounds are the rect, and a hit
    // test needs no transform.
    auto same = [](float a, float b) { return std::abs(a - b) <= 1e-4f * (1 + std::abs(a)); };
    // A half turn in the screen plane still passes, as the edges stay upright and level. A quarter
    // turn fails on x, so HitTest uses the inverse transform instead.
    flat = same(c[0].x, c[1].x) && same(c[2].x, c[3].x) && same(c[0].y, c[3].y) && same(c[1].y, c[2].y) &&
           same(c[0].z, c[2].z) && same(c[1].z, c[3].z) && same(c[0].z, c[1].z) && bounds.width > 0 &&
           bounds.height > 0;
}

// A new number per call makes rects already checked this frame be checked again. Passing moved as
// true compares transform versions whatever the watch reported, and templates are laid out too.
void RectTransform::Apply() {
    UiRegistry* registry = uiSlot.registry;
    if (registry)
        Ensure({registry->NextPass(), registry->Generation(), ScreenSize(), true, true});
    else
        Ensure({++loosePass, 0, ScreenSize(), true, true});
}

bool RectTransform::HitTest(Vector2 screenPoint) const {
    if (flat && laidOutOnce && tf && tf->Version() == seenVersion) return bounds.Contains(screenPoint);
    Vector3 local = transform().InverseTransformPoint({screenPoint, transform().Position().z});
    return laidOut.Contains(Vector2(local));
}

bool RectTransform::HitTest(const Ray& ray, float maxDistance) const {
    const Transform& t = transform();
    const Vector3 normal = t.Rotation() * Vector3(0, 0, 1);
    const float along = glm::dot(ray.direction, normal);
    // Seen edge on: it covers no pixel.
    if (std::abs(along) < 1e-6f) return false;
    const float distance = glm::dot(t.Position() - ray.origin, normal) / along;
    // A negative distance means the plane is behind the origin. The negated form refuses a NaN
    // distance as well.
    if (!(distance >= 0 && distance <= maxDistance)) return false;
    const Vector3 local = t.InverseTransformPoint(ray.GetPoint(distance));
    return laidOut.Contains(Vector2(local));
}

Rect RectTransform::GetRect() {
    Apply();
    return laidOut;
}

Vector2 RectTransform::AnchoredPosition() {
    Apply();
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    // Reads a pending Transform move back first. Without it, the second Apply would find an
    // ordinary rect's local position changed and overwrite p with that move.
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
    // With equal anchors the transform stays put and the rect shifts around it: at width 100,
    // pivot x from 0.5 to 0 takes the left edge from -50 to 0.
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
    // Measured from the anchorMin point to the bottom left corner: anchored position 10, sizeDelta
    // 100 and pivot 0.5 give -40, while OffsetMax gives 60.
    return anchoredPosition - sizeDelta * pivot;
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves one corner and leaves OffsetMax alone. With offsets -40 and 60 and pivot 0.5, setting
    // -20 makes sizeDelta 80 and anchored position 20, so the other end is still 60.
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
    Vector2 parent = ParentSize(seenScreen);
    // In a parent 200 wide with anchors 0 to 1, a size of 150 needs a sizeDelta of -50.
    sizeDelta[i] = size - parent[i] * (anchorMax[i] - anchorMin[i]);
    Apply();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    Apply();
    const Rect& r = laidOut;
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
    return laidOut.Contains(Vector2(local));
}

} // namespace engine
