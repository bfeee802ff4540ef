#pragma once
// The sample house's puzzle kit in a small scene: the kit prefab, a player view turned round to
// the rings puzzle with the puzzle ray under it, and input posted as a player gives it.

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/testing/scene_fixture.h"
#include "framework/constants.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"
#include "puzzles/framework/qv_puzzle_raycast_jx.h"
#include "puzzles/framework/qv_scene_puzzle_manager_jx.h"
#include "puzzles/types/cylinder_puzzle_jx.h"

#include <gtest/gtest.h>

struct PuzzleKitScene {
    engine::testing::SceneFixture f{"data/demo"};
    engine::InputSystem* input = f.rt->GetSystem<engine::InputSystem>();
    engine::GameObject* view = nullptr;

    // `extra` are further scene objects as JSON; `aids` turns developer aids on.
    explicit PuzzleKitScene(bool aids = false, engine::Json extra = engine::Json::array()) {
        Constants::isPlayerInSafeZone = false;
        if (aids) {
            auto text = engine::Files::ReadAllText(engine::testing::SourcePath("data/demo/project.json"));
            engine::Json project = engine::Json::parse(text.Value());
            project["developerAids"] = true;
            f.rt->Settings().LoadJson(project, "project.json");
        }
        engine::Json objects = engine::Json::array();
        objects.push_back({{"name", "PuzzleKit"}, {"prefab", "PuzzleKit"}});
        objects.push_back({{"name", "DeveloperOverlay"}, {"prefab", "DeveloperOverlay"}});
        objects.push_back({{"name", "PlayerView"},
                           {"tag", "MainCamera"},
                           {"position", {0, 1.6, 0}},
                           {"rotation", {0, 180, 0}},
                           {"components", {{{"type", "Camera"}}}}});
        for (auto& o : extra)
            objects.push_back(o);
        f.rt->LoadSceneFromJson({{"objects", objects}}, "Puzzles", "puzzle test");
        view = f.rt->Find("PlayerView");
        engine::GameObject* ray = f.rt->Find("puzzleRaycast", true);
        ray->transform().SetParent(&view->transform());
        ray->transform().SetLocalPosition({0, 0, 0});
        ray->transform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    }

    Qv_GlobalPuzzleManager_Jx* Manager() { return Qv_GlobalPuzzleManager_Jx::instance.Get(); }
    cylinderPuzzle_Jx* Rings() { return engine::FindObjectOfType<cylinderPuzzle_Jx>(true); }
    conditionsToAccessThePuzzle_Jx* Access() {
        return engine::FindObjectOfType<conditionsToAccessThePuzzle_Jx>(true);
    }
    Qv_PuzzleDetector_Jx* Detector() { return engine::FindObjectOfType<Qv_PuzzleDetector_Jx>(true); }
    Qv_PuzzleRaycast_Jx* Ray() { return engine::FindObjectOfType<Qv_PuzzleRaycast_Jx>(true); }
    Qv_ScenePuzzleManager_Jx* Records() { return engine::FindObjectOfType<Qv_ScenePuzzleManager_Jx>(true); }
    engine::Camera* PlayerCamera() { return view->GetComponent<engine::Camera>(); }
    engine::Camera* PuzzleCamera() { return Detector()->puzzleCamera.Get(); }
    engine::GameObject* Obj(const std::string& name) { return f.rt->Find(name, true); }

    // One frame with a key pressed at its start; released in the next.
    void Tap(engine::KeyCode key) {
        input->PressKey(key);
        f.Frames(1);
        input->ReleaseKey(key);
        f.Frames(1);
    }
    // A left click where the puzzle camera shows the named part.
    void ClickOn(const std::string& name, int which = 0) {
        engine::Vector3 p = PuzzleCamera()->WorldToScreenPoint(Nth(name, which)->transform().Position());
        input->MovePointer({p.x, p.y});
        Tap(engine::KeyCode::Mouse0);
    }
    void TouchOn(const std::string& name, int which = 0) {
        engine::Vector3 p = PuzzleCamera()->WorldToScreenPoint(Nth(name, which)->transform().Position());
        input->BeginTouch(0, {p.x, p.y});
        f.Frames(1);
        input->EndTouch(0, {p.x, p.y});
        f.Frames(1);
    }
    // The n-th object of that name in hierarchy order.
    engine::GameObject* Nth(const std::string& name, int n) {
        engine::GameObject* found = nullptr;
        int seen = 0;
        f.rt->ForEachObject(
            [&](engine::GameObject& g) {
                if (!found && g.Name() == name && seen++ == n) found = &g;
            },
            true);
        return found;
    }
    // Enters the rings puzzle with the validation key, and waits out the cursor routines.
    void Enter() {
        f.Frames(2);
        Tap(engine::KeyCode::Mouse0);
        f.Frames(3);
    }
    std::string RecordFile() { return Records()->FilePath(); }
};
