#pragma once
// The scene's tutorial step sequencer, a sibling of the game manager. Each step reveals one
// gameplay control and shows its own panel. Requests come from all over the game; until the
// tutorial is started there is no sequencer to ask, and every request is ignored.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

#include <vector>

class TutorialManager : public engine::Behaviour {
public:
    // The panel shown with each step.
    std::vector<engine::Handle<engine::GameObject>> tutorialSequnce;
    // The control revealed with each step (entries may be empty); its length is the step count.
    std::vector<engine::Handle<engine::GameObject>> GameplayUI;
    // Keeps the player in the tutorial area until the last step.
    engine::Handle<engine::GameObject> DoorBloker;
    int currentIndex = -1;
    bool tutorialchanging = false;

    // The started sequencer, or null before StartTutorial and in scenes without a tutorial.
    static TutorialManager* instance();

    // Moves on by exactly one step on the next frame, when `index` is ahead of the current
    // step and no change is under way; otherwise does nothing.
    void NextTutorial(int index);
    // The same after `delay` seconds.
    void NextTutorial(int index, float delay);
    void StartTutorial();
    void TutorialDone();

    void OnDestroy() override;

private:
    bool Accept(int index);
    engine::Routine Advance(float delay, bool oneFrame);
    static engine::Handle<TutorialManager>& Current();
};
