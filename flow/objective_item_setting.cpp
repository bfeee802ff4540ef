/*
 * Brings a freshly loaded scene in line with stored objective progress. Start finds the manager
 * and schedules SettingObjective, which walks the acts in order, switches scene objects for
 * finished objectives and passes those of the current act to the manager.
 */
#include "flow/objective_item_setting.h"

#include "engine/core/reflect.h"
#include "flow/objective_manager.h"
#include "framework/constants.h"

VREX_REFLECT(ObjectiveItemSetting::ObjectiveData) {
    using D = ObjectiveItemSetting::ObjectiveData;
    t.Field("name", &D::name);
    t.Field("objectiveCompleteItem", &D::objectiveCompleteItem);
    t.Field("ObjectItem", &D::ObjectItem);
}

VREX_REFLECT(ObjectiveItemSetting::ActsObjectiveData) {
    using A = ObjectiveItemSetting::ActsObjectiveData;
    t.Field("ActName", &A::ActName);
    t.Field("objectiveData", &A::objectiveData);
}

VREX_REFLECT(ObjectiveItemSetting) {
    t.Base<engine::Behaviour>();
    t.Field("objectiveManager", &ObjectiveItemSetting::objectiveManager);
    t.Field("actsObjectiveData", &ObjectiveItemSetting::actsObjectiveData);
    t.Method("SettingObjective", &ObjectiveItemSetting::SettingObjective);
}

void ObjectiveItemSetting::Start() {
    // Placed in a prefab, the setting cannot name the game manager's objective manager.
    if (!objectiveManager.Get()) objectiveManager.Reset(ObjectiveManager::Instance());
    // CompleteObjective acts only on objectives already in the manager's shown list, so a replay
    // that ran before they were added would tick nothing.
    Invoke("SettingObjective", 2);
}

void ObjectiveItemSetting::SettingObjective() {
    // In the tutorial the act is -1, so the loop below does not run at all.
    const int current = Constants::CurrentActPlaying();
    // The act after the last (9) replays what the data lists; acts without an entry are said.
    for (int a = 0; a <= current; ++a) {
        if (a >= static_cast<int>(actsObjectiveData.size())) {
            engine::Log::Error("ObjectiveItemSetting on " + gameObject().Name() +
                               ": no objective data for act " + std::to_string(a) +
                               "; its objects are not switched");
            break;
        }
        const auto& list = actsObjectiveData[a].objectiveData;
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            // The place in the list doubles as the objective identifier, the key under which the
            // manager stores the status; reordering the data would switch the wrong objects.
            if (!Constants::GetObjectiveStatus(a, i)) continue;
            if (a == current)
                if (ObjectiveManager* om = objectiveManager.Get()) om->CompleteObjective(i, false, false);
            if (engine::GameObject* item = list[i].ObjectItem.Get()) item->SetActive(false);
            if (engine::GameObject* done = list[i].objectiveCompleteItem.Get()) done->SetActive(true);
        }
    }
}
