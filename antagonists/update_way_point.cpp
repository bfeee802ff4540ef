/*
 * Update polls a stored integer and, while it reads 1, hands the antagonist its new route through
 * ChangeWayPoint, which then switches this component off.
 */
#include "antagonists/update_way_point.h"

#include "antagonists/waypoint_group.h"
#include "antagonists/zombie_behaviour.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/storage/stored_settings.h"

VREX_REFLECT(UpdateWayPoint) {
    t.Base<engine::Behaviour>();
    t.Field("aiBehaviour", &UpdateWayPoint::aiBehaviour);
    t.Field("WayPoint", &UpdateWayPoint::WayPoint);
    t.Method("ChangeWayPoint", &UpdateWayPoint::ChangeWayPoint);
}

void UpdateWayPoint::Update() {
    if (engine::StoredSettings::GetInt("ChangeWayPoint", 0) == 1) ChangeWayPoint();
}

void UpdateWayPoint::ChangeWayPoint() {
    ZombieBehaviour* ai = aiBehaviour.Get();
    WaypointGroup* route = WayPoint.Get();
    if (!ai || !route) {
        engine::Log::Error("UpdateWayPoint on " + gameObject().Name() +
                           ": the antagonist or its new route is not set");
    } else {
        ai->Waypoints.Reset(route);
    }
    // Done after a failure as well, so a missing handle is logged once and not on every frame.
    SetEnabled(false);
}
