#pragma once
// Gives an antagonist its replacement route once the level has raised the stored flag
// "ChangeWayPoint"; the flag persists, so every later start of the scene takes the new route.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class WaypointGroup;
class ZombieBehaviour;

class UpdateWayPoint : public engine::Behaviour {
public:
    engine::Handle<ZombieBehaviour> aiBehaviour;
    engine::Handle<WaypointGroup> WayPoint;

    void Update() override;
    void ChangeWayPoint();
};
