#pragma once
// The rotating-rings puzzle: every click turns a ring one step, and the rings linked to it; the
// puzzle is solved when every ring stands at its solution position.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "puzzles/framework/call_methods_jx.h"
#include "puzzles/framework/detect_puzzle_click_jx.h"
#include "puzzles/framework/editor_methods_list_jx.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
} // namespace engine

class actionsWhenPuzzleIsSolved_Jx;
class conditionsToAccessThePuzzle_Jx;
class Qv_PuzzleDetector_Jx;
class Qv_PuzzleMoveType_Jx;

class cylinderPuzzle_Jx : public engine::Behaviour {
public:
    struct LinkCylinder {
        std::vector<int> _CylinderList;
    };

    bool b_PuzzleSolved = false;
    MethodsListEntries methodsList;
    CallMethods_Jx callMethods;
    bool b_OnlyTheFirstTime = true;
    engine::Handle<Qv_PuzzleDetector_Jx> qV_PuzzleDetector;
    engine::Handle<engine::Camera> cameraUseForFocus;
    engine::Handle<Qv_PuzzleMoveType_Jx> qV_PuzzleMoveType;
    engine::Handle<conditionsToAccessThePuzzle_Jx> _conditionsToAccessThePuzzle;
    engine::Handle<actionsWhenPuzzleIsSolved_Jx> _actionsWhenPuzzleIsSolved;
    detectPuzzleClick_Jx _detectClick;
    int myLayer = 0;
    int validationButtonJoystick = 4;
    engine::Handle<engine::AudioSource> a_Source;
    engine::Handle<engine::AudioClip> a_KeyPressed;
    float a_KeyPressedVolume = 1;
    engine::Handle<engine::AudioClip> a_Reset;
    float a_ResetVolume = 1;
    std::vector<engine::Handle<engine::GameObject>> tilesList;

    int puzzleType = 1;
    int HowManyCylinderPosition = 2;
    std::vector<int> CylinderPositionList;
    std::vector<int> CylinderSolutionList;
    std::vector<int> inGameCylinderPositionList;
    int rotationDirection = 1;
    std::vector<LinkCylinder> linkCylinder;
    int startAngle = 50;
    int totalMovement = 100;

    std::string ReturnSaveData();
    void saveSystemInitSceneObject(std::string s_ObjectDatas);
    void F_ResetPuzzle();
    void puzzleSolved();
    void CheckIfPuzzleSolved();
    void PuzzleBehaviour();
    std::string r_TrueFalse(bool value) const { return value ? "T" : "F"; }
    void puzzleStateButtons();
    void moveCylinder(engine::Transform* objPIVOT, int number);
    void initCurrentPosition(const std::string& s_SaveState);

    // The positions of a record, one per start position: each one range-checked, and one that
    // can't be read is the ring's start position (its index goes to `unreadable`).
    static std::vector<int> ReadPositions(const std::string& record, const std::vector<int>& startPositions,
                                          int positions, std::vector<std::size_t>& unreadable);

    void Start() override;
    void Update() override;

private:
    int Step() const;
    void SetRingAngle(std::size_t ring, int angle);
    void Play(const engine::Handle<engine::AudioClip>& clip, float volume);
    bool firstActiveFrameDone = false;
};
