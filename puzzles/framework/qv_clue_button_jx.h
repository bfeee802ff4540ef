#pragma once
// Two empty operations that designers put in lists.

#include "engine/core/behaviour.h"

class Qv_ClueButton_Jx : public engine::Behaviour {
public:
    void Qv_DisplayClueUI() {}
    void Qv_HideClueUI() {}
};
