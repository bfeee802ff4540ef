#pragma once
// Replays, two seconds after the scene begins, the stored status of every objective of every
// act up to the current one: their scene objects switch, and the current act's are ticked.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>
#include <vector>

class ObjectiveManager;

class ObjectiveItemSetting : public engine::Behaviour {
public:
    struct ObjectiveData {
        std::string name;
        // Shown once the objective is done.
        engine::Handle<engine::GameObject> objectiveCompleteItem;
        // Hidden once the objective is done.
        engine::Handle<engine::GameObject> ObjectItem;
    };
    struct ActsObjectiveData {
        std::string ActName;
        // By objective identifier.
        std::vector<ObjectiveData> objectiveData;
    };

    engine::Handle<ObjectiveManager> objectiveManager;
    // Per act from 0.
    std::vector<ActsObjectiveData> actsObjectiveData;

    void Start() override;
    void SettingObjective();
};
