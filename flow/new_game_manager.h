#pragma once
// The main menu's start: a new run begins visible and with no deaths counted.

#include "engine/core/behaviour.h"

class NewGameManager : public engine::Behaviour {
public:
    void Start() override;
};
