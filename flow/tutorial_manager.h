#pragma once
// The scene's tutorial step sequencer, a sibling of the game manager. Each step reveals one
// gameplay control and shows its own panel.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <vector>

class TutorialManager : public engine::Behaviour {
public:
    // The control revealed with each step.
    std::vector<engine::Handle<engine::GameObject>> GameplayUI;
    // The panel shown with each step.
    std::vector<engine::Handle<engine::GameObject>> TutorialPanels;
    // Removed past the last step.
    engine::Handle<engine::GameObject> DoorBlocker;
    int currentIndex = -1;

    // The scene's sequencer, or null in scenes without a tutorial.
    static TutorialManager* instance();

    // Moves on by exactly one step after one frame, when `index` is ahead of the current
    // step and no change is under way; otherwise does nothing.
    void NextTutorial(int index);
    // The same after `delay` seconds.
    void NextTutorial(int index, float delay);

    void Awake() override;
    void OnDestroy() override;

    bool changing = false;

private:
    engine::Routine Advance(float delay, bool oneFrame);
    static engine::Handle<TutorialManager>& Current();
};
