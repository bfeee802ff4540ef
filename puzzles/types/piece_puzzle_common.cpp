/*
 * Runs a puzzle of pieces dragged onto pivots, with the derived type supplying the lists and piece
 * types. Start collects the components and locks the fixed pieces; Update then moves the dragged
 * piece before PuzzleBehaviour handles clicks and tests for a win, so the test sees the current
 * frame's positions. Where the pieces stand is the real state: the in-game position list is
 * rebuilt from it by each win test and serves to tell an earlier occupant from a newcomer. Solving
 * in play and loading a solved record both end in puzzleSolved.
 */
#include "puzzles/types/piece_puzzle_common.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "puzzles/framework/actions_when_puzzle_is_solved_jx.h"
#include "puzzles/framework/canvas_d_jx.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"
#include "puzzles/framework/datas_window_ready_to_use_jx.h"
#include "puzzles/framework/qv_check_tag_jx.h"
#include "puzzles/framework/qv_drag_and_drop_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"
#include "puzzles/framework/qv_puzzle_move_type_gear_logic_jx.h"
#include "puzzles/types/gear_logic_check_collision_jx.h"
#include "puzzles/types/puzzle_type_common.h"

#include <glm/gtx/norm.hpp>

using engine::GameObject;
using engine::Log;
using B = PiecePuzzleCommon;

// An index past the last holder also gives null, so callers may loop over the pivots even when
// there are fewer holders.
GameObject* B::Piece(std::size_t j) const {
    const auto& holders = Holders();
    GameObject* holder = j < holders.size() ? holders[j].Get() : nullptr;
    if (!holder || holder->transform().ChildCount() == 0) return nullptr;
    return &holder->transform().GetChild(0)->gameObject();
}

GameObject* B::Pivot(std::size_t i) const {
    const auto& pivots = Pivots();
    return i < pivots.size() ? pivots[i].Get() : nullptr;
}

// The squared distance must be below 1e-10, a distance of 0.00001 units, so only a piece snapped
// to the pivot counts and one merely lying near it doesn't.
bool B::OnPivot(std::size_t j, std::size_t i) const {
    GameObject* piece = Piece(j);
    GameObject* pivot = Pivot(i);
    return piece && pivot &&
           glm::length2(piece->transform().Position() - pivot->transform().Position()) < 1e-10f;
}

bool B::IsLoose(std::size_t j) {
    return j < LooseList().size() && LooseList()[j];
}

bool B::Decoy(std::size_t i) {
    return i < DecoyList().size() && DecoyList()[i];
}

void B::Start() {
    dragAndDrop = GetComponent<Qv_::DragAndDrop_Jx>();
    CollectHolderTypes();
    const std::size_t n = Pivots().size();
    for (std::size_t i = 0; i < n; ++i) {
        GameObject* pivot = Pivot(i);
        engine::Transform* slot = pivot ? pivot->transform().Parent() : nullptr;
        // An entry is added for each pivot even when its component is missing, so that the index
        // in these lists stays the pivot's index.
        listOfSelectedPuzzlePosition.emplace_back(
            slot ? slot->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr);
        GameObject* piece = Piece(i);
        pGearOnTriggerList.emplace_back(piece ? piece->GetComponent<GearLogicCheckCollision_Jx>() : nullptr);
        InGamePositions().push_back(-1);
        inGameAxis.push_back(false);
        // A fixed piece is locked three ways: the piece gets the fixed tag, its slot's tag is
        // emptied and its holder becomes untagged.
        if (!IsLoose(i)) {
            if (auto* tag = piece ? piece->GetComponent<Qv_CheckTag_Jx>() : nullptr) tag->_Tag = FixedTag();
            if (auto* tag = slot ? slot->gameObject().GetComponent<Qv_CheckTag_Jx>() : nullptr)
                tag->_Tag.clear();
            if (i < Holders().size())
                if (GameObject* holder = Holders()[i].Get()) holder->SetTag("Untagged");
        }
    }
    // Needs the drag-and-drop handle fetched at the top of Start; without it the call returns at
    // once.
    InitListOfHandsInDragAndDropScript();
    qV_PuzzleMoveTypeGearLogic = GetComponent<Qv_PuzzleMoveTypeGearLogic_Jx>();
    TakeSiblings();
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    if (datasWindowReadyToUse_Jx* data = manager ? manager->_dataGlobal.Get() : nullptr)
        myLayer = datasWindowReadyToUse_Jx::MaskOfLayer(data->currentLayerPuzzle) |
                  datasWindowReadyToUse_Jx::MaskOfLayer(data->currentLayerPuzzleDragAndDrop);
}

// Slots are the parents of the pivots. Missing slots and pieces are left out, so an index in the
// lists handed over need not match the pivot or holder index.
void B::InitListOfHandsInDragAndDropScript() {
    Qv_::DragAndDrop_Jx* dd = dragAndDrop.Get();
    if (!dd) return;
    std::vector<GameObject*> slots, pieces;
    for (std::size_t i = 0; i < Pivots().size(); ++i)
        if (GameObject* pivot = Pivot(i); pivot && pivot->transform().Parent())
            slots.push_back(&pivot->transform().Parent()->gameObject());
    for (std::size_t j = 0; j < Holders().size(); ++j)
        if (GameObject* piece = Piece(j)) pieces.push_back(piece);
    dd->InitListOfHands(slots);
    dd->InitListOfGearsLogics(pieces);
}

void B::Update() {
    conditionsToAccessThePuzzle_Jx* access = _conditionsToAccessThePuzzle.Get();
    if (!access) return;
    Qv_PuzzleDetector_Jx* detector = qV_PuzzleDetector.Get();
    const bool focused = detector && detector->b_FocusActivated;
    if (access->b_PuzzleIsActivated) {
        RunFirstActiveFrameList();
        Qv_::DragAndDrop_Jx* dd = dragAndDrop.Get();
        // Dragging stops as soon as the puzzle is solved, which keeps the finished arrangement in
        // place.
        if (dd && !listOfSelectedPuzzlePosition.empty() && !b_PuzzleSolved) {
            Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
            engine::Camera* camera =
                focused ? cameraUseForFocus.Get() : (manager ? manager->returnMainCamera() : nullptr);
            dd->F_DragAndDrop(listOfSelectedPuzzlePosition, camera);
        }
        // Nothing here clears currentSelectedObject, so it still names the last piece after the
        // hand has let go.
        if (dd && dd->currentSelectedSceneObject) {
            currentSelectedObject = dd->currentSelectedSceneObject.Get();
            LogSelected(*currentSelectedObject.Get());
        }
        PuzzleBehaviour();
    }
    // Runs outside the activation check, so the state buttons get their step even while the puzzle
    // itself is not active.
    StateButtonsStep(qV_PuzzleMoveTypeGearLogic.Get(), *access);
}

void B::PuzzleBehaviour() {
    if (b_PuzzleSolved) return;
    if (Qv_PuzzleMoveTypeGearLogic_Jx* moveType = qV_PuzzleMoveTypeGearLogic.Get()) {
        engine::Transform* clicked = moveType->returnObjectSelectedObject(
            _detectClick, qV_PuzzleDetector.Get(), myLayer, ClickJoystickButton(), cameraUseForFocus.Get());
        const engine::Transform* parent = clicked ? clicked->Parent() : nullptr;
        // The name alone is not enough: the button must sit two levels below this puzzle, as in
        // StateButtons/btnPuzzleReset. Any other clicked object plays the key sound.
        if (clicked && clicked->gameObject().Name() == "btnPuzzleReset" && parent &&
            parent->Parent() == &transform())
            F_ResetPuzzle();
        else if (clicked)
            Play(a_KeyPressed, a_KeyPressedVolume);
    }
    Qv_::DragAndDrop_Jx* dd = dragAndDrop.Get();
    // During a drop the piece may still be on its way, and testing then would judge a position
    // that isn't final.
    if (!dd || dd->b_DeselectProcessEnded) CheckIfPuzzleSolved();
}

void B::Home(GameObject* piece, bool angles) {
    if (!piece) return;
    piece->transform().SetLocalPosition({0, 0, 0});
    if (angles) piece->transform().SetLocalEulerAngles({0, 0, 0});
}

// Piece i belongs to pivot i in this arrangement, whatever the saved positions say.
void B::PlaceAtStart(std::size_t pieces) {
    for (std::size_t i = 0; i < pieces; ++i) {
        GameObject* piece = Piece(i);
        if (!piece) continue;
        if (IsLoose(i))
            Home(piece, true);
        else
            PutOnPivot(piece, i, false);
        piece->transform().SetLocalEulerAngles({0, 0, 0});
    }
}

void B::PutOnPivot(GameObject* piece, std::size_t pivot, bool pivotRotation) {
    GameObject* p = Pivot(pivot);
    if (!piece || !p) return;
    piece->transform().SetPosition(p->transform().Position());
    // Without the pivot's rotation the piece is squared to its holder instead, since the angles
    // set are local ones.
    if (pivotRotation)
        piece->transform().SetRotation(p->transform().Rotation());
    else
        piece->transform().SetLocalEulerAngles({0, 0, 0});
}

// Works in three passes whose order matters: send home a piece displaced by a newcomer, record who
// sits where while sending home pieces of the wrong axis, then count the satisfied pivots. The
// first pass needs the positions of the previous test, so they can't be cleared beforehand.
void B::CheckIfPuzzleSolved() {
    const std::size_t n = Pivots().size();
    const std::size_t pieces = Holders().size();
    std::vector<int>& positions = InGamePositions();
    positions.resize(n, -1);
    inGameAxis.resize(n, false);
    auto axisOf = [&](std::size_t j) {
        int axis = 0, type = 0;
        return HolderTypes(j, axis, type) ? axis : -1;
    };
    // A missing requirement reads as -1, as does the axis of a piece without a type component. The
    // two match in the first passes, but the last pass also demands the component.
    auto required = [](const std::vector<int>& list, std::size_t i) {
        return i < list.size() ? list[i] : -1;
    };
    // If the list has piece 0 on pivot 1 and piece 2 now stands there with the right axis, piece 0
    // goes home. A newcomer with the wrong axis displaces nobody and is sent back by the next
    // pass.
    for (std::size_t i = 0; i < n; ++i) {
        int p = positions[i];
        if (p >= 0 && static_cast<std::size_t>(p) < pieces)
            for (std::size_t j = 0; j < pieces; ++j)
                if (static_cast<int>(j) != p && OnPivot(j, i) && axisOf(j) == required(AxisTypeList, i)) {
                    Home(Piece(static_cast<std::size_t>(p)), true);
                    break;
                }
        positions[i] = -1;
    }
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < pieces; ++j) {
            if (!OnPivot(j, i)) continue;
            if (axisOf(j) != required(AxisTypeList, i)) {
                // Only the position is reset here; the piece keeps its local angles.
                Home(Piece(j), false);
                continue;
            }
            positions[i] = static_cast<int>(j);
            if (GameObject* pivot = Pivot(i))
                Piece(j)->transform().SetRotation(pivot->transform().Rotation());
        }
    bool solved = true;
    for (std::size_t i = 0; i < n; ++i) {
        bool satisfied = false;
        for (std::size_t j = 0; j < pieces && !satisfied; ++j) {
            int axis = 0, type = 0;
            // Axis and type must both match. A piece with the right axis but the wrong type stays
            // on the pivot, yet leaves it unsatisfied.
            satisfied = OnPivot(j, i) && HolderTypes(j, axis, type) && axis == required(AxisTypeList, i) &&
                        type == required(PieceTypeList(), i);
        }
        inGameAxis[i] = satisfied;
        // A decoy's result is still stored in inGameAxis, but it can't prevent the win.
        if (!satisfied && !Decoy(i)) solved = false;
    }
    if (solved || CanvasD_Jx::AutoSolved()) puzzleSolved();
}

void B::SolvedSequenceAndState(bool throughStarter) {
    StartSolvedSequence(throughStarter);
    if (Qv_PuzzleMoveTypeGearLogic_Jx* moveType = qV_PuzzleMoveTypeGearLogic.Get())
        moveType->Qv_InitAfterAPuzzleSolved();
}

// The flag is set before puzzleSolved runs, so a loaded solution already counts as solved during
// that call. An empty list of parts counts as unsolved and leads to the access check.
void B::FinishLoad(const std::vector<std::string>& parts) {
    if (!parts.empty() && parts[0] == "T") {
        b_PuzzleSolved = true;
        puzzleSolved();
    } else if (conditionsToAccessThePuzzle_Jx* access = _conditionsToAccessThePuzzle.Get()) {
        access->checkAccessAllowed();
    }
}

// For three pivots and three pieces, positions 2, 0, -1 are accepted; 2, 2, -1 fails on the
// repeated piece and 3, 0, -1 on the range. On failure the output may be partly filled, so callers
// should use it only after true.
bool B::ReadPositions(const std::vector<std::string>& parts, std::vector<int>& out) const {
    const std::size_t n = Pivots().size();
    const int pieces = static_cast<int>(Holders().size());
    out.assign(n, -1);
    std::vector<bool> used(static_cast<std::size_t>(pieces), false);
    for (std::size_t i = 0; i < n; ++i) {
        int p = 0;
        if (i + 1 >= parts.size() || !PuzzleTypeCommon::ParseInt(parts[i + 1], p) || p < -1 || p >= pieces)
            return false;
        if (p >= 0) {
            if (used[static_cast<std::size_t>(p)]) return false;
            used[static_cast<std::size_t>(p)] = true;
        }
        out[i] = p;
    }
    return true;
}

// Only the layout goes back to the start here; b_PuzzleSolved is not changed by this method.
void B::F_ResetPuzzle() {
    Play(a_Reset, a_ResetVolume);
    initCurrentPosition("");
}
