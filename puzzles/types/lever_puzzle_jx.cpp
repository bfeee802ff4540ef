/*
 * Turns clicks on levers into steps along a range of positions and solves the puzzle when the
 * levers stand at their solution. PuzzleBehaviour sends the picked lever and those linked to it
 * through moveLever, which updates the position and direction lists, then the lever's angle and
 * light; CheckIfPuzzleSolved compares the positions afterwards. The two lists are the state, and
 * the scene objects follow them. A load therefore fills the lists before initCurrentPosition poses
 * the levers.
 */
#include "puzzles/types/lever_puzzle_jx.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "puzzles/framework/canvas_d_jx.h"

using engine::Log;
using L = LeverPuzzle_Jx;

VREX_REFLECT(LeverPuzzle_Jx::LinkLever) {
    t.Field("_leverList", &LeverPuzzle_Jx::LinkLever::_leverList);
}
VREX_REFLECT(LeverPuzzle_Jx::idList) {
    t.Field("ID", &LeverPuzzle_Jx::idList::ID);
    t.Field("uniqueID", &LeverPuzzle_Jx::idList::uniqueID);
}

VREX_REFLECT(LeverPuzzle_Jx) {
    ReflectPuzzleTypeCommon(t);
    t.Field("HowManyLeverPosition", &L::HowManyLeverPosition);
    t.Field("startAngle", &L::startAngle);
    t.Field("totalMovement", &L::totalMovement);
    t.Field("LeverPositionList", &L::LeverPositionList);
    t.Field("LeverDirectionUpList", &L::LeverDirectionUpList);
    t.Field("LeverSolutionList", &L::LeverSolutionList);
    t.Field("inGameLeverPositionList", &L::inGameLeverPositionList);
    t.Field("inGameLeverDirectionUpList", &L::inGameLeverDirectionUpList);
    t.Field("linkLever", &L::linkLever);
    t.Field("lightList", &L::lightList);
    t.Field("Emission_On", &L::Emission_On);
    t.Field("Emission_Off", &L::Emission_Off);
    t.Field("LeverDirectionUpSolutionList", &L::LeverDirectionUpSolutionList);
    t.Field("feedbackIDList", &L::feedbackIDList);
    t.Method("puzzleSolved", &L::puzzleSolved);
    t.Method("CheckIfPuzzleSolved", &L::CheckIfPuzzleSolved);
    t.Method("initCurrentPosition", &L::initCurrentPosition);
    t.Method("checkSwitchOnLight", &L::checkSwitchOnLight);
}

// The division is between integers and drops a remainder. With startAngle 45, totalMovement 90 and
// 4 positions the step is 30, so position 2 gives 45 - 60 = -15. A single position would divide by
// zero, hence the step of 0.
int L::AngleOf(int p) const {
    int step = HowManyLeverPosition > 1 ? totalMovement / (HowManyLeverPosition - 1) : 0;
    return startAngle - step * p;
}

void L::SetLeverAngle(std::size_t lever, int position) {
    if (lever >= tilesList.size()) return;
    if (engine::GameObject* l = tilesList[lever].Get())
        l->transform().SetLocalEulerAngles({static_cast<float>(AngleOf(position)), 0, 0});
}

void L::PuzzleBehaviour() {
    if (b_PuzzleSolved) return;
    engine::Transform* picked = Picked();
    if (!picked) return;
    for (auto& tile : tilesList) {
        engine::GameObject* lever = tile.Get();
        if (!lever || &lever->transform() != picked) continue;
        Play(a_KeyPressed, a_KeyPressedVolume);
        // The lever's number is read from its holder's name, not from its place in tilesList; a
        // negative result means no lever moves.
        int n = IndexFromName(picked->Parent(), "lever's holder");
        if (n < 0) continue;
        moveLever(picked, n);
        // Linked levers move one step each, and their own links are not followed, so two levers
        // may name each other without an endless chain.
        if (static_cast<std::size_t>(n) < linkLever.size())
            for (int linked : linkLever[static_cast<std::size_t>(n)]._leverList)
                moveLever(picked, linked);
    }
    // Runs after the linked levers have moved, so a solution passed through halfway does not
    // count.
    CheckIfPuzzleSolved();
}

// Moves one lever a step; up means towards position 0. The stored direction is the one for the
// next step: with 4 positions, a lever going down from 2 reaches 3 and is turned to up, so the
// next click takes it back to 2.
void L::moveLever(engine::Transform*, int number) {
    if (number < 0 || static_cast<std::size_t>(number) >= inGameLeverPositionList.size() ||
        static_cast<std::size_t>(number) >= inGameLeverDirectionUpList.size()) {
        Log::ErrorF("Lever puzzle '{}': there is no lever {}", gameObject().Name(), number);
        return;
    }
    const std::size_t n = static_cast<std::size_t>(number);
    int p = inGameLeverPositionList[n];
    bool up = inGameLeverDirectionUpList[n];
    const int last = HowManyLeverPosition - 1;
    // With a single position there is nowhere to go, but the angle and the light are still
    // refreshed below.
    if (last > 0) {
        // A lever at an end that points outwards turns round first, so it never leaves its range.
        if (up && p <= 0) up = false;
        if (!up && p >= last) up = true;
        p += up ? -1 : 1;
        if (up && p == 0) up = false;
        if (!up && p == last) up = true;
    }
    inGameLeverPositionList[n] = p;
    inGameLeverDirectionUpList[n] = up;
    SetLeverAngle(n, p);
    checkSwitchOnLight(number);
}

void L::checkSwitchOnLight(int number) {
    if (number < 0 || static_cast<std::size_t>(number) >= lightList.size()) return;
    engine::Renderer* light = lightList[static_cast<std::size_t>(number)].Get();
    if (!light) return;
    const std::size_t n = static_cast<std::size_t>(number);
    // A lever without an entry in the solution list counts as not at its solution, so its light
    // stays off.
    bool atSolution = n < inGameLeverPositionList.size() && n < LeverSolutionList.size() &&
                      inGameLeverPositionList[n] == LeverSolutionList[n];
    if (engine::Material* m = light->GetMaterial())
        m->SetColor("_EmissionColor", atSolution ? Emission_On : Emission_Off);
}

// Only positions are compared, not directions, and a lever without a solution entry keeps the
// puzzle unsolved unless auto-solve is on.
void L::CheckIfPuzzleSolved() {
    bool solved = true;
    for (std::size_t i = 0; i < inGameLeverPositionList.size(); ++i)
        if (i >= LeverSolutionList.size() || inGameLeverPositionList[i] != LeverSolutionList[i])
            solved = false;
    if (solved || CanvasD_Jx::AutoSolved()) puzzleSolved();
}

void L::puzzleSolved() {
    SolvedStep(false);
}

// Each lever adds two fields after the solved flag, its position and its direction. Levers at 2
// going up and at 0 going down give F_2_T_0_F_.
std::string L::ReturnSaveData() {
    std::string record = r_TrueFalse(b_PuzzleSolved) + "_";
    for (std::size_t i = 0; i < inGameLeverPositionList.size(); ++i) {
        record += std::to_string(inGameLeverPositionList[i]) + "_";
        bool up = i < inGameLeverDirectionUpList.size() && inGameLeverDirectionUpList[i];
        record += r_TrueFalse(up) + "_";
    }
    return record;
}

void L::saveSystemInitSceneObject(std::string s) {
    std::vector<std::string> parts = Split(s);
    std::string state = "SaveDoesntExist";
    if (!s.empty()) {
        if (inGameLeverPositionList.empty() || inGameLeverDirectionUpList.empty()) {
            inGameLeverPositionList.assign(LeverPositionList.size(), 0);
            inGameLeverDirectionUpList.assign(LeverPositionList.size(), true);
        }
        // The scene's list decides how many levers there are, not the record, so the loop below
        // can index both lists freely.
        inGameLeverPositionList.resize(LeverPositionList.size(), 0);
        inGameLeverDirectionUpList.resize(LeverPositionList.size(), true);
        for (std::size_t i = 0; i < LeverPositionList.size(); ++i) {
            // The record is outside input: a position that can't be read, or that lies outside
            // the lever's range, leaves that lever at its start.
            int p = 0;
            // Part 0 is the solved flag, so lever i has its position at 2i + 1 and its direction
            // right after: lever 1 reads parts 3 and 4.
            const std::size_t at = 2 * i + 1;
            if (at < parts.size() && ParseInt(parts[at], p) && p >= 0 && p < HowManyLeverPosition) {
                inGameLeverPositionList[i] = p;
                // A direction that is neither F nor T leaves the one already in the list.
                if (at + 1 < parts.size() && parts[at + 1] == "F") inGameLeverDirectionUpList[i] = false;
                if (at + 1 < parts.size() && parts[at + 1] == "T") inGameLeverDirectionUpList[i] = true;
            } else {
                Log::WarningF(
                    "Lever puzzle '{}': the record has no position for lever {}; it starts at its start",
                    gameObject().Name(), i);
                inGameLeverPositionList[i] = LeverPositionList[i];
                inGameLeverDirectionUpList[i] =
                    i < LeverDirectionUpList.size() ? LeverDirectionUpList[i] : true;
            }
        }
        state = "SaveExist";
    }
    // The lists must be filled by now, because the SaveExist state takes the angles from them.
    initCurrentPosition(state);
    FinishLoad(parts, false);
}

void L::initCurrentPosition(const std::string& state) {
    if (inGameLeverPositionList.empty()) inGameLeverPositionList = LeverPositionList;
    if (inGameLeverDirectionUpList.empty()) inGameLeverDirectionUpList = LeverDirectionUpList;
    inGameLeverPositionList.resize(LeverPositionList.size(), 0);
    inGameLeverDirectionUpList.resize(LeverPositionList.size(), true);
    const bool fromStart = state == "SaveDoesntExist" || state.empty();
    for (std::size_t i = 0; i < LeverPositionList.size(); ++i) {
        // From the start, the lists are overwritten even when they hold values; that is what lets
        // a reset undo the player's moves.
        if (fromStart) {
            inGameLeverPositionList[i] = LeverPositionList[i];
            inGameLeverDirectionUpList[i] = i < LeverDirectionUpList.size() ? LeverDirectionUpList[i] : true;
        }
        if (fromStart || state == "SaveExist")
            SetLeverAngle(i, inGameLeverPositionList[i]);
        else if (engine::GameObject* l = i < tilesList.size() ? tilesList[i].Get() : nullptr)
            l->transform().SetLocalEulerAngles({0, 0, 0});
        // Refreshed after the position is final, so the lights match the levers straight after a
        // load or a reset.
        checkSwitchOnLight(static_cast<int>(i));
    }
}

void L::F_ResetPuzzle() {
    Play(a_Reset, a_ResetVolume);
    // The empty state selects the start arrangement.
    initCurrentPosition("");
}
