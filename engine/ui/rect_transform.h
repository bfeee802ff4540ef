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
// The designer fields are public for scene data; read and write them through the methods,
// which bring the layout up to date first.

#include "engine/core/component.h"
#include "engine/core/math.h"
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
class Transform;

class RectTransform final : public Component {
public:
    RectTransform();
    ~RectTransform() override;

    Vector2 anchorMin{0.5f, 0.5f};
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

private:
    friend class UiRegistry;
    friend class EventSystem;
    struct Fields {
        Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
        bool operator==(const Fields&) const = default;
    };
    Fields Snapshot() const { return {anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot}; }
    // One check per pass: `moved` false promises that no transform moved since the last pass.
    // Templates are laid out only when asked for through the methods.
    void Ensure(std::uint64_t pass, Vector2 screen, bool moved, bool templates);
    void Resolve();
    bool Stale(Vector2 screen) const;
    bool DrivenByCanvas() const;
    void LayOut(Vector2 screen);
    void UpdateBounds();
    Vector2 ParentSize(Vector2 screen) const;
    // Screen bounds as last laid out, when the rect lies flat and square on the screen.
    bool FastHit(Vector2 screenPoint) const { return flat && bounds.Contains(screenPoint); }

    UiSlot uiSlot;
    // What the last layout saw; a difference means the rect is laid out again.
    Fields seen{};
    std::uint64_t seenVersion = 0;
    std::uint64_t seenParentGen = 0;
    Vector2 seenScreen{0, 0};
    float seenScale = 0;
    bool seenDriven = false;
    bool laidOutOnce = false;
    // Bumped when anything a child's layout reads (this rect, its place on screen) changed.
    std::uint64_t gen = 1;
    std::uint64_t checkedPass = 0;
    // Looked up again when the registry changed or the transform moved.
    std::uint64_t resolvedGen = 0;
    Transform* tf = nullptr;
    RectTransform* parentRect = nullptr;
    Canvas* ownCanvas = nullptr;
    bool ownCanvasIsRoot = false;
    bool isTemplate = false;
    Vector3 lastLocal{0, 0, 0};
    Rect laidOut;
    Rect bounds;
    bool flat = false;
};

// The rect of an object, added when it has none.
RectTransform& RectOf(GameObject& object);

} // namespace engine
