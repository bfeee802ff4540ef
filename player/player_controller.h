#pragma once
// The first-person mover. Only the flags that the framework reads and writes are here; the
// movement itself comes with its own work.

#include "engine/core/behaviour.h"

class PlayerController : public engine::Behaviour {
public:
    // Cleared while the player's controls are taken away (pause, examine, dead panel...).
    bool controllable = true;
};
