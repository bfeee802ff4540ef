#pragma once
// The act's objectives: built from the act's asset when the scene wakes, announced by the
// story's triggers, counted, completed, stored and logged; the act ends when no shown objective
// is left open.

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "flow/objective_model.h"
#include "flow/objectives_scriptable.h"
#include "framework/singleton.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine
class TriggerObjective;

class ObjectiveManager : public Singleton<ObjectiveManager> {
public:
    using Model = std::shared_ptr<ObjectiveModel>;

    bool ChangeAct_Test = false;
    int test_Act = 0;
    // Per act index: the act's number, the tutorial at 4.
    std::vector<engine::Handle<ObjectivesScriptable>> SceneObjectives;
    std::vector<engine::Handle<TriggerObjective>> ActObjectiveUpdator;
    std::vector<engine::Handle<engine::GameObject>> Objective_CheckPoints;
    // The shown list, in the order objectives were shown.
    std::vector<Model> objectiveCache;
    // The act list, in the asset's order.
    std::vector<Model> objectives;
    engine::Handle<engine::GameObject> ObjectivesUI;
    engine::Handle<engine::GameObject> PushObjectivesUI;
    engine::Handle<engine::GameObject> ObjectiveTemplate;
    engine::Handle<engine::GameObject> PushObjectiveTemplate;
    float CompleteTime = 3;
    std::string multipleObjectivesText = "You have new objectives, press [Inventory] and check them.";
    std::string preCompleteText = "Objective Pre-Completed";
    std::string updateText = "Objective Updated";
    bool isShowEndCutScene = false;
    bool isUppercased = false;
    bool allowPreCompleteText = true;
    engine::Handle<engine::AudioClip> newObjective;
    engine::Handle<engine::AudioClip> completeObjective;
    float volume = 1;
    engine::Handle<engine::AudioSource> soundEffects;
    bool objShown = false;

    void ShowObjectives(bool show);
    void AddObjective(int objectiveID, float time, bool sound);
    void AddObjectives(const std::vector<int>& objectivesID, float time, bool sound);
    void AddObjectiveModel(const ObjectiveModel& saved);
    void PushObjectiveText(const std::string& text, float time, bool upper);
    void CustomPushObjectiveText(int num);
    void CompleteObjectives(int ID);
    void CompleteObjective(int ID, bool sound, bool pushObjectiveText);
    void PreCompleteObjective(int ID);
    bool CheckObjective(int ID) const;
    bool ContainsObjective(int ID) const;
    std::string GetObjectiveName(int ID) const;
    std::vector<int> ReturnNonExistObjectives(const std::vector<int>& Objectives) const;
    void ResetObjectivesForNextAvt();
    void PlaySound(engine::AudioClip* clip);

    // The act index of the per-act arrays when the scene wakes: 9 takes 0, the tutorial 4.
    static int WakeIndex(int act);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void BuildActList(int index);
    void SceneBegin();
    // The act list's model at position `id`, or null (logged) when there is none.
    ObjectiveModel* ActModel(int id, const char* what) const;
    engine::GameObject* NewRow(engine::GameObject* parent, const ObjectiveModel& model);
    void ResetHintAfterCompletion();
    void OfferHint();
    engine::Routine ActEndCheck();
    // The act whose end has been played, so that two completions in one frame end it once.
    int endedAct = -100;
};
