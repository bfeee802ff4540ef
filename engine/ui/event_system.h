#pragma once
// Delivers pointer events to the UI. Every frame (before the frame steps) it hit-tests the
// pointer against the drawn widgets, top-most first, and sends enter, exit, down, up, click,
// begin drag, drag, end drag and drop to the handlers on the object hit or the nearest parent
// that has one. The mouse drives one pointer; each touch drives its own, in the order enter,
// down, (drag), up, click, (drop, end drag), exit. A drop reaches the widget under the pointer
// before the dragged widget's end of drag. It also keeps the current selection, moves it with
// the keyboard (see ProcessNavigation), and hands presses that hit no UI to the world (the
// physics layer connects that hook). An object whose destroy is pending catches no ray and
// receives no event. A widget on a world-space canvas is hit only where its camera sees it
// under the pointer, and the screen's canvases lie over every world-space one.
//
// The layout and the hit test work from the UI's own registry: a frame lays out only the
// rects that changed, and the pointer is tested against a draw-order list that is rebuilt
// only when the hierarchy, a canvas or a canvas group changed or a UI component was made or
// destroyed.

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_registry.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine {

class Graphic;
class RectTransform;
class Canvas;
class Selectable;

class EventSystem : public EngineSystem {
public:
    // Null when the current Runtime has no UI system.
    static EventSystem* Current();

    // Every raycast target under the point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // True when the mouse (-1) or the finger is over a raycast target.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    GameObject* CurrentSelectedGameObject() const { return selected.Get(); }
    void SetSelectedGameObject(GameObject* object);

    using WorldClickHandler = std::function<void(Vector2 screenPosition)>;
    // Called on a press that hits no raycast target.
    void SetWorldClickHandler(WorldClickHandler handler) { worldClick = std::move(handler); }

    // Pixels the pointer moves before a press becomes a drag.
    float dragThreshold = 10;
    // Off: no pointer or key events at all (the scene's event system object disabled).
    bool enabled = true;

    void EarlyUpdate() override;
    void AfterLateUpdate() override;

    UiRegistry& Registry() { return registry; }
    // Brings every rect that changed up to date; the frame does it before the frame steps (and
    // the rects that moved after the late updates).
    void LayOut();
    // The root canvases of the loaded scenes, enabled, in drawing order (the last on top).
    std::vector<Canvas*> RootCanvasesInOrder() const;

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        bool isTouch = false;
    };
    // The bounds are copied from the rect so that the hit test reads one list, not a
    // thousand components.
    struct Target {
        Graphic* graphic;
        RectTransform* rect;
        Rect bounds;
        bool flat;
        Canvas* world; // the world-space root canvas it lies on, or null on the screen
    };
    RectTransform::Pass NewPass();
    void LayOutMoved();
    std::vector<RaycastResult> Raycast(Vector2 screenPoint);
    bool TargetsStale();
    void RebuildTargets();
    void CopyBounds();
    void ProcessMouse();
    void ProcessTouches();
    void UpdateHover(Pointer& p, GameObject* over);
    void Press(Pointer& p);
    void Release(Pointer& p);
    void ProcessDrag(Pointer& p);
    void Scroll(Pointer& p, Vector2 delta);
    void ProcessNavigation();
    std::vector<Selectable*> Navigable();
    void Navigate(std::vector<Selectable*>& candidates, Selectable* current, Vector2 direction);

    UiRegistry registry;
    // The registry's generation and the screen at the last pass over every rect.
    std::uint64_t generationSeen = 0;
    Vector2 screenSeen{-1, -1};
    // Raycast targets in draw order (last drawn on top), and what they were built from.
    std::vector<Target> targets;
    std::uint64_t targetsGeneration = 0;
    std::uint64_t targetsHierarchy = ~0ull;
    std::uint64_t boundsLayouts = ~0ull;
    std::map<int, Pointer> pointers;
    Handle<GameObject> selected;
    WorldClickHandler worldClick;
};

} // namespace engine
