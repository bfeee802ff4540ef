#pragma once
// A scene of the sample game played from a scripted input, as the runner plays it. The parts
// every scenario shares live here; each test's own run adds what it records and looks at.
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/input/timeline.h"
#include "engine/storage/files.h"
#include "engine/testing/scene_fixture.h"
#include "framework/scene_tool.h"
#include "player/player_controller.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

struct ScenarioRun {
    engine::testing::SceneFixture f{"data/demo"};
    // Found by StartWithPlayer.
    PlayerController* pc = nullptr;

    // The timeline `script` played into the runtime's input; `name` is what its errors name.
    void AddInput(const std::string& script, const std::string& name) {
        auto* input = f.rt->GetSystem<engine::InputSystem>();
        ASSERT_NE(input, nullptr);
        input->AddSource(
            std::make_unique<engine::InputTimelineSource>(engine::InputTimeline::Parse(script, name)));
    }
    // A timeline of data/demo/input.
    void AddInputFile(const std::string& inputFile) {
        auto text = engine::Files::ReadAllText(engine::testing::SourcePath("data/demo/input/" + inputFile));
        ASSERT_TRUE(text) << inputFile;
        AddInput(text.Value(), inputFile);
    }
    // A load left behind by an earlier run would be waited on as if it were this run's.
    void LoadScene(const std::string& scene) {
        Brackwell::Scene::SceneTool::async.reset();
        ASSERT_NE(f.rt->LoadSceneNow(scene), nullptr) << scene;
    }
    // `scene` with the timeline `inputFile` of data/demo/input (none when empty).
    void Start(const std::string& scene, const std::string& inputFile) {
        if (!inputFile.empty()) {
            AddInputFile(inputFile);
            if (::testing::Test::HasFatalFailure()) return;
        }
        LoadScene(scene);
    }
    // Start, then the first frame, by which the player is there.
    void StartWithPlayer(const std::string& scene, const std::string& inputFile) {
        Start(scene, inputFile);
        if (::testing::Test::HasFatalFailure()) return;
        NextFrame();
        pc = Player();
        ASSERT_NE(pc, nullptr);
    }
    PlayerController* Player() const { return f.rt->FindObjectOfType<PlayerController>(); }
    float Now() const { return static_cast<float>(f.rt->unscaledTime); }

    // One frame. A frame during the loader's background read gives the read the frame's length
    // in wall-clock time, so that it ends in the game time a player would wait for it.
    void NextFrame() {
        f.Frames(1);
        Brackwell::Scene::SceneTool::GiveTheReadAMoment(f.step);
    }
    // `seconds` of frames; `each` looks at the scene after every one, told the frame's number.
    // A fatal failure in `each` ends the run.
    void PlayFor(float seconds, const std::function<void(int frame)>& each = {}) {
        const int count = static_cast<int>(seconds / f.step + 0.5f);
        for (int i = 0; i < count; ++i) {
            NextFrame();
            if (!each) continue;
            each(i);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // Frames up to `time` seconds of unscaled time; `each` as for PlayFor.
    void PlayUntil(float time, const std::function<void()>& each = {}) {
        while (f.rt->unscaledTime < time - 1e-4f) {
            NextFrame();
            if (!each) continue;
            each();
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // Where the player is, every tenth frame, while the environment variable `variable` is set.
    void TracePlayer(const char* variable) const {
        if (!pc || !std::getenv(variable) || f.rt->frameCount % 10 != 0) return;
        const engine::Vector3 p = pc->transform().Position();
        std::printf("%6.2f pos %6.2f %6.2f %6.2f\n", Now(), p.x, p.y, p.z);
    }
};
