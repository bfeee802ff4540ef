#pragma once
// Delivers pointer events to the UI. Every frame (before the frame steps) it hit-tests the
// pointer against the drawn widgets, top-most first, and sends enter, exit, down, up, click,
// begin drag, drag, end drag and drop to the handlers on the object hit or the nearest parent
// that has one. The mouse drives one pointer; each touch drives its own, in the order enter,
// down, (drag), up, click, (drop, end drag), exit. A drop reaches the widget under the pointer
// before the dragged widget's end of drag. It also keeps the current selection, and hands
// presses that hit no UI to the world (the physics layer connects that hook).

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/ui/pointer_event_data.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {

class Graphic;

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
    // Off: no pointer events at all (the scene's event system object disabled).
    bool enabled = true;

    void EarlyUpdate() override;
    void AfterLateUpdate() override;

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        bool isTouch = false;
    };
    struct Target {
        Graphic* graphic;
        int depth;
    };
    void LayOut();
    void CollectTargets(std::vector<Target>& out);
    void ProcessMouse();
    void ProcessTouches();
    void UpdateHover(Pointer& p, GameObject* over);
    void Press(Pointer& p);
    void Release(Pointer& p);
    void ProcessDrag(Pointer& p);
    void Scroll(Pointer& p, Vector2 delta);

    std::map<int, Pointer> pointers;
    Handle<GameObject> selected;
    WorldClickHandler worldClick;
};

} // namespace engine
