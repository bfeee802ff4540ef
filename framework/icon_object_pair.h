#pragma once
// A live floating icon and the world object it follows.
#include "engine/core/game_object.h"
#include "framework/floating_icon.h"

class IconObjectPair {
public:
    IconObjectPair() = default;
    IconObjectPair(engine::GameObject* followObject, FloatingIcon* icon)
        : FollowObject(followObject), Icon(icon) {}

    engine::Handle<engine::GameObject> FollowObject;
    engine::Handle<FloatingIcon> Icon;
};
