#pragma once
// Where a point of the screen falls on a flat rectangle in the world or on a canvas: the ray
// from the camera through the point is met with the rectangle's plane (its object's x-y plane),
// and the meeting point is given in the object's local space. Without a camera the screen point
// is the world point, as for a screen-space canvas laid out in pixels. On-screen sticks read a
// drag's local point this way, and flat boards find the cell under a press.

#include "engine/core/math.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;
struct Rect;

// False, with the local point untouched, when the view runs along the plane or the plane lies
// behind the camera.
bool ScreenPointToLocalPointInRectangle(const Transform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2* localPoint);
bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2* localPoint);

// Whether the screen point falls inside a rectangle given in the object's local space; a UI
// rect's own laid-out rectangle in the second form.
bool RectangleContainsScreenPoint(const Transform& rect, const Rect& localRect, Vector2 screenPoint,
                                  const Camera* camera);
bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint, const Camera* camera);

} // namespace engine
