#pragma once
// An object's own crosshair, shown by the aim while the object is aimed at.
#include "engine/core/behaviour.h"
#include "engine/render/sprite.h"

class CrosshairReticle : public engine::Behaviour {
public:
    engine::Handle<engine::Sprite> interactSprite;
    int size = 0;
};
