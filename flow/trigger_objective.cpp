/*
 * Turns a trigger, a use message or an item event into calls on the objective manager. The entry
 * points differ in their guards and all end in OnTrigger, which picks the work by triggerType.
 * NewObjective and CompleteOrPreComplete set isTriggered when they succeed, and OnTriggerEnter and
 * UseObject read it to refuse a second run. Awake must have found the manager before any of this,
 * or OnTrigger logs an error and does nothing.
 */
#include "flow/trigger_objective.h"

#include "engine/core/reflect.h"
#include "engine/physics/collider.h"
#include "flow/objective_manager.h"
#include "flow/tutorial_manager.h"
#include "framework/constants.h"
#include "world/interactive_item.h"

VREX_REFLECT(TriggerObjective) {
    using T = TriggerObjective;
    t.Base<engine::Behaviour>();
    t.Field("triggerType", &T::triggerType);
    t.Field("objective", &T::objective);
    t.Field("objectivesID", &T::objectivesID);
    t.Field("showTime", &T::showTime);
    t.Field("preComplete", &T::preComplete);
    t.Field("newWhenContains", &T::newWhenContains);
    t.Field("isTriggered", &T::isTriggered);
    t.Field("workOnTrigger", &T::workOnTrigger);
    t.Method("OnTrigger", &T::OnTrigger);
    t.Method("UseObject", &T::UseObject);
    t.Method("DoEvent", &T::DoEvent);
}

[[maybe_unused]] static const bool registeredTriggerType =
    engine::RegisterEnum<TriggerObjective::TriggerType>(
        {{"NewObjective", TriggerObjective::TriggerType::NewObjective},
         {"Complete", TriggerObjective::TriggerType::Complete},
         {"CompleteAndNew", TriggerObjective::TriggerType::CompleteAndNew}});

void TriggerObjective::Awake() {
    objectiveManager.Reset(ObjectiveManager::Instance());
}

void TriggerObjective::Start() {
    // Cached once: with an InteractiveItem beside it, the volume and the use message are both
    // refused, leaving OnTrigger and DoEvent.
    isInteractive = GetComponent<InteractiveItem>() != nullptr;
}

void TriggerObjective::OnTriggerEnter(engine::Collider& other) {
    if (workOnTrigger && other.gameObject().CompareTag("Player") && !isTriggered && !isInteractive)
        OnTrigger();
}

void TriggerObjective::UseObject() {
    if (!isTriggered && !isInteractive) OnTrigger();
}

void TriggerObjective::DoEvent() {
    OnTrigger();
}

void TriggerObjective::OnTrigger() {
    ObjectiveManager* om = objectiveManager.Get();
    if (!om) {
        engine::Log::Error("TriggerObjective on " + gameObject().Name() + ": there is no objective manager");
        return;
    }
    switch (triggerType) {
    case TriggerType::NewObjective:
        NewObjective(*om);
        break;
    case TriggerType::Complete:
        CompleteOrPreComplete(*om);
        // Only step 16 moves on here; 17 is the threshold NextTutorial needs, since it refuses an
        // index not above the current one.
        if (!Constants::IsTutorialComplete())
            if (auto* tutorial = TutorialManager::instance(); tutorial && tutorial->currentIndex == 16)
                tutorial->NextTutorial(17);
        om->CustomPushObjectiveText(objective);
        break;
    case TriggerType::CompleteAndNew:
        // With newWhenContains set, an objective that is neither shown nor pre-completed stops
        // here, and isTriggered is not set, so a later trigger can try again.
        if (!CompleteOrPreComplete(*om) && newWhenContains) return;
        Announce(*om, false);
        break;
    }
}

void TriggerObjective::NewObjective(ObjectiveManager& om) {
    if (objectivesID.empty()) {
        engine::Log::Error("TriggerObjective on " + gameObject().Name() + ": no objectives to announce");
        return;
    }
    if (objectivesID.size() > 1) {
        // What ReturnNonExistObjectives leaves decides the call: two or more ids go to
        // AddObjectives, a single one to AddObjective, and none adds nothing, though the trigger
        // still counts as used.
        std::vector<int> remaining = om.ReturnNonExistObjectives(objectivesID);
        if (remaining.size() >= 2)
            om.AddObjectives(remaining, showTime, true);
        else if (remaining.size() == 1)
            om.AddObjective(remaining[0], showTime, true);
    } else if (!om.ContainsObjective(objectivesID[0])) {
        om.AddObjective(objectivesID[0], showTime, true);
    }
    isTriggered = true;
}

bool TriggerObjective::CompleteOrPreComplete(ObjectiveManager& om) {
    if (om.ContainsObjective(objective)) {
        om.CompleteObjective(objective, true, true);
    } else if (preComplete) {
        om.PreCompleteObjective(objective);
    } else {
        return false;
    }
    isTriggered = true;
    return true;
}

// Unlike NewObjective, passes the ids on without asking which are already there, and leaves
// isTriggered as it was.
void TriggerObjective::Announce(ObjectiveManager& om, bool sound) {
    if (objectivesID.empty()) {
        engine::Log::Error("TriggerObjective on " + gameObject().Name() + ": no objectives to announce");
        return;
    }
    if (objectivesID.size() >= 2)
        om.AddObjectives(objectivesID, showTime, sound);
    else
        om.AddObjective(objectivesID[0], showTime, sound);
}
