#pragma once
// A row of levers, each swinging one position per click between its two end positions and back;
// linked levers move with it, and each lever's light glows while it stands at its solution.

#include "engine/core/math.h"
#include "puzzles/types/puzzle_type_common.h"

namespace engine {
class Renderer;
}

class LeverPuzzle_Jx : public PuzzleTypeCommon {
public:
    struct LinkLever {
        std::vector<int> _leverList;
    };
    struct idList {
        int ID = 0;
        int uniqueID = 0;
    };

    int HowManyLeverPosition = 2;
    int startAngle = 50;
    int totalMovement = 100;
    std::vector<int> LeverPositionList;
    std::vector<bool> LeverDirectionUpList;
    std::vector<int> LeverSolutionList;
    std::vector<int> inGameLeverPositionList;
    std::vector<bool> inGameLeverDirectionUpList;
    std::vector<LinkLever> linkLever;
    std::vector<engine::Handle<engine::Renderer>> lightList;
    engine::Color Emission_On{1, 1, 1, 1};
    engine::Color Emission_Off{0, 0, 0, 1};
    std::vector<bool> LeverDirectionUpSolutionList;
    std::vector<idList> feedbackIDList{idList{}};

    std::string ReturnSaveData() override;
    void saveSystemInitSceneObject(std::string s_ObjectDatas) override;
    void F_ResetPuzzle() override;
    void PuzzleBehaviour() override;
    void puzzleSolved();
    void CheckIfPuzzleSolved();
    void moveLever(engine::Transform* objPIVOT, int number);
    void initCurrentPosition(const std::string& s_SaveState);
    void checkSwitchOnLight(int number);

    // The angle of position p in whole degrees.
    int AngleOf(int p) const;

private:
    void SetLeverAngle(std::size_t lever, int position);
};
