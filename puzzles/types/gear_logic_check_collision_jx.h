#pragma once
// On every gear or logic piece: whether it overlaps another piece while away from home, and the
// hint objects shown while it is held.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <vector>

class GearLogicCheckCollision_Jx : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> hintObject;
    bool b_CollisionWithOtherGear = false;

    void SetHintObjectStatus(bool status);
    bool returnCheckCollision();

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Tags of the colliders a piece must not overlap.
    static bool IsPieceTag(const engine::Collider& other);
};
