#pragma once
// The rotating-rings puzzle: every click turns a ring one step, and the rings linked to it; the
// puzzle is solved when every ring stands at its solution position.

#include "puzzles/types/puzzle_type_common.h"

class cylinderPuzzle_Jx : public PuzzleTypeCommon {
public:
    struct LinkCylinder {
        std::vector<int> _CylinderList;
    };

    int puzzleType = 1;
    int HowManyCylinderPosition = 2;
    std::vector<int> CylinderPositionList;
    std::vector<int> CylinderSolutionList;
    std::vector<int> inGameCylinderPositionList;
    int rotationDirection = 1;
    std::vector<LinkCylinder> linkCylinder;
    int startAngle = 50;
    int totalMovement = 100;

    std::string ReturnSaveData() override;
    void saveSystemInitSceneObject(std::string s_ObjectDatas) override;
    void F_ResetPuzzle() override;
    void PuzzleBehaviour() override;
    void puzzleSolved();
    void CheckIfPuzzleSolved();
    void moveCylinder(engine::Transform* objPIVOT, int number);
    void initCurrentPosition(const std::string& s_SaveState);

    // The positions of a record, one per start position: each one range-checked, and one that
    // can't be read is the ring's start position (its index goes to `unreadable`).
    static std::vector<int> ReadPositions(const std::string& record, const std::vector<int>& startPositions,
                                          int positions, std::vector<std::size_t>& unreadable);

private:
    int Step() const;
    void SetRingAngle(std::size_t ring, int angle);
};
