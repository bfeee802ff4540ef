#include "flow/objective_manager.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "framework/constants.h"

VREX_REFLECT(ObjectiveManager::Objective) {
    t.Field("objectiveText", &ObjectiveManager::Objective::objectiveText);
    t.Field("toComplete", &ObjectiveManager::Objective::toComplete);
    t.Field("completeCount", &ObjectiveManager::Objective::completeCount);
}

VREX_REFLECT(ObjectiveManager::ActObjectives) {
    t.Field("objectives", &ObjectiveManager::ActObjectives::objectives);
}

VREX_REFLECT(ObjectiveManager) {
    t.Base<engine::Behaviour>();
    t.Field("acts", &ObjectiveManager::acts);
    t.Field("ObjectivesPanel", &ObjectiveManager::ObjectivesPanel);
    t.Field("ObjectivesContent", &ObjectiveManager::ObjectivesContent);
    t.Field("ObjectiveTemplate", &ObjectiveManager::ObjectiveTemplate);
    t.Method("ShowObjectives", &ObjectiveManager::ShowObjectives);
    t.Method("AddObjective", &ObjectiveManager::AddObjective);
    t.Method("CompleteObjective", &ObjectiveManager::CompleteObjective);
}

void ObjectiveManager::ShowObjectives(bool show) {
    if (engine::GameObject* panel = ObjectivesPanel.Get()) panel->SetActive(show);
    objectivesShown = show;
}

const std::vector<ObjectiveManager::Objective>* ObjectiveManager::ActList() const {
    int act = Constants::CurrentActPlaying();
    if (act < 0 || act >= static_cast<int>(acts.size())) return nullptr;
    return &acts[act].objectives;
}

void ObjectiveManager::AddObjectiveModel(ObjectiveModel model) {
    const std::vector<Objective>* list = ActList();
    // A saved identifier is outside data: one the act does not list is skipped, not trusted.
    if (!list || model.identifier < 0 || model.identifier >= static_cast<int>(list->size())) {
        engine::Log::Error("Objective " + std::to_string(model.identifier) +
                           " is not in the objectives of act " +
                           std::to_string(Constants::CurrentActPlaying()) + "; it is skipped");
        return;
    }
    const Objective& entry = (*list)[model.identifier];
    ObjectiveModel record(model.identifier, model.toComplete, model.isCompleted, model.isHintAvaiable);
    record.objectiveText = entry.objectiveText;
    record.toComplete = entry.toComplete;
    record.completeCount = entry.completeCount;
    if (record.isCompleted) return;
    AddRow(record);
    objectiveCache.push_back(std::move(record));
}

void ObjectiveManager::AddRow(ObjectiveModel& model) {
    engine::GameObject* rowTemplate = ObjectiveTemplate.Get();
    engine::GameObject* content = ObjectivesContent.Get();
    if (!rowTemplate || !content) {
        engine::Log::Error(
            "Objective rows can't be shown: the row template or the objectives content is not set");
        return;
    }
    engine::GameObject* row = engine::Instantiate(*rowTemplate, &content->transform());
    if (auto* text = row->GetComponentInChildren<engine::Text>(true)) text->SetText(model.objectiveText);
    model.row.Reset(row);
}

void ObjectiveManager::AddObjective(int identifier) {
    for (const ObjectiveModel& m : objectiveCache)
        if (m.identifier == identifier) return;
    AddObjectiveModel(ObjectiveModel(identifier, 1, false, false));
}

void ObjectiveManager::CompleteObjective(int identifier) {
    for (auto it = objectiveCache.begin(); it != objectiveCache.end(); ++it) {
        if (it->identifier != identifier) continue;
        if (engine::GameObject* row = it->row.Get()) engine::Destroy(row);
        objectiveCache.erase(it);
        return;
    }
}
