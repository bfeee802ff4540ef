#pragma once
// Asks the player to rate the game every so many occasions until they have.

#include "engine/core/behaviour.h"

class RateUS_Popup : public engine::Behaviour {
public:
    static RateUS_Popup* Instance();
    bool CheckRateUS();
};
