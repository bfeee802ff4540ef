/*
 * Keeps the ray's state between frames and exposes the calls that start it and that enter or leave
 * a puzzle. Qv_Init fills in the manager, camera and mask; until it has found a manager, Update
 * has no effect. b_isPuzzleActivated then switches between searching and holding a puzzle, with
 * currentPuzzle carried over from one to the other.
 */
#pragma once
// The player's puzzle ray, on the object "puzzleRaycast" that follows the player's view: it finds
// a puzzle's detector and enters it with the validation key.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
}

class Qv_GlobalPuzzleManager_Jx;
class Qv_PuzzleDetector_Jx;

class Qv_PuzzleRaycast_Jx : public engine::Behaviour {
public:
    bool b_AutoInitialization = true;
    int myLayer = 0;
    float RayDistance = 10;
    bool b_PuzzleFind = false;
    bool b_isPuzzleActivated = false;
    engine::Handle<Qv_PuzzleDetector_Jx> currentPuzzle;
    engine::Handle<engine::Camera> objMainCamera;
    engine::Color reticuleInitColor{1, 1, 1, 1};
    engine::Color reticuleSelectedColor{1, 0, 0, 1};
    engine::Handle<engine::GameObject> btn_MobilePuzzle;
    engine::Handle<Qv_GlobalPuzzleManager_Jx> GlobalPuzzleManager;
    bool b_DeactivateMainCamera = true;

    void Qv_Init();
    bool Qv_DetectPuzzle();
    void Qv_ActivatePuzzle();
    void Qv_DeactivatePuzzle();
    void PreventBugWhenPlayerExitAPuzzle();
    engine::GameObject* Find_btn_MobilePuzzle();

    void Start() override;
    void Update() override;

private:
    void KeysStep(Qv_GlobalPuzzleManager_Jx& manager);
    void MobileButtonStep(Qv_GlobalPuzzleManager_Jx& manager);
    void ShowReticuleAndIcon(Qv_GlobalPuzzleManager_Jx& manager, bool icon);
    // Remembers the last object reported, not all of them: two objects without a detector seen in
    // turn, A, B, A, log three errors.
    engine::Handle<engine::GameObject> reportedWithoutDetector;
};
