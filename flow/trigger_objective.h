#pragma once
// Gives, completes, or completes and gives an objective when its object is used or picked up.

#include "engine/core/behaviour.h"

class TriggerObjective : public engine::Behaviour {
public:
    enum class TriggerType { NewObjective = 0, CompleteObjective = 1, CompleteAndNew = 2 };

    TriggerType triggerType = TriggerType::NewObjective;
    int objectiveID = 0;
    // The objective given after the completion, for CompleteAndNew.
    int newObjectiveID = 0;
    bool isTriggered = false;

    void UseObject();
};
