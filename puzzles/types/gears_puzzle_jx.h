#pragma once
// Gears dragged onto pivots: each pivot asks for an axis type and a gear type (or is a decoy),
// some gears are fixed on their pivot from the start, and once every pivot that is not a decoy
// is satisfied the gears spin while the solved sequence starts.

#include "puzzles/types/piece_puzzle_common.h"

class Gear_Jx;

class GearsPuzzle_Jx : public PiecePuzzleCommon {
public:
    struct idList {
        int ID = 0;
        int uniqueID = 0;
    };

    std::vector<engine::Handle<engine::GameObject>> pivotGearList;
    std::vector<engine::Handle<engine::GameObject>> GearList;
    std::vector<int> GearsTypeList;
    std::vector<bool> AxisRotationRight;
    std::vector<bool> GearsUseOrFakeList;
    std::vector<bool> GearsInitPositionWhenStart;
    std::vector<int> GearsPositionList;
    std::vector<int> inGameGearsPositionList;
    std::vector<engine::Handle<Gear_Jx>> pGearList;
    std::vector<bool> gearAssociatedToAxisWhenGameSolvedNeedToRotate;
    int HowManyGearsPosition = 2;

    std::string ReturnSaveData() override;
    void saveSystemInitSceneObject(std::string s_ObjectDatas) override;
    void initCurrentPosition(const std::string& s_SaveState) override;
    void puzzleSolved() override;
    engine::Routine I_gearsRotations();

protected:
    std::vector<engine::Handle<engine::GameObject>>& Pivots() override { return pivotGearList; }
    std::vector<engine::Handle<engine::GameObject>>& Holders() override { return GearList; }
    const std::vector<engine::Handle<engine::GameObject>>& Pivots() const override { return pivotGearList; }
    const std::vector<engine::Handle<engine::GameObject>>& Holders() const override { return GearList; }
    std::vector<int>& PieceTypeList() override { return GearsTypeList; }
    std::vector<bool>& DecoyList() override { return GearsUseOrFakeList; }
    std::vector<bool>& LooseList() override { return GearsInitPositionWhenStart; }
    std::vector<int>& InGamePositions() override { return inGameGearsPositionList; }
    bool HolderTypes(std::size_t j, int& axis, int& type) const override;
    const char* FixedTag() const override { return "GearFixed"; }
    void CollectHolderTypes() override;
    int ClickJoystickButton() const override { return 0; }
    void LogSelected(const engine::GameObject& piece) override;

private:
    // A record's pivots, read before the scene's start arrangement is laid out by the load.
    std::vector<int> loadedPositions;
};
