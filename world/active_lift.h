#pragma once
// The lift: enabling the script starts its cut-scene a second later.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class ActiveLift : public engine::Behaviour {
public:
    int completeObjectiveIndex = 0;
    engine::Handle<engine::GameObject> completeCutScene;

    void OnEnable() override;

private:
    engine::Routine StartCutScene();
};
