/*
 * Turns items that touch this zone into objective completions. Both the trigger and the collision
 * callback feed Count, which filters by tag and InteractiveItem, picks the current act's list,
 * matches the inventory id and fires the TriggerObjective looked up in Start. The entries share
 * that one trigger, so its objective number is rewritten just before each firing.
 */
#include "flow/in_house_item_counter.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "flow/objective_manager.h"
#include "flow/trigger_objective.h"
#include "framework/constants.h"
#include "world/interactive_item.h"

#include <algorithm>

VREX_REFLECT(InHouseItemCounter::ObjectiveItemInfo) {
    using I = InHouseItemCounter::ObjectiveItemInfo;
    t.Field("itemName", &I::itemName);
    t.Field("inventryId", &I::inventryId);
    t.Field("objectiveId", &I::objectiveId);
}

VREX_REFLECT(InHouseItemCounter::ActObjectivesInfo) {
    using A = InHouseItemCounter::ActObjectivesInfo;
    t.Field("actNo", &A::actNo);
    t.Field("objectiveItemInfo", &A::objectiveItemInfo);
}

VREX_REFLECT(InHouseItemCounter) {
    t.Base<engine::Behaviour>();
    t.Field("actObjectiveInfo", &InHouseItemCounter::actObjectiveInfo);
    t.Field("ObjectivesTags", &InHouseItemCounter::ObjectivesTags);
}

void InHouseItemCounter::Start() {
    triggerObjective.Reset(GetComponent<TriggerObjective>());
}

void InHouseItemCounter::OnTriggerEnter(engine::Collider& other) {
    Count(other.gameObject());
}

// A solid contact counts the item as a trigger entry does, then also fires the TriggerObjective on
// the item itself if its tag is listed. That second step runs even when Count found no entry or a
// completed one.
void InHouseItemCounter::OnCollisionEnter(const engine::Collision& collision) {
    engine::Collider* other = collision.otherCollider.Get();
    if (!other) return;
    engine::GameObject& item = other->gameObject();
    Count(item);
    if (std::find(ObjectivesTags.begin(), ObjectivesTags.end(), item.Tag()) == ObjectivesTags.end()) return;
    if (auto* own = item.GetComponent<TriggerObjective>()) own->OnTrigger();
}

void InHouseItemCounter::Count(engine::GameObject& item) {
    if (std::find(ObjectivesTags.begin(), ObjectivesTags.end(), item.Tag()) == ObjectivesTags.end()) return;
    auto* world = item.GetComponent<InteractiveItem>();
    if (!world) return;
    const int act = Constants::CurrentActPlaying();
    // Act -1 reads slot 4 and other acts read the slot of their own number, so act 2 reads slot 2.
    // With fewer than five slots, act -1 ends in the error below.
    const int index = act == -1 ? 4 : act;
    if (index < 0 || index >= static_cast<int>(actObjectiveInfo.size())) {
        engine::Log::Error("InHouseItemCounter on " + gameObject().Name() + ": no item list for act index " +
                           std::to_string(index));
        return;
    }
    auto& entries = actObjectiveInfo[index].objectiveItemInfo;
    // The first entry with the item's id decides: once it is completed, a later entry of the same
    // act with the same id is not reached.
    auto entry = std::find_if(entries.begin(), entries.end(),
                              [&](const ObjectiveItemInfo& e) { return e.inventryId == world->InventoryID; });
    if (entry == entries.end() || entry->iscompleted) return;
    TriggerObjective* trigger = triggerObjective.Get();
    if (!trigger) {
        engine::Log::Error("InHouseItemCounter on " + gameObject().Name() +
                           ": there is no TriggerObjective beside it");
        return;
    }
    ObjectiveManager* om = trigger->objectiveManager.Get();
    // An item brought before its objective is shown, to a trigger that cannot pre-complete, does
    // nothing: the entry stays open so that the same kind can still complete it later.
    const bool acts = trigger->triggerType == TriggerObjective::TriggerType::NewObjective ||
                      trigger->preComplete || (om && om->ContainsObjective(entry->objectiveId));
    trigger->objective = entry->objectiveId;
    trigger->OnTrigger();
    if (acts) entry->iscompleted = true;
}
