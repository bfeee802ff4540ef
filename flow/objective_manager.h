#pragma once
// The act's objectives: the records in display order and their rows under the objectives panel.

#include "engine/core/game_object.h"
#include "framework/singleton.h"

#include <string>
#include <vector>

class ObjectiveModel {
public:
    ObjectiveModel() = default;
    ObjectiveModel(int id, int toComplete, bool isCompleted, bool isHintAvaiable)
        : identifier(id), toComplete(toComplete), isCompleted(isCompleted), isHintAvaiable(isHintAvaiable) {}

    // The objective's index in the act's objective list.
    int identifier = 0;
    int toComplete = 1;
    bool isCompleted = false;
    bool isHintAvaiable = false;
    int completeCount = 0;
    std::string objectiveText;
    engine::Handle<engine::GameObject> row;
};

class ObjectiveManager : public Singleton<ObjectiveManager> {
public:
    struct Objective {
        std::string objectiveText;
        int toComplete = 1;
        int completeCount = 0;
    };
    struct ActObjectives {
        std::vector<Objective> objectives;
    };

    // One list per act, by act index.
    std::vector<ActObjectives> acts;
    engine::Handle<engine::GameObject> ObjectivesPanel;
    // Parent of the objective rows.
    engine::Handle<engine::GameObject> ObjectivesContent;
    // One row: the objective text on it or below it.
    engine::Handle<engine::GameObject> ObjectiveTemplate;
    bool objectivesShown = true;

    std::vector<ObjectiveModel> objectiveCache;

    void ShowObjectives(bool show);
    void AddObjectiveModel(ObjectiveModel model);
    // What the objective triggers do.
    void AddObjective(int identifier);
    void CompleteObjective(int identifier);

private:
    const std::vector<Objective>* ActList() const;
    void AddRow(ObjectiveModel& model);
};
