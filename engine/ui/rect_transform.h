#pragma once
// The 2-D layout of a UI object. The core's Transform stays the object's one transform (it is
// final, and hierarchy, world position and scale already live there), so RectTransform is a
// second component beside it that holds anchors, pivot, anchored position and size, and writes
// the resulting local position into the Transform. A move made through the Transform (a Part
// setting a widget's position to the pointer's) is read back into the anchored position on
// the next layout, so either side may be used.
//
// Screen-space canvases are laid out in screen pixels: a root canvas sits centred on the screen
// with its scale factor as its scale, so a widget's world position is its position in pixels.
// The designer fields are public for scene data; read and write them through the methods,
// which bring the layout up to date first.

#include "engine/core/component.h"
#include "engine/core/math.h"

#include <array>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class RectTransform final : public Component {
public:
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

    // Brings this rect and its parents up to date; the UI does it every frame.
    void Apply();
    // The hit test of the event system: the size as of the last layout, the position as the
    // Transform has it now.
    bool HitTest(Vector2 screenPoint) const;

private:
    RectTransform* ParentRect() const;
    Vector2 ParentSize();
    Vector2 AnchorReference(Vector2 parentSize);
    bool DrivenByCanvas() const;
    bool synced = false;
    Vector3 lastLocal{0, 0, 0};
    Rect laidOut;
};

// The rect of an object, added when it has none.
RectTransform& RectOf(GameObject& object);

} // namespace engine
