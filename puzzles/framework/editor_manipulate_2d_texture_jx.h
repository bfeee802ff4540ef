#pragma once
// Texture helpers of the designer tool (filled, cut from a sprite, turned); nothing of it
// acts in play.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class EditorManipulate2DTexture_Jx : public engine::Behaviour {
public:
};
