#pragma once
// The ending sequence: timeline objects shown one after another, choices, the chosen story branch
// typed out, and on the ending branch the game-complete panel.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "flow/dialoge_story.h"

#include <string>
#include <vector>

class TyperWriter : public engine::Behaviour {
public:
    engine::Handle<engine::Text> txt;
    std::vector<DialogeStory> storyStrings;
    std::vector<engine::Handle<engine::GameObject>> choiceToEnable;
    std::vector<engine::Handle<engine::GameObject>> timeLine;
    engine::Handle<engine::GameObject> TextPrinterObj;
    float textTimer = 0.05f;
    bool isEnd = false;

    void OnEnable() override;
    void OnDisable() override;
    void SelectChoice(const std::string& ChoiceType);

private:
    struct Branch {
        int timeline, story, option, after;
        float wait;
    };
    engine::Routine FirstChoice();
    engine::Routine TypeBranch(Branch branch);
    engine::Routine GameEnd();
    // Range-checked: a short designer table is logged and the step skipped.
    void Show(std::vector<engine::Handle<engine::GameObject>>& list, std::size_t i, bool on);
    void HideTimeline();
    // Set while the ending holds a pointer that play had locked.
    bool freedPointer = false;
    bool gameEnded = false;
};
