#pragma once
// A drop zone: each kind of item brought into it completes its own objective once per scene,
// through the trigger beside it.

#include "engine/core/behaviour.h"

#include <string>
#include <vector>

class TriggerObjective;

class InHouseItemCounter : public engine::Behaviour {
public:
    struct ObjectiveItemInfo {
        std::string itemName;
        int inventryId = 0;
        int objectiveId = 0;
        // In memory only: open again in the next scene.
        bool iscompleted = false;
    };
    struct ActObjectivesInfo {
        std::string actNo;
        std::vector<ObjectiveItemInfo> objectiveItemInfo;
    };

    // Per act index, the tutorial at 4.
    std::vector<ActObjectivesInfo> actObjectiveInfo;
    std::vector<std::string> ObjectivesTags;
    engine::Handle<TriggerObjective> triggerObjective;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Count(engine::GameObject& item);
};
