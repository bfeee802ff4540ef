#pragma once
// One act's objectives as the designer lists them. Identifiers are positions in the list, which
// the manager relies on when it looks objectives up by identifier.

#include "engine/core/assets.h"

#include <string>
#include <vector>

class ObjectivesScriptable : public engine::Asset {
public:
    struct Objective {
        std::string shortName;
        // A format string ({0} the count so far, {1} the target) when it holds at least two "{"
        // and two "}".
        std::string objectiveText;
        int completeCount = 1;
        int objectiveID = 0;
        bool showHint = false;
    };

    std::vector<Objective> Objectives;

    // Gives every entry its position as identifier.
    void Reseed();
};
