#pragma once
// A yes/no popup that opens the more-games page.

#include "engine/core/behaviour.h"

class _MoreGames : public engine::Behaviour {
public:
    void btnYes();
    void btnNo();
};
