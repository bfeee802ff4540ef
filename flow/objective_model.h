#pragma once
// One objective while the act is played. The act list and the shown list hold the same model,
// so a count made through either is seen in both.

#include "engine/core/game_object.h"

#include <string>

class ObjectiveModel {
public:
    ObjectiveModel() = default;
    ObjectiveModel(int id, int count, std::string text, std::string name, bool hint)
        : objectiveText(std::move(text)), identifier(id), objectiveName(std::move(name)),
          isHintAvaiable(hint), toComplete(count) {}
    ObjectiveModel(int id, int count, bool completed, bool hint)
        : identifier(id), isHintAvaiable(hint), toComplete(count), isCompleted(completed) {}

    std::string objectiveText;
    // The objective's position in the act's list.
    int identifier = 0;
    std::string objectiveName;
    bool isHintAvaiable = false;
    int toComplete = 0;
    int completion = 0;
    // Its row in the objective list; empty until shown.
    engine::Handle<engine::GameObject> objective;
    bool isCompleted = false;
};
