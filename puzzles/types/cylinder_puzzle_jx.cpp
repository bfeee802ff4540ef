/*
 * Turns clicks into ring positions and tests them against a solution. A pick yields a ring index,
 * moveCylinder advances that ring and its linked ones, and CheckIfPuzzleSolved compares the list.
 * The state is inGameCylinderPositionList: rotations are derived from it, saving writes it out,
 * and loading or resetting refills it. Tiles, positions, solution and links are matched by index,
 * so their lists must share one order.
 */
#include "puzzles/types/cylinder_puzzle_jx.h"

#include "puzzles/framework/canvas_d_jx.h"

using C = cylinderPuzzle_Jx;
using engine::Log;

VREX_REFLECT(cylinderPuzzle_Jx::LinkCylinder) {
    t.Field("_CylinderList", &cylinderPuzzle_Jx::LinkCylinder::_CylinderList);
}

VREX_REFLECT(cylinderPuzzle_Jx) {
    ReflectPuzzleTypeCommon(t);
    t.Field("puzzleType", &C::puzzleType);
    t.Field("HowManyCylinderPosition", &C::HowManyCylinderPosition);
    t.Field("CylinderPositionList", &C::CylinderPositionList);
    t.Field("CylinderSolutionList", &C::CylinderSolutionList);
    t.Field("inGameCylinderPositionList", &C::inGameCylinderPositionList);
    t.Field("rotationDirection", &C::rotationDirection);
    t.Field("linkCylinder", &C::linkCylinder);
    t.Field("startAngle", &C::startAngle);
    t.Field("totalMovement", &C::totalMovement);
    t.Method("puzzleSolved", &C::puzzleSolved);
    t.Method("CheckIfPuzzleSolved", &C::CheckIfPuzzleSolved);
    t.Method("initCurrentPosition", &C::initCurrentPosition);
}

void C::PuzzleBehaviour() {
    if (b_PuzzleSolved) return;
    engine::Transform* picked = Picked();
    if (!picked) return;
    for (std::size_t i = 0; i < tilesList.size(); ++i) {
        engine::GameObject* ring = tilesList[i].Get();
        // The expected hierarchy is index object, picked part, tile: the tile's parent is what was
        // clicked, and that part's parent is named with the ring number.
        if (!ring || ring->transform().Parent() != picked) continue;
        Play(a_KeyPressed, a_KeyPressedVolume);
        engine::Transform* indexObject = picked->Parent();
        int n = -1;
        if (!indexObject || !ParseInt(indexObject->gameObject().Name(), n)) {
            Log::ErrorF("Rings puzzle '{}': the part '{}' is not under an object named by its ring index",
                        gameObject().Name(), picked->gameObject().Name());
            continue;
        }
        moveCylinder(picked, n);
        // Links go one level deep: a linked ring doesn't turn its own links, so two rings naming
        // each other can't loop. A ring without a link entry turns alone.
        if (n >= 0 && static_cast<std::size_t>(n) < linkCylinder.size())
            for (int linked : linkCylinder[static_cast<std::size_t>(n)]._CylinderList)
                moveCylinder(picked, linked);
    }
    // Reached after any pick, even one that turned no ring, so auto-solve needs no valid ring.
    CheckIfPuzzleSolved();
}

int C::Step() const {
    // Integer division keeps whole degrees: 4 positions give 90, while 7 give 51, so the last of 7
    // stands at 306. A count of zero or less gives 0 instead of dividing by it.
    return HowManyCylinderPosition > 0 ? 360 / HowManyCylinderPosition : 0;
}

void C::SetRingAngle(std::size_t ring, int angle) {
    if (ring >= tilesList.size()) return;
    engine::GameObject* r = tilesList[ring].Get();
    if (!r) return;
    // The angle is absolute, not added to the current rotation, so repeated turns gather no drift.
    // A puzzleType other than 1 or 2 leaves the ring's rotation alone while its position still
    // counts.
    float a = static_cast<float>(angle * rotationDirection);
    if (puzzleType == 1)
        r->transform().SetLocalEulerAngles({-a, 0, 0});
    else if (puzzleType == 2)
        r->transform().SetLocalEulerAngles({90, 0, a});
}

void C::moveCylinder(engine::Transform*, int number) {
    // Rejecting a count below 1 here also protects the modulo below from a zero divisor.
    if (number < 0 || static_cast<std::size_t>(number) >= inGameCylinderPositionList.size() ||
        HowManyCylinderPosition < 1) {
        Log::ErrorF("Rings puzzle '{}': there is no ring {}", gameObject().Name(), number);
        return;
    }
    int& p = inGameCylinderPositionList[static_cast<std::size_t>(number)];
    // Wraps to the start: with 3 positions, 2 becomes 0.
    p = (p + 1) % HowManyCylinderPosition;
    SetRingAngle(static_cast<std::size_t>(number), p * Step());
}

void C::CheckIfPuzzleSolved() {
    bool solved = true;
    for (std::size_t i = 0; i < inGameCylinderPositionList.size(); ++i)
        if (i >= CylinderSolutionList.size() || inGameCylinderPositionList[i] != CylinderSolutionList[i]) {
            solved = false;
            break;
        }
    if (solved || CanvasD_Jx::AutoSolved()) puzzleSolved();
}

void C::puzzleSolved() {
    SolvedStep(false);
}

// Writes the solved flag, then one position per ring, each followed by an underscore;
// ReadPositions relies on this order.
std::string C::ReturnSaveData() {
    std::string record = r_TrueFalse(b_PuzzleSolved) + "_";
    for (int p : inGameCylinderPositionList)
        record += std::to_string(p) + "_";
    return record;
}

void C::saveSystemInitSceneObject(std::string s) {
    std::vector<std::string> parts = Split(s, '_');
    std::string state = "SaveDoesntExist";
    if (!s.empty()) {
        std::vector<std::size_t> unreadable;
        // The record comes from outside: a position that can't be read keeps its ring at the start.
        inGameCylinderPositionList =
            ReadPositions(s, CylinderPositionList, HowManyCylinderPosition, unreadable);
        for (std::size_t i : unreadable)
            Log::WarningF("Rings puzzle '{}': the record has no position for ring {}; it starts at its start",
                          gameObject().Name(), i);
        state = "SaveExist";
    }
    // Comes after the positions are read, because it rotates the rings from that list.
    initCurrentPosition(state);
    FinishLoad(parts, false);
}

std::vector<int> C::ReadPositions(const std::string& record, const std::vector<int>& startPositions,
                                  int positions, std::vector<std::size_t>& unreadable) {
    std::vector<std::string> parts = Split(record, '_');
    std::vector<int> out(startPositions.size(), 0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        int p = 0;
        // Part 0 is the solved flag, so ring i reads part i + 1. With 4 positions and starts of 0,
        // "T_3_9_1_" gives 3, 0, 1 and reports ring 1.
        if (i + 1 < parts.size() && ParseInt(parts[i + 1], p) && p >= 0 && p < positions) {
            out[i] = p;
        } else {
            out[i] = startPositions[i];
            unreadable.push_back(i);
        }
    }
    return out;
}

// An empty state or "SaveDoesntExist" means the start positions, and "SaveExist" means the
// positions already in the list. Any other state sets the angles to 0 without changing a filled
// list.
void C::initCurrentPosition(const std::string& state) {
    if (inGameCylinderPositionList.empty()) inGameCylinderPositionList = CylinderPositionList;
    bool fromStart = state == "SaveDoesntExist" || state.empty();
    for (std::size_t i = 0; i < CylinderPositionList.size(); ++i) {
        int position = 0;
        if (fromStart)
            position = CylinderPositionList[i];
        else if (state == "SaveExist" && i < inGameCylinderPositionList.size())
            position = inGameCylinderPositionList[i];
        int angle = (fromStart || state == "SaveExist") ? Step() * position : 0;
        SetRingAngle(i, angle);
        // Writing the start back keeps the list in step with the rotation just set; a reset
        // depends on it.
        if (fromStart && i < inGameCylinderPositionList.size())
            inGameCylinderPositionList[i] = CylinderPositionList[i];
    }
}

void C::F_ResetPuzzle() {
    Play(a_Reset, a_ResetVolume);
    initCurrentPosition("");
}
