#pragma once
// A pivot marker drawn in the designer's scene view only: the cube marker's shape and fields,
// drawn for its cube and own-mesh kinds only; nothing of it acts in play.

#include "puzzles/framework/gizmos_cube_jx.h"

class gizmosPivot_Jx : public gizmosCube_Jx {};
