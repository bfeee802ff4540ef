/*
 * Registers the cube marker's colour, shape choice, position, scale, radius and parent-scale flag
 * with reflection under their own names; no method is registered.
 */
#include "puzzles/framework/gizmos_cube_jx.h"

#include "engine/core/reflect.h"

VREX_REFLECT(gizmosCube_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("GizmoColor", &gizmosCube_Jx::GizmoColor);
    t.Field("meshType", &gizmosCube_Jx::meshType);
    t.Field("customPosition", &gizmosCube_Jx::customPosition);
    t.Field("customScale", &gizmosCube_Jx::customScale);
    t.Field("b_ParentLocalScale", &gizmosCube_Jx::b_ParentLocalScale);
    t.Field("radiusCustomScale", &gizmosCube_Jx::radiusCustomScale);
}
