/*
 * Keeps one flag that tells whether a piece away from home overlaps another: the trigger callbacks
 * set and clear it, and returnCheckCollision hands it out.
 */
#include "puzzles/types/gear_logic_check_collision_jx.h"

#include "engine/core/reflect.h"
#include "engine/physics/collider.h"
#include "puzzles/framework/qv_check_tag_jx.h"

#include <glm/gtx/norm.hpp>

using G = GearLogicCheckCollision_Jx;

VREX_REFLECT(GearLogicCheckCollision_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("hintObject", &G::hintObject);
    t.Field("b_CollisionWithOtherGear", &G::b_CollisionWithOtherGear);
    t.Method("SetHintObjectStatus", &G::SetHintObjectStatus);
    t.Method("returnCheckCollision", &G::returnCheckCollision);
}

void G::SetHintObjectStatus(bool status) {
    for (auto& h : hintObject)
        if (engine::GameObject* o = h.Get()) o->SetActive(status);
}

bool G::returnCheckCollision() {
    return b_CollisionWithOtherGear;
}

bool G::IsPieceTag(const engine::Collider& other) {
    auto* tag = other.gameObject().GetComponent<Qv_CheckTag_Jx>();
    return tag && (tag->_Tag == "PuzzleObject" || tag->_Tag == "GearFixed" || tag->_Tag == "LogicsFixed");
}

void G::OnTriggerStay(engine::Collider& other) {
    // The squared length 1e-10 stands for 0.00001 units, so a piece resting at its holder's origin
    // raises no flag.
    if (IsPieceTag(other) && glm::length2(transform().LocalPosition()) >= 1e-10f)
        b_CollisionWithOtherGear = true;
}

void G::OnTriggerExit(engine::Collider& other) {
    // One piece leaving clears the flag even while another still overlaps; the next stay call for
    // that other one sets it again.
    if (IsPieceTag(other)) b_CollisionWithOtherGear = false;
}
