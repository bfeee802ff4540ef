#pragma once
// The physics state of a body of an examined item, put back when the item is.

#include "engine/core/game_object.h"

struct RigidbodyParams {
    bool isKinematic = false;
    bool useGravity = true;
};

struct RigidbodyExamine {
    engine::Handle<engine::GameObject> rbObject;
    RigidbodyParams rbParameters;
};
