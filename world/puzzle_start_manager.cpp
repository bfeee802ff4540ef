/*
 * Passes a scene object's calls on to the puzzle detector and the ads manager. Start fetches the
 * main camera that TrySolve later hands to the detector; ShowAd is independent of both.
 */
#include "world/puzzle_start_manager.h"

#include "engine/core/reflect.h"
#include "engine/render/camera.h"
#include "flow/ads_manager.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"

VREX_REFLECT(PuzzleStartManager) {
    t.Base<engine::Behaviour>();
    t.Field("LockName", &PuzzleStartManager::LockName);
    t.Field("currentPuzzle", &PuzzleStartManager::currentPuzzle);
    t.Field("objMainCamera", &PuzzleStartManager::objMainCamera);
    t.Method("TrySolve", &PuzzleStartManager::TrySolve);
    t.Method("ShowAd", &PuzzleStartManager::ShowAd);
}

void PuzzleStartManager::Start() {
    // Without a global puzzle manager, the camera assigned in the scene is kept.
    if (Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get())
        objMainCamera = manager->returnMainCamera();
}

void PuzzleStartManager::TrySolve() {
    Qv_PuzzleDetector_Jx* detector = currentPuzzle.Get();
    if (!detector) {
        engine::Log::Error("PuzzleStartManager '" + gameObject().Name() + "': currentPuzzle is not set");
        return;
    }
    // The camera is the one found at Start; a later change of main camera is not picked up here.
    detector->Qv_ActivatePuzzle(objMainCamera.Get());
}

void PuzzleStartManager::ShowAd() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAds(false);
}
