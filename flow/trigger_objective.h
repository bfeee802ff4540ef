#pragma once
// Announces, completes or pre-completes objectives: when the player walks into its volume, when
// its object is used, when a world item carrying it is picked up, or when an antagonist carrying
// it is knocked down.

#include "engine/core/behaviour.h"

#include <vector>

class ObjectiveManager;

class TriggerObjective : public engine::Behaviour {
public:
    enum class TriggerType { NewObjective = 0, Complete = 1, CompleteAndNew = 2 };

    engine::Handle<ObjectiveManager> objectiveManager;
    TriggerType triggerType = TriggerType::NewObjective;
    int objective = 0;
    std::vector<int> objectivesID;
    float showTime = 3;
    bool preComplete = false;
    bool newWhenContains = false;
    bool isTriggered = false;
    bool workOnTrigger = false;
    bool isInteractive = false;

    // Acts every time it is called, whatever `isTriggered` says.
    void OnTrigger();
    // The use message: acts once, and not for a world item (its pick-up fires it instead).
    void UseObject();
    // The item event: acts every time.
    void DoEvent();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void NewObjective(ObjectiveManager& om);
    // Completes `objective` when it is shown, else pre-completes it when allowed; false when it
    // did neither.
    bool CompleteOrPreComplete(ObjectiveManager& om);
    void Announce(ObjectiveManager& om, bool sound);
};
