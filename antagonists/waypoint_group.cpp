#include "antagonists/waypoint_group.h"

#include "engine/core/reflect.h"
#include "engine/core/transform.h"

VREX_REFLECT(WaypointGroup) {
    t.Base<engine::Behaviour>();
    t.Field("color", &WaypointGroup::color);
    t.Field("Waypoints", &WaypointGroup::Waypoints);
}

// Readable from the start, so that a saved place on the route is checked against the route
// itself when a game is restored, before any frame has run.
void WaypointGroup::Awake() {
    Update();
}

// The list is rebuilt only when the number of children changes; a growing group appends
// its children behind what the list still holds for one frame, as the designers' data expects.
void WaypointGroup::Update() {
    const auto& children = transform().Children();
    if (children.size() < Waypoints.size()) Waypoints.clear();
    if (children.size() > Waypoints.size())
        for (engine::Transform* child : children)
            Waypoints.emplace_back(child);
}
