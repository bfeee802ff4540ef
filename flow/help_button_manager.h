#pragma once
// The hint: shows the markers of the first open objective for a while. The first hint of a
// scene is free; later ones are paid for with a rewarded ad.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

#include <vector>

namespace engine {
class Animator;
class AudioSource;
class HUDNavigationSystem;
class Text;
} // namespace engine

class HelpButtonManager : public engine::Behaviour {
public:
    struct ObjectiveIndicators {
        std::vector<engine::Handle<engine::GameObject>> indicator;
    };
    struct ActHintObjects {
        // By objective identifier.
        std::vector<ObjectiveIndicators> objectiveIndicators;
    };

    float duration = 10;
    engine::Handle<engine::GameObject> helpButton;
    engine::Handle<engine::GameObject> helpNotification;
    engine::Handle<engine::Text> helpNotificationText;
    // Per act; the tutorial uses 0.
    std::vector<ActHintObjects> actHint;
    engine::Handle<engine::AudioSource> hintSound;
    engine::Handle<engine::GameObject> effect;
    engine::Handle<engine::Animator> hudCanvasAnimator;
    engine::Handle<engine::HUDNavigationSystem> hudSystem;
    bool freeHelpGiven = false;
    engine::RoutineHandle _HelpButtonWork;
    int objectiveNumberForHint = 0;

    static HelpButtonManager* Instance() { return instance.Get(); }

    bool CanGiveHint();
    void FirstTimeHelp();
    void GiveHelp();
    void HelpOnReward();
    void ResetHelpButton();
    void GiveTutorialHint();
    void DisableCurrentObjectiveHint();

    void Awake() override;
    void Start() override;

private:
    engine::Routine HintRoutine(bool paid);
    engine::Routine TutorialHintRoutine();
    void StartHint(bool paid);
    void ShowIndicators(const std::vector<engine::Handle<engine::GameObject>>& indicators);
    static inline engine::Handle<HelpButtonManager> instance;
};
