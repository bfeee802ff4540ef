#pragma once
// A yes/no popup that opens the store listing of another of our games.

#include "engine/core/behaviour.h"

class MoreGame : public engine::Behaviour {
public:
    void btnYes();
    void btnNo();
};
