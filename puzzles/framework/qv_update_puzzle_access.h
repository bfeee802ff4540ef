#pragma once
// A designer's test key: shows an object (its renderer, or the object itself) and tests the
// puzzle's access again. The key acts only where the project settings turn developer aids on.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class conditionsToAccessThePuzzle_Jx;

class Qv_UpdatePuzzleAccess : public engine::Behaviour {
public:
    engine::Handle<conditionsToAccessThePuzzle_Jx> _condition;
    engine::Handle<engine::GameObject> ObjectToActivate;

    void UpdatePuzzleAccess();

    void Update() override;
};
