#pragma once
// The 2-D layout of a UI object. The core's Transform stays the object's one transform (it is
// final, and hierarchy, world position and scale already live there), so RectTransform is a
// second component beside it that holds anchors, pivot, anchored position and size, and writes
// the resulting local position into the Transform. A move made through the Transform (a script
// setting a widget's position to the pointer's) is read back into the anchored position on
// the next layout, so either side may be used.
//
// Screen-space canvases are laid out in screen pixels: a root canvas sits centred on the screen
// with its scale factor as its scale, so a widget's world position is its position in pixels.
// A world-space root canvas is placed by its transform alone (its anchored position reads the
// transform's local position), so the widgets under it are in the canvas's own units and
// follow it through the scene.
// The designer fields are public for scene data; read and write them through the methods,
// which bring the layout up to date first.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ray.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_registry.h"

#include <array>
#include <cstdint>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class Canvas;

// Watches its transform, so that a frame in which other transforms moved (the player walks on
// every frame) looks again only at the rects that moved and those below them.
class RectTransform final : public Component, private TransformWatcher {
public:
    RectTransform();
    ~RectTransform() override;

    // The designer fields come first, in a block of two cache lines with what a frame's check
    // of the rect reads: a pass over a thousand unchanged rects reads just these lines of each.
    alignas(128) Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 p);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 s);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 p);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 OffsetMin();
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax();
    void SetOffsetMax(Vector2 v);
    enum class Axis { Horizontal, Vertical };
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In local space: the pivot is the origin.
    Rect GetRect();
    float Width() { return GetRect().width; }
    float Height() { return GetRect().height; }
    // Bottom left, top left, top right, bottom right, in world space (screen pixels for a
    // screen-space canvas).
    std::array<Vector3, 4> GetWorldCorners();
    // The rect's bounds on screen (the corners' extent).
    Rect ScreenRect();
    bool ContainsScreenPoint(Vector2 screenPoint);

    // Brings this rect and its parents up to date. Only what changed since the last layout is
    // laid out again: the rect's fields, its transform (moved by a script, or an ancestor
    // moved), its parent's rect, its canvas or the screen.
    void Apply();
    // The hit test of the event system, against the rect as last laid out (the position as
    // the Transform has it now when it moved since).
    bool HitTest(Vector2 screenPoint) const;
    // The hit test of a rect on a world-space canvas: whether the ray meets the rect's plane in
    // front of its origin, no further than `maxDistance`, inside the rect as last laid out.
    bool HitTest(const Ray& ray, float maxDistance) const;

private:
    friend class UiRegistry;
    friend class EventSystem;
    struct Fields {
        Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
        bool operator==(const Fields&) const = default;
    };
    Fields Snapshot() const { return {anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot}; }
    struct Pass {
        std::uint64_t number;
        std::uint64_t generation; // the registry's; 0 without one, when links are always looked up
        Vector2 screen;
        bool moved;     // true: each rect compares its transform's version, moved or not
        bool templates; // templates are laid out only when asked for through the methods
    };
    // One check per pass.
    void Ensure(const Pass& pass);
    // The same, with the common case of a frame inlined into the pass's loop: nothing moved,
    // the links are current and the parent was checked first.
    void Check(const Pass& pass) {
        if (checkedPass == pass.number) return;
        if (pass.moved || transformMoved || resolvedGen != pass.generation || !laidOutOnce || hasCanvas ||
            (parentRect && parentRect->checkedPass != pass.number)) {
            Ensure(pass);
            return;
        }
        checkedPass = pass.number;
        if (isTemplate) return;
        bool same =
            Snapshot() == seen && (parentRect ? parentRect->gen == seenParentGen : pass.screen == seenScreen);
        if (!same) LayOut(pass.screen);
    }
    void TransformChanged(Transform&) override;
    // A new size with the same position moves no child transform, yet the children read it.
    void QueueChildren();
    void Resolve();
    bool Stale(Vector2 screen) const;
    bool DrivenByCanvas() const;
    bool PlacedInWorld() const;
    void LayOut(Vector2 screen);
    void UpdateBounds();
    Vector2 ParentSize(Vector2 screen) const;
    // The first cache line, after the designer fields.
    std::uint64_t checkedPass = 0;
    RectTransform* parentRect = nullptr;
    // Bumped when anything a child's layout reads (this rect, its place on screen) changed.
    std::uint32_t gen = 1;
    std::uint32_t seenParentGen = 0;
    // The second: what the last layout saw; a difference means the rect is laid out again.
    Fields seen{};
    std::uint64_t resolvedGen = 0; // the registry's generation when the links below were looked up
    Transform* tf = nullptr;
    bool laidOutOnce = false;
    bool isTemplate = false;
    bool hasCanvas = false;
    bool ownCanvasIsRoot = false;
    bool seenDriven = false;
    // Set by the watch when the transform (or an ancestor's) moved since the last check.
    bool transformMoved = false;
    // On the registry's list of moved rects until the next pass takes it.
    bool queued = false;
    // Read when something changed.
    Canvas* ownCanvas = nullptr;
    std::uint64_t seenVersion = 0;
    Vector2 seenScreen{0, 0};
    float seenScale = 0;
    Vector3 lastLocal{0, 0, 0};
    Rect laidOut;
    Rect bounds;
    bool flat = false;
    UiSlot uiSlot;
    // Bumped by every layout of any rect: the event system refreshes its copies of the bounds.
    static inline std::uint64_t layouts = 0;
};

// The rect of an object, added when it has none.
RectTransform& RectOf(GameObject& object);

} // namespace engine
