/*
 * Saves and restores which gear sits on which pivot, lays out the start arrangement and turns the
 * gears once the puzzle is solved. Two lists with one entry per pivot carry the state:
 * inGameGearsPositionList holds the index of the piece there, or -1 for none, and inGameAxis holds
 * whether the pivot is satisfied. A load fills both from the record first, then
 * initCurrentPosition moves the objects to match, and FinishLoad comes last.
 */
#include "puzzles/types/gears_puzzle_jx.h"

#include "engine/core/time.h"
#include "puzzles/framework/canvas_d_jx.h"
#include "puzzles/framework/qv_drag_and_drop_jx.h"
#include "puzzles/types/gear_jx.h"
#include "puzzles/types/gear_logic_check_collision_jx.h"
#include "puzzles/types/puzzle_type_common.h"

#include <algorithm>

using engine::GameObject;
using engine::Log;
using G = GearsPuzzle_Jx;

VREX_REFLECT(GearsPuzzle_Jx::idList) {
    t.Field("ID", &GearsPuzzle_Jx::idList::ID);
    t.Field("uniqueID", &GearsPuzzle_Jx::idList::uniqueID);
}

VREX_REFLECT(GearsPuzzle_Jx) {
    ReflectPiecePuzzleCommon(t);
    t.Field("pivotGearList", &G::pivotGearList);
    t.Field("GearList", &G::GearList);
    t.Field("GearsTypeList", &G::GearsTypeList);
    t.Field("AxisRotationRight", &G::AxisRotationRight);
    t.Field("GearsUseOrFakeList", &G::GearsUseOrFakeList);
    t.Field("GearsInitPositionWhenStart", &G::GearsInitPositionWhenStart);
    t.Field("GearsPositionList", &G::GearsPositionList);
    t.Field("inGameGearsPositionList", &G::inGameGearsPositionList);
    t.Field("gearAssociatedToAxisWhenGameSolvedNeedToRotate",
            &G::gearAssociatedToAxisWhenGameSolvedNeedToRotate);
    t.Field("HowManyGearsPosition", &G::HowManyGearsPosition);
    t.Routine("I_gearsRotations", &G::I_gearsRotations);
}

void G::CollectHolderTypes() {
    CollectPieces(GearList, pGearList);
}

bool G::HolderTypes(std::size_t j, int& axis, int& type) const {
    return PieceTypes(pGearList, j, &Gear_Jx::i_GearType, axis, type);
}

void G::LogSelected(const GameObject& piece) {
    Log::Info("currentSelectedObject 2" + piece.Name());
}

// The flag is tested before the solved sequence runs, so the spin starts on the call that finds it
// still false and not again once it is set.
void G::puzzleSolved() {
    if (Qv_::DragAndDrop_Jx* dd = dragAndDrop.Get()) dd->initAllSpriteWhenPuzzleIsSolved();
    if (!b_PuzzleSolved) StartCoroutine(I_gearsRotations());
    SolvedSequenceAndState(false);
}

engine::Routine G::I_gearsRotations() {
    float timer = 0;
    gearAssociatedToAxisWhenGameSolvedNeedToRotate.clear();
    const std::size_t count = GearsPositionList.size();
    // Builds one spin entry per gear, true when it sits on a pivot that is not a decoy. With gears
    // 0 and 1 on pivots 0 and 1 and gear 2 at home, the list is true, true, false.
    for (std::size_t j = 0; j < count; ++j) {
        bool any = false;
        for (std::size_t i = 0; i < count; ++i)
            if (OnPivot(j, i) && !Decoy(i)) {
                gearAssociatedToAxisWhenGameSolvedNeedToRotate.push_back(true);
                any = true;
            }
        if (!any) gearAssociatedToAxisWhenGameSolvedNeedToRotate.push_back(false);
    }
    // The angle grows with the same frame time as the timer, 100 degrees a second for 2 s, so the
    // total is about 200 degrees at any frame rate.
    while (timer < 2) {
        float dt = engine::Time::DeltaTime();
        timer = std::min(timer + dt, 2.0f);
        for (std::size_t i = 0; i < pivotGearList.size(); ++i) {
            // A true entry turns the pivot by negative z angles; a pivot without an entry turns
            // the other way.
            float direction = i < AxisRotationRight.size() && AxisRotationRight[i] ? -1.0f : 1.0f;
            engine::Vector3 turn{0, 0, direction * dt * 100};
            if (GameObject* pivot = Pivot(i); pivot && !Decoy(i))
                pivot->transform().SetLocalRotation(pivot->transform().LocalRotation() *
                                                    engine::EulerToQuaternion(turn));
            // The spin list is read at the piece's own index, not that of the pivot it sits on.
            if (i < gearAssociatedToAxisWhenGameSolvedNeedToRotate.size() &&
                gearAssociatedToAxisWhenGameSolvedNeedToRotate[i])
                if (GameObject* piece = Piece(i))
                    piece->transform().SetLocalRotation(piece->transform().LocalRotation() *
                                                        engine::EulerToQuaternion(turn));
        }
        // Without this wait the whole turn would be over within a single frame.
        co_await engine::WaitForNextFrame();
    }
}

// The record is the solved flag, then a piece index for each pivot, then a satisfied flag for each
// pivot. Three pivots give, for example, T_0_1_-1_T_T_F_.
std::string G::ReturnSaveData() {
    std::string record = r_TrueFalse(b_PuzzleSolved) + "_";
    for (int p : inGameGearsPositionList)
        record += std::to_string(p) + "_";
    for (bool a : inGameAxis)
        record += r_TrueFalse(a) + "_";
    return record;
}

void G::saveSystemInitSceneObject(std::string s) {
    std::vector<std::string> parts = PuzzleTypeCommon::Split(s);
    const std::size_t n = inGameGearsPositionList.size();
    std::string state = "SaveDoesntExist";
    if (!s.empty()) {
        std::vector<int> positions;
        // One solved flag and two fields per pivot make 2n + 1, so three pivots need at least 7
        // parts. The positions go into a local list and are taken over only when ReadPositions
        // accepts them.
        if (parts.size() >= 2 * n + 1 && n == pivotGearList.size() && ReadPositions(parts, positions)) {
            inGameGearsPositionList = positions;
            for (std::size_t i = 0; i < n; ++i)
                inGameAxis[i] = parts[n + 1 + i] == "T";
            state = "SaveExist";
        } else {
            // A record that doesn't fit the pivots, or names a piece that isn't there or twice,
            // gives the start arrangement rather than pieces in the wrong places.
            Log::WarningF("Gears puzzle '{}': the record doesn't fit the puzzle; it starts at its start",
                          gameObject().Name());
            inGameGearsPositionList.assign(n, -1);
            // With the parts cut down to F, FinishLoad gets an unsolved record whatever the
            // rejected one claimed.
            parts = {"F"};
        }
    }
    initCurrentPosition(state);
    FinishLoad(parts);
}

// An empty state asks for the start arrangement, just like SaveDoesntExist; other texts restore
// from inGameGearsPositionList.
void G::initCurrentPosition(const std::string& state) {
    if (inGameGearsPositionList.empty()) inGameGearsPositionList = GearsPositionList;
    inGameAxis.resize(pivotGearList.size(), false);
    const bool fromStart = state == "SaveDoesntExist" || state.empty();
    if (!fromStart) {
        // Each pivot gets the piece its record names; the pieces no pivot names go home. Putting
        // piece i on pivot i because that pivot was satisfied would show other gears than were
        // saved, and a solved record never runs the win test that could mend it.
        std::vector<bool> placed(GearList.size(), false);
        for (std::size_t i = 0; i < inGameGearsPositionList.size(); ++i) {
            int p = inGameGearsPositionList[i];
            // An empty pivot holds -1 and is skipped here, as is an index with no object behind
            // it.
            if (p < 0 || static_cast<std::size_t>(p) >= GearList.size() ||
                !Piece(static_cast<std::size_t>(p)))
                continue;
            PutOnPivot(Piece(static_cast<std::size_t>(p)), i, false);
            placed[static_cast<std::size_t>(p)] = true;
        }
        // This has to wait until the pivots are done, since a later pivot may name the piece. With
        // positions 2, -1, 0, gears 2 and 0 are placed and only gear 1 goes home.
        for (std::size_t j = 0; j < GearList.size(); ++j)
            if (!placed[j]) Home(Piece(j), false);
        return;
    }
    PlaceAtStart(GearList.size());
    // A gear that is not loose starts fixed on a pivot, so the flag at its index starts true even
    // though the position list does not name it.
    for (std::size_t i = 0; i < GearList.size() && i < inGameAxis.size(); ++i)
        if (Piece(i)) inGameAxis[i] = !IsLoose(i);
}
