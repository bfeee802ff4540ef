/*
 * Tracks the current goal of the act being played and shows that goal's indicator. Awake picks the
 * act's entry and schedules ResetProgress, SetProgressId moves on to a later goal, and
 * GetAnyProgressId looks for one that is not done. Progress is kept in StoredSettings rather than
 * in the object, so the getters read the store on each call. The keys take the outer world from
 * the singleton's current entry, so Awake has to run before they mean anything.
 */
#include "flow/game_progress_displayer.h"

#include "engine/core/reflect.h"
#include "engine/storage/stored_settings.h"
#include "framework/constants.h"

VREX_REFLECT(GameProgressDisplayer::ProgressDetails) {
    using P = GameProgressDisplayer::ProgressDetails;
    t.Field("description", &P::description);
    t.Field("progressId", &P::progressId);
    t.Field("offsecreenIndicator", &P::offsecreenIndicator);
}

VREX_REFLECT(GameProgressDisplayer::ActInfo) {
    using A = GameProgressDisplayer::ActInfo;
    t.Field("ActName", &A::ActName);
    t.Field("actNumber", &A::actNumber);
    t.Field("OuterWorldNumber", &A::OuterWorldNumber);
    t.Field("objectiveDetails", &A::objectiveDetails);
}

VREX_REFLECT(GameProgressDisplayer) {
    t.Base<engine::Behaviour>();
    t.Field("actInfo", &GameProgressDisplayer::actInfo);
    t.Method("ResetProgress", &GameProgressDisplayer::ResetProgress);
    t.Method("SetProgressId", &GameProgressDisplayer::SetProgressId);
    t.Method("GetAnyProgressId", &GameProgressDisplayer::GetAnyProgressId);
}

namespace {
// Both keys carry the outer world of the display's own entry, whichever entry is read.
std::string OuterWorld() {
    const GameProgressDisplayer* display = GameProgressDisplayer::Instance();
    const auto* entry = display ? display->currentActinfo : nullptr;
    return std::to_string(entry ? entry->OuterWorldNumber : 0);
}

void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
} // namespace

// For act 2, goal 3 and outer world 1 the key is "isProgressDone_2_3_1_". SetProgressDone must
// build the same key, or finished goals would read as open.
bool GameProgressDisplayer::ProgressDetails::isProgressDone() const {
    return engine::StoredSettings::GetInt("isProgressDone_" + std::to_string(Constants::CurrentActPlaying()) +
                                              "_" + std::to_string(progressId) + "_" + OuterWorld() + "_",
                                          0) == 1;
}

void GameProgressDisplayer::ProgressDetails::SetProgressDone(bool done) const {
    engine::StoredSettings::SetInt("isProgressDone_" + std::to_string(Constants::CurrentActPlaying()) + "_" +
                                       std::to_string(progressId) + "_" + OuterWorld() + "_",
                                   done ? 1 : 0);
}

// Keyed by the entry's own actNumber, where the done flags use the act being played. An act with
// nothing stored starts at goal 0.
int GameProgressDisplayer::ActInfo::currentProgressId() const {
    return engine::StoredSettings::GetInt(
        "currentProgressId_" + std::to_string(actNumber) + "_" + OuterWorld() + "_", 0);
}

void GameProgressDisplayer::ActInfo::SetCurrentProgressId(int id) const {
    engine::StoredSettings::SetInt(
        "currentProgressId_" + std::to_string(actNumber) + "_" + OuterWorld() + "_", id);
}

void GameProgressDisplayer::Awake() {
    instance.Reset(this);
    const int act = Constants::CurrentActPlaying();
    currentActinfo = nullptr;
    for (const ActInfo& entry : actInfo)
        if (entry.actNumber == act) {
            // This points into the actInfo vector, so the vector must not be resized or replaced
            // while the pointer is in use.
            currentActinfo = &entry;
            break;
        }
    Invoke("ResetProgress", 5);
}

// Needs a non-null currentActinfo; the public methods test it before they get here. With duplicate
// ids the first goal is found.
const GameProgressDisplayer::ProgressDetails* GameProgressDisplayer::Goal(int progressId) const {
    for (const ProgressDetails& goal : currentActinfo->objectiveDetails)
        if (goal.progressId == progressId) return &goal;
    return nullptr;
}

void GameProgressDisplayer::ResetProgress() {
    if (!currentActinfo) {
        engine::Log::Info("No Current Act info Found");
        return;
    }
    // Hidden directly and not through IndicatorStatus(false), which would also mark the goal as
    // done.
    for (const ProgressDetails& goal : currentActinfo->objectiveDetails)
        SetActive(goal.offsecreenIndicator, false);
    IndicatorStatus(true);
}

void GameProgressDisplayer::IndicatorStatus(bool status) {
    const int current = currentActinfo->currentProgressId();
    const ProgressDetails* goal = Goal(current);
    if (!goal) {
        engine::Log::Info("Act number " + std::to_string(currentActinfo->actNumber) + " , Id number " +
                          std::to_string(current) + " not exist check inspector");
        return;
    }
    if (!status) goal->SetProgressDone(true);
    SetActive(goal->offsecreenIndicator, status);
}

void GameProgressDisplayer::SetProgressId(int progressID) {
    // An equal or lower id is ignored, so repeated calls do no harm to the stored progress.
    if (!currentActinfo || currentActinfo->currentProgressId() >= progressID) return;
    IndicatorStatus(false);
    // The write has to stand between the two calls, since IndicatorStatus looks up the stored id.
    // Going from 2 to 3, the first call marks 2 done and hides it, and the second shows 3.
    currentActinfo->SetCurrentProgressId(progressID);
    IndicatorStatus(true);
}

void GameProgressDisplayer::GetAnyProgressId() {
    if (!currentActinfo) return;
    for (const ProgressDetails& goal : currentActinfo->objectiveDetails)
        if (!goal.isProgressDone()) {
            SetProgressId(goal.progressId);
            return;
        }
    engine::Log::Info("Every indicator is shown no more indicators to show");
}
