/*
 * Declares a puzzle that owns its lists under its own names and lends them to PiecePuzzleCommon
 * through the protected accessors, so the shared code can read and change them in place. The lists
 * are parallel: type, decoy and position entries belong to the pivot of the same index, while
 * pLogicList follows the holders in LogicList. The accessors return references, so a change made
 * by the win test is what ReturnSaveData later writes.
 */
#pragma once
// Logic pieces dragged onto pivots: the twin of the gears puzzle with the logic type in place
// of the gear type, no spin, a saved arrangement restored piece by piece, and a record that ends
// with two interface flags.

#include "engine/core/math.h"
#include "puzzles/types/piece_puzzle_common.h"

class Logic_Jx;

class LogicsPuzzle_Jx : public PiecePuzzleCommon {
public:
    struct idList {
        int ID = 0;
        int uniqueID = 0;
    };

    std::vector<engine::Handle<engine::GameObject>> pivotLogicList;
    std::vector<engine::Handle<engine::GameObject>> LogicList;
    // The logic type each pivot asks for; a pivot beyond the end of the list can't be satisfied by
    // a piece with a type of 0 or more.
    std::vector<int> LogicsTypeList;
    // True marks a decoy pivot, which may stay empty or wrong without holding up the solution.
    std::vector<bool> LogicsUseOrFakeList;
    // True means the piece starts at home in its holder; false, or a missing entry, fixes it on
    // the pivot of its own index.
    std::vector<bool> LogicsInitPositionWhenStart;
    // Copied into the in-game list only when that list is empty as initCurrentPosition runs.
    std::vector<int> LogicsPositionList;
    std::vector<int> inGameLogicsPositionList;
    std::vector<engine::Handle<Logic_Jx>> pLogicList;
    bool b_popUpDone = false;
    bool b_UIFeedback = true;
    int validationButtonJoystick = 4;
    // Hover latches for interaction types 1 and 2, cleared when the pointer leaves the state
    // buttons.
    bool type1Once = false;
    bool type2Once = false;
    std::vector<engine::Color> colorList{engine::Color{1, 1, 1, 1}};
    int HowManyLogics = 8;
    float popupSpeed = 3;
    std::vector<idList> feedbackIDList{idList{}};

    std::string ReturnSaveData() override;
    void saveSystemInitSceneObject(std::string s_ObjectDatas) override;
    void initCurrentPosition(const std::string& s_SaveState) override;
    void puzzleSolved() override;
    void feedbackPuzzleState();
    void puzzleStateButtons();

protected:
    std::vector<engine::Handle<engine::GameObject>>& Pivots() override { return pivotLogicList; }
    std::vector<engine::Handle<engine::GameObject>>& Holders() override { return LogicList; }
    const std::vector<engine::Handle<engine::GameObject>>& Pivots() const override { return pivotLogicList; }
    const std::vector<engine::Handle<engine::GameObject>>& Holders() const override { return LogicList; }
    std::vector<int>& PieceTypeList() override { return LogicsTypeList; }
    std::vector<bool>& DecoyList() override { return LogicsUseOrFakeList; }
    std::vector<bool>& LooseList() override { return LogicsInitPositionWhenStart; }
    std::vector<int>& InGamePositions() override { return inGameLogicsPositionList; }
    bool HolderTypes(std::size_t j, int& axis, int& type) const override;
    // Start writes this into the tag component of each piece that isn't loose.
    const char* FixedTag() const override { return "LogicsFixed"; }
    void CollectHolderTypes() override;
    int ClickJoystickButton() const override { return validationButtonJoystick; }
    void LogSelected(const engine::GameObject& piece) override;
};
