/*
 * Fills in the logic-piece side of a puzzle whose frame loop and win test come from
 * PiecePuzzleCommon. Loading runs from saveSystemInitSceneObject through initCurrentPosition,
 * which places the pieces, to FinishLoad, which either replays the solved state or checks access.
 * The in-game position list, one piece index or -1 for each pivot, ties together the save record,
 * the restored layout and the shared win test. Hovering and clicking the state buttons are handled
 * apart from the pieces, by feedbackPuzzleState and puzzleStateButtons.
 */
#include "puzzles/types/logics_puzzle_jx.h"

#include "engine/render/camera.h"
#include "puzzles/framework/qv_drag_and_drop_jx.h"
#include "puzzles/framework/qv_drag_and_drop_parent_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"
#include "puzzles/framework/qv_puzzle_move_type_gear_logic_jx.h"
#include "puzzles/framework/qv_reticule_jx.h"
#include "puzzles/types/logic_jx.h"
#include "puzzles/types/puzzle_type_common.h"

#include "engine/ui/image.h"

using engine::GameObject;
using engine::Log;
using L = LogicsPuzzle_Jx;

VREX_REFLECT(LogicsPuzzle_Jx::idList) {
    t.Field("ID", &LogicsPuzzle_Jx::idList::ID);
    t.Field("uniqueID", &LogicsPuzzle_Jx::idList::uniqueID);
}

// pLogicList and the two hover latches are not registered: the first is rebuilt from the holders
// by CollectHolderTypes, and the latches only matter while the puzzle runs.
VREX_REFLECT(LogicsPuzzle_Jx) {
    ReflectPiecePuzzleCommon(t);
    t.Field("pivotLogicList", &L::pivotLogicList);
    t.Field("LogicList", &L::LogicList);
    t.Field("LogicsTypeList", &L::LogicsTypeList);
    t.Field("LogicsUseOrFakeList", &L::LogicsUseOrFakeList);
    t.Field("LogicsInitPositionWhenStart", &L::LogicsInitPositionWhenStart);
    t.Field("LogicsPositionList", &L::LogicsPositionList);
    t.Field("inGameLogicsPositionList", &L::inGameLogicsPositionList);
    t.Field("b_popUpDone", &L::b_popUpDone);
    t.Field("b_UIFeedback", &L::b_UIFeedback);
    t.Field("validationButtonJoystick", &L::validationButtonJoystick);
    t.Field("colorList", &L::colorList);
    t.Field("HowManyLogics", &L::HowManyLogics);
    t.Field("popupSpeed", &L::popupSpeed);
    t.Field("feedbackIDList", &L::feedbackIDList);
    t.Method("feedbackPuzzleState", &L::feedbackPuzzleState);
    t.Method("puzzleStateButtons", &L::puzzleStateButtons);
}

// A holder without a Logic_Jx still gets a null entry, which keeps index j the same in LogicList
// and pLogicList.
void L::CollectHolderTypes() {
    CollectPieces(LogicList, pLogicList);
}

bool L::HolderTypes(std::size_t j, int& axis, int& type) const {
    return PieceTypes(pLogicList, j, &Logic_Jx::i_LogicType, axis, type);
}

void L::LogSelected(const GameObject& piece) {
    Log::Info("currentSelectedObject " + piece.Name());
}

void L::puzzleSolved() {
    if (Qv_::DragAndDrop_Jx* dd = dragAndDrop.Get()) dd->initAllSpriteWhenPuzzleIsSolved();
    SolvedSequenceAndState(true);
}

// With piece 2 on pivot 0, piece 0 on pivot 1, nothing on pivot 2, the puzzle unsolved and both
// flags at their defaults, the record reads F_2_0_-1_F_T_. The loader relies on this order.
std::string L::ReturnSaveData() {
    std::string record = r_TrueFalse(b_PuzzleSolved) + "_";
    for (int p : inGameLogicsPositionList)
        record += std::to_string(p) + "_";
    return record + r_TrueFalse(b_popUpDone) + "_" + r_TrueFalse(b_UIFeedback) + "_";
}

void L::saveSystemInitSceneObject(std::string s) {
    std::vector<std::string> parts = PuzzleTypeCommon::Split(s);
    const std::size_t n = inGameLogicsPositionList.size();
    if (s.empty()) {
        initCurrentPosition("SaveDoesntExist");
    } else {
        std::vector<int> positions;
        // A record for three pivots needs six parts: the solved flag, three positions at 1 to 3,
        // and the two flags at 4 and 5. Positions are read into a local list first, so a rejected
        // record never leaves the in-game list half overwritten.
        if (parts.size() >= n + 3 && n == pivotLogicList.size() && ReadPositions(parts, positions)) {
            inGameLogicsPositionList = positions;
            b_popUpDone = parts[n + 1] == "T";
            b_UIFeedback = parts[n + 2] == "T";
            initCurrentPosition("SaveExist");
        } else {
            Log::WarningF(
                "Logic-pieces puzzle '{}': the record doesn't fit the puzzle; it starts at its start",
                gameObject().Name());
            // Replacing the parts keeps FinishLoad from taking a rejected record that begins with
            // T as a solved puzzle.
            parts = {"F"};
            inGameLogicsPositionList.assign(n, -1);
            initCurrentPosition("SaveDoesntExist");
        }
    }
    FinishLoad(parts);
}

void L::initCurrentPosition(const std::string& state) {
    if (inGameLogicsPositionList.empty()) inGameLogicsPositionList = LogicsPositionList;
    // A reset passes an empty string and takes this branch as well, so it gives the same layout as
    // a puzzle without a record.
    if (state == "SaveDoesntExist" || state.empty()) {
        PlaceAtStart(LogicList.size());
        return;
    }
    // The list is indexed by pivot, so each piece has to search it for its own index. A piece
    // found on no pivot goes home only if it is loose; a fixed one is left where it stands.
    for (std::size_t i = 0; i < LogicList.size(); ++i) {
        GameObject* piece = Piece(i);
        if (!piece) continue;
        bool found = false;
        for (std::size_t k = 0; k < LogicList.size() && k < inGameLogicsPositionList.size(); ++k)
            if (inGameLogicsPositionList[k] == static_cast<int>(i)) {
                PutOnPivot(piece, k, true);
                found = true;
                break;
            }
        if (!found && IsLoose(i)) Home(piece, true);
    }
}

// Tells the hand or the reticule that the pointer is over a state button. For interaction types 1
// and 2 a latch makes the callback run once per hover instead of at each call, while type 3 relies
// on the reticule's own b_CanGrab.
void L::feedbackPuzzleState() {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    Qv_PuzzleDetector_Jx* detector = qV_PuzzleDetector.Get();
    if (!manager || !detector) return;
    engine::Camera* camera =
        detector->b_FocusActivated ? cameraUseForFocus.Get() : manager->returnMainCamera();
    engine::Transform* hovered = _detectClick.DetectPuzzleStateObject(myLayer, manager, 0, camera);
    const std::string name = hovered ? hovered->gameObject().Name() : std::string();
    Qv_DragAndDropParent_Jx* hand = manager->qV_DragAndDropParent.Get();
    if (name == "btnPuzzleReset" || name == "ExitPuzzle" || name == "Clue") {
        const int type = detector->puzlleIntearctionType;
        if (type == 1 && hand && !type1Once) {
            hand->callMethods.Call_A_Method(hand->methodsListCanGrabLogicOrGearModeRaycast);
            type1Once = true;
        } else if (type == 2 && hand && !type2Once) {
            hand->callMethods.Call_A_Method(hand->methodsListCanGrabLogicOrGear);
            type2Once = true;
        } else if (type == 3 && manager->b_DesktopInputs) {
            engine::Image* image = manager->FindReticule();
            if (auto* r = image ? image->GetComponent<Qv_Reticule_Jx>() : nullptr; r && !r->b_CanGrab)
                r->callMethodsListCanGrabReticule();
        }
        return;
    }
    // Leaving the buttons arms both latches again, so the next hover calls back once more.
    type1Once = type2Once = false;
}

void L::puzzleStateButtons() {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    Qv_PuzzleDetector_Jx* detector = qV_PuzzleDetector.Get();
    if (!manager || !detector) return;
    engine::Camera* camera =
        detector->b_FocusActivated ? cameraUseForFocus.Get() : manager->returnMainCamera();
    engine::Transform* clicked = _detectClick.Dec_F_detectPuzzleClick(myLayer, manager, 0, camera);
    if (!clicked) return;
    const std::string& name = clicked->gameObject().Name();
    // Reset does nothing once the puzzle is solved, so a finished arrangement can't be taken apart
    // by this button; the exit and the clue stay available.
    if (name == "btnPuzzleReset" && !b_PuzzleSolved) {
        F_ResetPuzzle();
        Log::Info("Reset");
    } else if (name == "ExitPuzzle") {
        // There is a focus to leave only while the detector has one active; otherwise the click
        // just logs a hint.
        if (!detector->b_FocusActivated) {
            Log::Info("Focus is not activate so you can delete the Object ExitPuzzle inside the puzzle.");
            return;
        }
        Log::Info("Exit Puzzle");
        detector->StartCoroutine(detector->WaitAFewSeconds());
    } else if (name == "Clue") {
        Log::Info("Display Clue");
        manager->Qv_DisplayClue(&transform());
    }
}
