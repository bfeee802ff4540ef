#pragma once
// The puzzle kit's tests look through a view of their own: the house's camera looks elsewhere.
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"

// A player view named as the kit's main camera, with the puzzle ray on it, so that the ray
// follows the view and entering a puzzle turns the view off.
inline engine::GameObject* MakePuzzleView(engine::Runtime& rt) {
    engine::GameObject* view = rt.CreateObject("PlayerView");
    auto* camera = view->AddComponent<engine::Camera>();
    if (engine::GameObject* ray = rt.Find("puzzleRaycast", true)) {
        ray->transform().SetParent(&view->transform());
        ray->transform().SetLocalPosition({0, 0, 0});
        ray->transform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    }
    if (auto* manager = Qv_GlobalPuzzleManager_Jx::instance.Get()) manager->qv_MainCamera = camera;
    return view;
}
