/*
 * Runs the objectives of an act from first display to the end of the act. Awake loads the act's
 * entries into objectives; adding one places it in objectiveCache, the shown list that completion
 * works on. AddObjective and AddObjectives share the same model between both lists, so progress
 * counted through one is seen in the other. CompleteObjective stores each finished objective and
 * starts ActEndCheck, which moves the stored act on once nothing shown is open.
 * ResetObjectivesForNextAvt refills the lists for whatever act is then current.
 */
#include "flow/objective_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/text.h"
#include "flow/ads_manager.h"
#include "flow/game_progress_displayer.h"
#include "flow/help_button_manager.h"
#include "flow/objective_notification.h"
#include "flow/trigger_objective.h"
#include "flow/tutorial_manager.h"
#include "framework/constants.h"
#include "framework/notification.h"
#include "framework/script_manager.h"
#include "framework/tools.h"
#include "framework/vrex_game_manager.h"

#include <algorithm>
#include <cctype>

VREX_REFLECT(ObjectiveManager) {
    using O = ObjectiveManager;
    t.Base<engine::Behaviour>();
    t.Field("ChangeAct_Test", &O::ChangeAct_Test);
    t.Field("test_Act", &O::test_Act);
    t.Field("SceneObjectives", &O::SceneObjectives);
    t.Field("ActObjectiveUpdator", &O::ActObjectiveUpdator);
    t.Field("Objective_CheckPoints", &O::Objective_CheckPoints);
    t.Field("ObjectivesUI", &O::ObjectivesUI);
    t.Field("PushObjectivesUI", &O::PushObjectivesUI);
    t.Field("ObjectiveTemplate", &O::ObjectiveTemplate);
    t.Field("PushObjectiveTemplate", &O::PushObjectiveTemplate);
    t.Field("CompleteTime", &O::CompleteTime);
    t.Field("multipleObjectivesText", &O::multipleObjectivesText);
    t.Field("preCompleteText", &O::preCompleteText);
    t.Field("updateText", &O::updateText);
    t.Field("isShowEndCutScene", &O::isShowEndCutScene);
    t.Field("isUppercased", &O::isUppercased);
    t.Field("allowPreCompleteText", &O::allowPreCompleteText);
    t.Field("newObjective", &O::newObjective);
    t.Field("completeObjective", &O::completeObjective);
    t.Field("volume", &O::volume);
    t.Method("ShowObjectives", &O::ShowObjectives);
    t.Method("CompleteObjectives", &O::CompleteObjectives);
    t.Method("CustomPushObjectiveText", &O::CustomPushObjectiveText);
    t.Method("PreCompleteObjective", &O::PreCompleteObjective);
    t.Method("GetObjectiveName", &O::GetObjectiveName);
    t.Method("ResetObjectivesForNextAvt", &O::ResetObjectivesForNextAvt);
}

namespace {

// Requires two opening and two closing braces, so a text with a single placeholder counts as plain
// and is shown unchanged.
bool IsFormat(const std::string& text) {
    return std::count(text.begin(), text.end(), '{') >= 2 && std::count(text.begin(), text.end(), '}') >= 2;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that contained the searched
    // text would not be replaced again without end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// With completion 1 and toComplete 3, "Keys {0}/{1}" becomes "Keys 1/3".
std::string Formatted(const ObjectiveModel& m) {
    std::string text = m.objectiveText;
    if (!IsFormat(text)) return text;
    ReplaceAll(text, "{0}", std::to_string(m.completion));
    ReplaceAll(text, "{1}", std::to_string(m.toComplete));
    return text;
}

std::string Upper(std::string s) {
    // toupper is undefined for negative values, which a plain char may hold for bytes outside
    // ASCII, hence the cast to unsigned char first.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A missing row, child or Text is passed over silently, so callers may hand in the null that
// NewRow returns on failure.
void SetChildText(engine::GameObject* row, int child, const std::string& text) {
    if (!row || child >= row->transform().ChildCount()) return;
    if (auto* label = row->transform().GetChild(child)->gameObject().GetComponent<engine::Text>())
        label->SetText(text);
}

// Gives null both for an index outside the list and for an entry whose handle is empty, so callers
// need just one check.
template <typename T> T* At(const std::vector<engine::Handle<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

// Acts count from 0 in the code and from 1 in event names: act 2 gives "3".
std::string ActName(int act) {
    return std::to_string(act + 1);
}

} // namespace

// Maps the stored act to a place in the scene's lists: the tutorial, act -1, uses entry 4, and 9,
// the value reached after the last act, falls back to entry 0. Other acts are their own index.
int ObjectiveManager::WakeIndex(int act) {
    if (act == 9) return 0;
    if (act == -1) return 4;
    return act;
}

void ObjectiveManager::Awake() {
    // The test act is written to the stored setting before anything reads it, so the start point,
    // the objectives and later saves all follow it.
    if (ChangeAct_Test) Constants::SetCurrentActPlaying(test_Act);
    const int index = WakeIndex(Constants::CurrentActPlaying());
    if (auto* gm = Vrex_GameManager::Instance())
        if (engine::GameObject* player = gm->Player.Get()) {
            if (engine::GameObject* point = At(Objective_CheckPoints, index))
                player->transform().SetPosition(point->transform().Position());
            else
                engine::Log::Error("Objectives: no start point for act index " + std::to_string(index) +
                                   "; the player stays where the scene has them");
        }
    if (IsActiveAndEnabled()) BuildActList(index);
    if (auto* registry = ScriptManager::Instance()) soundEffects = registry->SoundEffects;
    objShown = true;
}

// Appends to objectives without clearing it, so a caller that changes act has to empty the list
// first.
void ObjectiveManager::BuildActList(int index) {
    const ObjectivesScriptable* asset = At(SceneObjectives, index);
    if (!asset) {
        engine::Log::Error("Objectives: there is no objectives asset for act index " + std::to_string(index));
        return;
    }
    for (const auto& entry : asset->Objectives)
        objectives.push_back(std::make_shared<ObjectiveModel>(
            entry.objectiveID, entry.completeCount, entry.objectiveText, entry.shortName, entry.showHint));
}

void ObjectiveManager::Start() {
    SceneBegin();
}

// Runs on scene start and again for each act begun without a reload. It maps only the tutorial to
// entry 4; unlike WakeIndex it leaves 9 as it is.
void ObjectiveManager::SceneBegin() {
    if (auto* help = HelpButtonManager::Instance(); help && Constants::IsTutorialComplete())
        if (engine::GameObject* button = help->helpButton.Get()) button->SetActive(help->CanGiveHint());
    const int act = Constants::CurrentActPlaying();
    const int index = act == -1 ? 4 : act;
    TriggerObjective* start = At(ActObjectiveUpdator, index);
    if (!start) {
        // An act past the data (9 after the last act) has no start trigger: said, not trusted.
        engine::Log::Error("Objectives: no start trigger for act index " + std::to_string(index));
        return;
    }
    // The trigger is moved onto the player before it is activated, so it is already in place when
    // it goes live.
    if (auto* gm = Vrex_GameManager::Instance())
        if (engine::GameObject* player = gm->Player.Get())
            start->transform().SetPosition(player->transform().Position());
    start->gameObject().SetActive(true);
}

void ObjectiveManager::Update() {
    engine::GameObject* panel = ObjectivesUI.Get();
    if (!panel) return;
    // The panel shows only while at least one shown objective is open, so ShowObjectives(true)
    // with everything completed is undone here on the next update.
    const bool anyOpen = std::any_of(objectiveCache.begin(), objectiveCache.end(),
                                     [](const Model& m) { return !m->isCompleted; });
    const bool show = objShown && !objectiveCache.empty() && anyOpen;
    if (panel->ActiveSelf() != show) panel->SetActive(show);
    if (!show) return;
    // Rows are created with the raw text; the numbers are filled in here and refreshed on each
    // update, so code that changes completion need not touch the row.
    for (const Model& m : objectiveCache)
        if (engine::GameObject* row = m->objective.Get(); row && IsFormat(m->objectiveText))
            SetChildText(row, 0, Formatted(*m));
}

void ObjectiveManager::ShowObjectives(bool show) {
    objShown = show;
    if (engine::GameObject* panel = ObjectivesUI.Get()) panel->SetActive(show);
}

// Takes the id as a position in objectives, so it finds the right entry only where identifiers
// match the order of the act's asset. AddObjective searches by identifier instead.
ObjectiveModel* ObjectiveManager::ActModel(int id, const char* what) const {
    if (id >= 0 && id < static_cast<int>(objectives.size())) return objectives[id].get();
    engine::Log::Error(std::string("Objectives: ") + what + " " + std::to_string(id) +
                       " is not in the objectives of act " + std::to_string(Constants::CurrentActPlaying()) +
                       "; it is skipped");
    return nullptr;
}

// Returns null after logging when the template or parent is missing. Callers still add the model
// to the shown list, so the objective can be completed without a visible row.
engine::GameObject* ObjectiveManager::NewRow(engine::GameObject* parent, const ObjectiveModel& model) {
    engine::GameObject* rowTemplate = ObjectiveTemplate.Get();
    if (!rowTemplate || !parent) {
        engine::Log::Error("Objectives: the row template or the objective list is not set; objective " +
                           std::to_string(model.identifier) + " has no row");
        return nullptr;
    }
    engine::GameObject* row = engine::Instantiate(*rowTemplate, &parent->transform());
    row->SetActive(true);
    SetChildText(row, 0, model.objectiveText);
    return row;
}

void ObjectiveManager::AddObjective(int objectiveID, float time, bool sound) {
    // Stops only for an objective that is shown and already completed; one that is shown and still
    // open passes this test.
    if (CheckObjective(objectiveID)) return;
    Model model;
    // Keeps going after the first match just to detect a repeated identifier; the first entry wins
    // either way.
    for (const Model& m : objectives)
        if (m->identifier == objectiveID) {
            if (model) {
                engine::Log::Error("Objectives: identifier " + std::to_string(objectiveID) +
                                   " is listed twice in the act; the first is shown");
                break;
            }
            model = m;
        }
    if (!model) {
        engine::Log::Error("Objectives: objective " + std::to_string(objectiveID) +
                           " is not in the objectives of act " +
                           std::to_string(Constants::CurrentActPlaying()));
        return;
    }
    // Catches objectives finished through PreCompleteObjective before they were ever shown.
    if (model->isCompleted) return;
    model->objective.Reset(NewRow(ObjectivesUI.Get(), *model));
    // The shown list shares this model with objectives, so steps already counted by
    // PreCompleteObjective carry over: with 1 of 3 done beforehand, two more completions finish
    // it.
    objectiveCache.push_back(model);
    PushObjectiveText(Formatted(*model), time, isUppercased);
    CustomPushObjectiveText(-1);
    if (sound) PlaySound(newObjective.Get());
    OfferHint();
}

// Shows several objectives under a single notice and sound. Ids that are completed or not in the
// act are dropped first, and if none remain there is no notice at all.
void ObjectiveManager::AddObjectives(const std::vector<int>& objectivesID, float time, bool sound) {
    if (objectivesID.empty()) return;
    engine::GameObject* list = ObjectivesUI.Get();
    // Batch rows go under the first child of the panel's first child, not directly under the panel
    // as in AddObjective. If that nesting is absent, list is null and NewRow logs for each
    // objective.
    if (list && list->transform().ChildCount() > 0) {
        engine::Transform& first = list->transform().GetChild(0)->gameObject().transform();
        list = first.ChildCount() > 0 ? &first.GetChild(0)->gameObject() : nullptr;
    } else {
        list = nullptr;
    }
    std::vector<std::string> texts;
    for (int id : objectivesID) {
        if (CheckObjective(id)) continue;
        ObjectiveModel* found = ActModel(id, "objective");
        if (!found || found->isCompleted) continue;
        Model model = objectives[id];
        engine::GameObject* row = NewRow(list, *model);
        // The shown number is one above the id, so id 0 reads "TASK - 1".
        SetChildText(row, 1, "TASK - " + std::to_string(id + 1));
        model->objective.Reset(row);
        objectiveCache.push_back(model);
        texts.push_back(model->objectiveText);
    }
    if (texts.empty()) return;
    // The wording follows what was really added: ids 2 and 3 with 2 already completed give the
    // text of 3 alone, not the multiple-objectives message.
    const std::string notice =
        texts.size() >= 2
            ? Brackwell::Utility::Tools::GetStringWithInput(multipleObjectivesText, '[', ']', '[', ']')
            : texts[0];
    PushObjectiveText(notice, time, isUppercased);
    CustomPushObjectiveText(-1);
    if (sound) PlaySound(newObjective.Get());
    OfferHint();
}

// Restores a saved objective as a new model, not the one in objectives. Text, name and both counts
// come from the act's entry; only the identifier, completed flag and hint flag are taken from the
// save. A completed one gets neither a row nor a place in the shown list.
void ObjectiveManager::AddObjectiveModel(const ObjectiveModel& saved) {
    const ObjectiveModel* entry = ActModel(saved.identifier, "saved objective");
    if (!entry) return;
    auto model = std::make_shared<ObjectiveModel>(saved.identifier, saved.toComplete, saved.isCompleted,
                                                  saved.isHintAvaiable);
    model->objectiveText = entry->objectiveText;
    model->objectiveName = entry->objectiveName;
    model->toComplete = entry->toComplete;
    model->completion = entry->completion;
    if (model->isCompleted) return;
    model->objective.Reset(NewRow(ObjectivesUI.Get(), *model));
    objectiveCache.push_back(std::move(model));
}

void ObjectiveManager::PushObjectiveText(const std::string& text, float time, bool upper) {
    engine::GameObject* parent = PushObjectivesUI.Get();
    engine::GameObject* noticeTemplate = PushObjectiveTemplate.Get();
    // Checked before the old notices are destroyed, so a missing template leaves the current
    // notice on screen.
    if (!parent || !noticeTemplate) {
        engine::Log::Error("Objectives: the notice template or its parent is not set; \"" + text +
                           "\" is not shown");
        return;
    }
    engine::Transform& children = parent->transform();
    // Clears earlier notices so that only the newest is displayed. Counting down keeps the
    // remaining indexes valid even if a destroyed child leaves its parent at once.
    for (int i = children.ChildCount() - 1; i >= 0; --i)
        engine::Destroy(&children.GetChild(i)->gameObject());
    engine::GameObject* notice = engine::Instantiate(*noticeTemplate, &parent->transform());
    notice->SetActive(true);
    if (auto* message = notice->GetComponent<Notification>()) message->SetMessage(text, time, nullptr, upper);
}

// Writes the objective's name in capitals into the current-task label. num is one below the
// identifier, so the -1 passed when objectives are added selects identifier 0; if that one is not
// shown, the label keeps its text.
void ObjectiveManager::CustomPushObjectiveText(int num) {
    // By identifier, not by place in the shown list: restored and pre-completed objectives leave
    // gaps there, and a place would name the wrong task or fall off the list.
    auto it = std::find_if(objectiveCache.begin(), objectiveCache.end(),
                           [num](const Model& m) { return m->identifier == num + 1; });
    if (it == objectiveCache.end()) return;
    auto* gm = Vrex_GameManager::Instance();
    engine::GameObject* label = gm ? gm->curr_Task_Text.Get() : nullptr;
    if (!label) return;
    label->SetActive(true);
    SetChildText(label, 0, Upper((*it)->objectiveName));
}

// The one-argument form registered for calls by name, with sound and notice on;
// ObjectiveItemSetting calls CompleteObjective itself with both off to replay quietly.
void ObjectiveManager::CompleteObjectives(int ID) {
    CompleteObjective(ID, true, true);
}

// Counts one step towards the objective and finishes it when the count reaches toComplete. Ids
// that are not in the shown list have no effect.
void ObjectiveManager::CompleteObjective(int ID, bool sound, bool pushObjectiveText) {
    // Copied: the act-end check may start the next act, which empties the list.
    const std::vector<Model> shown = objectiveCache;
    for (const Model& m : shown) {
        if (m->identifier != ID) continue;
        // A finished objective is neither counted nor stored again, so repeated calls for it are
        // harmless.
        if (m->isCompleted) break;
        // With toComplete 3, the first two calls stop here and the third goes on to store and tick
        // it.
        if (++m->completion < m->toComplete) continue;
        const int act = Constants::CurrentActPlaying();
        if (AdsManager::Instance())
            AdsManager::LogEvent("Act_" + ActName(act) + "_ObjectiveComplete_" +
                                 std::to_string(m->identifier));
        // Stored by act and identifier, the pair ObjectiveItemSetting reads back when the scene
        // loads again.
        Constants::SetObjectiveStatus(act, m->identifier, 1);
        m->isCompleted = true;
        if (engine::GameObject* row = m->objective.Get()) {
            if (auto* tick = row->GetComponent<ObjectiveNotification>())
                tick->CompleteObjective();
            else
                engine::Log::Error("Objectives: the row of objective " + std::to_string(ID) +
                                   " has no ObjectiveNotification");
        }
        if (pushObjectiveText) PushObjectiveText(updateText, CompleteTime, false);
        if (sound) PlaySound(completeObjective.Get());
        ResetHintAfterCompletion();
        // Started after isCompleted is set, since the check looks for open objectives and would
        // otherwise still find this one.
        StartCoroutine(ActEndCheck());
        if (auto* progress = GameProgressDisplayer::Instance()) progress->ResetProgress();
    }
}

void ObjectiveManager::ResetHintAfterCompletion() {
    HelpButtonManager* help = HelpButtonManager::Instance();
    if (!help || !Constants::IsTutorialComplete()) return;
    // The reset comes before CanGiveHint is asked, so the button's visibility reflects the state
    // after it.
    help->ResetHelpButton();
    if (engine::GameObject* button = help->helpButton.Get()) button->SetActive(help->CanGiveHint());
}

void ObjectiveManager::OfferHint() {
    // The button is otherwise offered only when the scene begins and after a completion, both
    // before the act's first objectives arrive: the first of them would never get its hint.
    HelpButtonManager* help = HelpButtonManager::Instance();
    // Leaves the button alone while _HelpButtonWork is set and, unlike ResetHintAfterCompletion,
    // does not reset it, so adding an objective does not disturb a hint in progress.
    if (!help || !Constants::IsTutorialComplete() || help->_HelpButtonWork) return;
    if (engine::GameObject* button = help->helpButton.Get()) button->SetActive(help->CanGiveHint());
}

// Counts progress on the act's own list, whether or not the objective has been shown. It stores no
// status and starts no act-end check.
void ObjectiveManager::PreCompleteObjective(int ID) {
    for (const Model& m : objectives) {
        if (m->identifier != ID) continue;
        // Equality lets this pass exactly once: with toComplete 2 the second call completes it,
        // while a third makes the count 3 and is ignored.
        if (++m->completion != m->toComplete) continue;
        m->isCompleted = true;
        if (allowPreCompleteText) {
            PushObjectiveText(preCompleteText, CompleteTime, false);
            PlaySound(completeObjective.Get());
        }
    }
}

// False for an objective that is shown but still open as well as for one not shown; use
// ContainsObjective to ask whether it is shown at all.
bool ObjectiveManager::CheckObjective(int ID) const {
    return std::any_of(objectiveCache.begin(), objectiveCache.end(),
                       [ID](const Model& m) { return m->identifier == ID && m->isCompleted; });
}

bool ObjectiveManager::ContainsObjective(int ID) const {
    return std::any_of(objectiveCache.begin(), objectiveCache.end(),
                       [ID](const Model& m) { return m->identifier == ID; });
}

std::string ObjectiveManager::GetObjectiveName(int ID) const {
    for (const Model& m : objectiveCache)
        if (m->identifier == ID) return m->objectiveName;
    return {};
}

// Keeps the order of the request and drops repeats: {3, 3, 5} with 5 already shown gives {3}.
std::vector<int> ObjectiveManager::ReturnNonExistObjectives(const std::vector<int>& Objectives) const {
    std::vector<int> missing;
    for (int id : Objectives)
        if (!ContainsObjective(id) && std::find(missing.begin(), missing.end(), id) == missing.end())
            missing.push_back(id);
    return missing;
}

// Ends the act once no shown objective is open. Objectives of the act that have not been added yet
// are not considered, so the next ones must be shown before the last open one completes.
engine::Routine ObjectiveManager::ActEndCheck() {
    if (std::any_of(objectiveCache.begin(), objectiveCache.end(),
                    [](const Model& m) { return !m->isCompleted; }))
        co_return;
    // Held in a local because the tutorial branch below changes the stored act to 0, while the
    // last step still has to know that the tutorial was what ended.
    const int act = Constants::CurrentActPlaying();
    // Each completion starts its own check, so this guard keeps one act from being ended, logged
    // and advanced twice.
    if (endedAct == act) co_return;
    endedAct = act;
    if (AdsManager::Instance())
        AdsManager::LogEvent(act == -1 ? std::string("Act_Completed_Tutorial")
                                       : "Act_Completed_" + ActName(act));
    // Only finishing the furthest act raises the total: act 2 with a total of 2 stores 3, while
    // replaying act 1 with a total of 3 changes nothing.
    if (act == Constants::TotalActsCompleted()) Constants::SetTotalActsCompleted(act + 1);
    if (act == -1) Constants::SetCurrentActPlaying(0);
    auto* gm = Vrex_GameManager::Instance();
    if (gm) {
        if (engine::GameObject* buttons = gm->GameplayButtonsPanel.Get()) buttons->SetActive(false);
        if (engine::GameObject* brumlok = gm->act4Brumlok.Get()) brumlok->SetActive(false);
    }
    co_await engine::WaitForSeconds(1);
    if (isShowEndCutScene)
        engine::Log::Error("Objectives: this game has no end cut-scenes yet; the act-complete panel shows");
    // The first act end with firstTime unset opens the tutorial panel and sets the flag; later
    // ones open the completion panel.
    if (gm && engine::StoredSettings::GetInt("firstTime", 0) != 0) {
        gm->ShowCompletePanal();
    } else if (gm) {
        if (engine::GameObject* tutorial = gm->tutorialPanel.Get()) tutorial->SetActive(true);
        engine::StoredSettings::SetInt("firstTime", 1);
    }
    // After the tutorial the act stays 0, the first numbered act: one step on would skip it
    // while the completed total still says 0, and that act's completion would never count.
    if (act != -1) Constants::SetCurrentActPlaying(Constants::CurrentActPlaying() + 1);
}

// Expects the stored act to have been advanced already, as ActEndCheck does in its last step.
// Value 9 wipes the progress and returns to the menu; any other act is set up within the current
// scene.
void ObjectiveManager::ResetObjectivesForNextAvt() {
    const int act = Constants::CurrentActPlaying();
    if (act == 9) {
        // The whole game is done: the store starts over, but the gate's answers stay as they
        // are, a never-asked consent included, so a child's protections survive the reset.
        const bool consentStored = engine::StoredSettings::HasKey("isConsentYes");
        const int consent = engine::StoredSettings::GetInt("isConsentYes", -1);
        const bool ageStored = engine::StoredSettings::HasKey("PlayerAge");
        const int age = engine::StoredSettings::GetInt("PlayerAge", 16);
        engine::StoredSettings::DeleteAll();
        if (consentStored) engine::StoredSettings::SetInt("isConsentYes", consent);
        if (ageStored) engine::StoredSettings::SetInt("PlayerAge", age);
        // Set again after the wipe, so the next act end shows the completion panel and not the
        // tutorial panel.
        engine::StoredSettings::SetInt("firstTime", 1);
        engine::SceneManager::LoadSceneAsync("Menu");
    } else {
        // Both lists are emptied before BuildActList, which only appends; old entries would
        // otherwise mix with the new act's and hold its end back.
        objectives.clear();
        objectiveCache.clear();
        // A value no act uses, so ActEndCheck will accept the coming act even if it is the same
        // one replayed.
        endedAct = -100;
        if (IsActiveAndEnabled()) BuildActList(act == -1 ? 4 : act);
        objShown = true;
        // Needs the player to be where the act should begin, since the start trigger is moved to
        // the player; the player is not repositioned here as in Awake.
        SceneBegin();
        if (auto* tutorial = TutorialManager::instance())
            for (auto& ui : tutorial->GameplayUI)
                if (engine::GameObject* go = ui.Get()) go->SetActive(true);
    }
    if (auto* ads = AdsManager::Instance()) ads->ShowAds(false);
}

// A null clip or an unset source means silence, not an error, so callers pass their clips
// unchecked.
void ObjectiveManager::PlaySound(engine::AudioClip* clip) {
    if (!clip) return;
    if (engine::AudioSource* source = soundEffects.Get()) source->PlayOneShot(clip, volume);
}
