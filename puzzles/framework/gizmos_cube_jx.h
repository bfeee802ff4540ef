#pragma once
// A shape drawn in the designer's scene view only (a cube, the object's mesh or a sphere
// sized by its sphere collider); nothing of it acts in play.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class gizmosCube_Jx : public engine::Behaviour {
public:
    engine::Color GizmoColor{1, 1, 1, 0.5f};
    int meshType = 0;
    engine::Vector3 customPosition{0, 0, 0};
    engine::Vector3 customScale{1, 1, 1};
    bool b_ParentLocalScale = false;
    float radiusCustomScale = 1;
};
