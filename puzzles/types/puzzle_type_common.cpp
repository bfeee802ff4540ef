/*
 * Runs the frame loop of the click puzzles and gives them picking, sounds, the solved step and
 * record parsing. Start looks up the sibling components and the click layer; Update then plays the
 * type's own PuzzleBehaviour while access is active and handles the state buttons after it. A win
 * found in play and a solved record both reach StartSolvedSequence, which tells them apart by
 * whether b_PuzzleSolved was already set. Most missing siblings are tolerated and their step
 * skipped, but without the access component Update does nothing.
 */
#include "puzzles/types/puzzle_type_common.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "puzzles/framework/actions_when_puzzle_is_solved_jx.h"
#include "puzzles/framework/canvas_d_jx.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"
#include "puzzles/framework/datas_window_ready_to_use_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"
#include "puzzles/framework/qv_puzzle_move_type_jx.h"

#include <charconv>

using engine::Log;
using B = PuzzleTypeCommon;

// The loop runs one past the last character so that the end closes the final part. "F_1_" gives
// "F", "1" and an empty part, and an empty string gives one empty part, so the result is never
// empty.
std::vector<std::string> B::Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// Accepts a leading minus but no plus sign, spaces or overflow. The whole text must be used: "12a"
// returns false, yet out already holds 12, so callers must not read it after a failure.
bool B::ParseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

void PuzzleTypeShared::TakeSiblings() {
    _conditionsToAccessThePuzzle = GetComponent<conditionsToAccessThePuzzle_Jx>();
    _actionsWhenPuzzleIsSolved = GetComponent<actionsWhenPuzzleIsSolved_Jx>();
    a_Source = GetComponent<engine::AudioSource>();
    _detectClick.raycastDistance = 5;
}

void PuzzleTypeShared::RunFirstActiveFrameList() {
    if (!b_OnlyTheFirstTime || firstActiveFrameDone) return;
    // Set before the call, so a listed method that leads back here cannot start the list again.
    firstActiveFrameDone = true;
    callMethods.Call_A_Method(methodsList);
}

// All sounds of the puzzle share one source, so clip and volume are set anew for each. A missing
// source or clip means silence, not an error.
void PuzzleTypeShared::Play(const engine::Handle<engine::AudioClip>& clip, float volume) {
    engine::AudioSource* source = a_Source.Get();
    if (!source || !clip) return;
    source->clip = clip;
    source->volume = volume;
    source->Play();
}

void PuzzleTypeShared::StartSolvedSequence(bool throughStarter) {
    actionsWhenPuzzleIsSolved_Jx* sequence = _actionsWhenPuzzleIsSolved.Get();
    if (sequence) {
        // The flag still tells the state before this call. A fresh win plays the sequence; a
        // loaded one, flagged by FinishLoad, only marks the actions as done, unless AutoSolved
        // asks for the sequence anyway.
        if (!b_PuzzleSolved || CanvasD_Jx::AutoSolved()) {
            if (throughStarter)
                sequence->F_PuzzleSolved();
            else
                sequence->StartCoroutine(sequence->I_PuzzleSolved());
        } else {
            sequence->b_actionsWhenPuzzleIsSolved = true;
        }
    }
    if (conditionsToAccessThePuzzle_Jx* access = _conditionsToAccessThePuzzle.Get())
        access->changeSpriteAndLedWhenPuzzleSolved();
    // Done for fresh and loaded wins alike, so the object also appears when a solved puzzle is
    // restored.
    if (sequence)
        if (engine::GameObject* shown = sequence->objectActivatedWhenPuzzleIsSolved.Get())
            shown->SetActive(true);
    // Must come after the test above, or a fresh win would look like a loaded one and skip its
    // sequence.
    b_PuzzleSolved = true;
    if (Qv_PuzzleDetector_Jx* detector = qV_PuzzleDetector.Get()) detector->b_PuzzleIsSolved = true;
}

void PuzzleTypeShared::StateButtonsStep(Qv_PuzzleMoveType_Jx* moveType,
                                        const conditionsToAccessThePuzzle_Jx& access) {
    Qv_PuzzleDetector_Jx* detector = qV_PuzzleDetector.Get();
    const bool focused = detector && detector->b_FocusActivated;
    // Once access is no longer active, a solved puzzle keeps its buttons only while the detector
    // has focus.
    if (!moveType || !access.b_PuzzleStateButtons ||
        !(access.b_PuzzleIsActivated || (b_PuzzleSolved && focused)))
        return;
    moveType->feedbackPuzzleState(_detectClick, detector, myLayer, cameraUseForFocus.Get(), b_PuzzleSolved);
    moveType->puzzleStateButtons(_detectClick, detector, myLayer, cameraUseForFocus.Get(), this,
                                 &gameObject(), b_PuzzleSolved);
}

void B::Start() {
    qV_PuzzleMoveType = GetComponent<Qv_PuzzleMoveType_Jx>();
    TakeSiblings();
    // Without a manager or its data, myLayer keeps the value it had.
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    if (manager && manager->_dataGlobal)
        myLayer = datasWindowReadyToUse_Jx::MaskOfLayer(manager->_dataGlobal->currentLayerPuzzle);
}

void B::Update() {
    conditionsToAccessThePuzzle_Jx* access = _conditionsToAccessThePuzzle.Get();
    if (!access) return;
    if (access->b_PuzzleIsActivated) {
        // The list runs before the first frame of play, and the buttons come last, so they see a
        // puzzle solved in this same frame as solved.
        RunFirstActiveFrameList();
        PuzzleBehaviour();
    }
    StateButtonsStep(qV_PuzzleMoveType.Get(), *access);
}

engine::Transform* B::Picked() {
    Qv_PuzzleMoveType_Jx* moveType = qV_PuzzleMoveType.Get();
    if (!moveType) return nullptr;
    return moveType->returnObjectSelectedObject(_detectClick, qV_PuzzleDetector.Get(), myLayer,
                                                validationButtonJoystick, cameraUseForFocus.Get());
}

int B::IndexFromName(const engine::Transform* t, const char* what) {
    int n = -1;
    // "3" gives 3, while "Tile3" and "-2" are logged and give -1. A literal -1 is returned because
    // n may hold a partly parsed number.
    if (!t || !ParseInt(t->gameObject().Name(), n) || n < 0) {
        Log::ErrorF("{} '{}': the {} is not named by its index", kind, gameObject().Name(), what);
        return -1;
    }
    return n;
}

void B::SolvedStep(bool throughStarter) {
    StartSolvedSequence(throughStarter);
    // Comes after the sequence has started and the solved flags are set.
    if (Qv_PuzzleMoveType_Jx* moveType = qV_PuzzleMoveType.Get()) moveType->Qv_InitAfterAPuzzleSolved();
}

void B::FinishLoad(const std::vector<std::string>& parts, bool throughStarter) {
    if (!parts.empty() && parts[0] == "T") {
        // Set before SolvedStep so that the win counts as an old one and its sequence is not
        // replayed.
        b_PuzzleSolved = true;
        SolvedStep(throughStarter);
    } else if (conditionsToAccessThePuzzle_Jx* access = _conditionsToAccessThePuzzle.Get()) {
        access->checkAccessAllowed();
    }
}

void B::puzzleStateButtons() {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    Qv_PuzzleDetector_Jx* detector = qV_PuzzleDetector.Get();
    if (!manager || !detector) return;
    // In focus the click is tested through the puzzle's own camera, otherwise through the
    // manager's main camera.
    engine::Camera* camera =
        detector->b_FocusActivated ? cameraUseForFocus.Get() : manager->returnMainCamera();
    engine::Transform* clicked =
        _detectClick.Dec_F_detectPuzzleClick(myLayer, manager, validationButtonJoystick, camera);
    if (!clicked) return;
    const std::string& name = clicked->gameObject().Name();
    // A solved puzzle ignores its reset button, which keeps the winning board in place.
    if (name == "btnPuzzleReset" && !b_PuzzleSolved) {
        F_ResetPuzzle();
    } else if (name == "ExitPuzzle") {
        if (detector->b_FocusActivated) {
            Log::Info("Exit Puzzle");
            detector->Qv_DeactivatePuzzle();
        } else {
            Log::Info("Focus is not activate so you can delete the Object ExitPuzzle inside the puzzle.");
        }
    } else if (name == "Clue") {
        Log::Info("Display Clue");
    }
}
