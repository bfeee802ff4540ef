#pragma once
// What a pointer event tells its handler: where the pointer is, what it pressed and drags.

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

struct RaycastResult {
    Handle<GameObject> gameObject;
    Vector2 screenPosition{0, 0};
    int depth = 0; // draw position: higher is drawn later, on top
    bool IsValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = -1; // -1 the mouse; a finger id for a touch
    InputButton button = InputButton::Left;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    Vector2 scrollDelta{0, 0};
    double clickTime = 0;
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;

    Handle<GameObject> pointerEnter;    // the object the pointer is over
    Handle<GameObject> pointerPress;    // the object that took the press
    Handle<GameObject> rawPointerPress; // the object under the press, handler or not
    Handle<GameObject> pointerDrag;     // the object being dragged
    Handle<GameObject> lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // There are no cameras for screen-space canvases; kept for the calls that take one.
    Object* pressEventCamera = nullptr;
    Object* enterEventCamera = nullptr;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta != Vector2(0, 0); }
};

} // namespace engine
