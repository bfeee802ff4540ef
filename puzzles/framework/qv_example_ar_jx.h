#pragma once
// Starts play of a puzzle by hand, for scenes that enter a puzzle without the puzzle ray.

#include "engine/core/behaviour.h"

class conditionsToAccessThePuzzle_Jx;

class Qv_ExampleAR_Jx : public engine::Behaviour {
public:
    engine::Handle<conditionsToAccessThePuzzle_Jx> puzzleCondition;

    void ActivateThePuzzleManually();
};
