#include "puzzles/framework/gizmos_pivot_jx.h"

#include "engine/core/reflect.h"

VREX_REFLECT(gizmosPivot_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("GizmoColor", &gizmosPivot_Jx::GizmoColor);
    t.Field("meshType", &gizmosPivot_Jx::meshType);
    t.Field("customPosition", &gizmosPivot_Jx::customPosition);
    t.Field("customScale", &gizmosPivot_Jx::customScale);
    t.Field("b_ParentLocalScale", &gizmosPivot_Jx::b_ParentLocalScale);
}
