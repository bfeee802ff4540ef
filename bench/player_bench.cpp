// One frame of the player in the sample house: the controller (with its mover and the
// footsteps it drives), the look and the body animator, walking across the ground floor.
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/testing/scene_fixture.h"
#include "player/body_animator.h"
#include "player/footsteps.h"
#include "player/mouse_look.h"
#include "player/player_controller.h"

#include <benchmark/benchmark.h>

using namespace engine;

static void PlayerFrameInTheHouse(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    testing::SceneFixture f("data/demo");
    f.rt->LoadSceneNow("GAMEPLAY");
    f.Frames(5);
    auto* pc = f.rt->FindObjectOfType<PlayerController>();
    auto* look = f.rt->FindObjectOfType<MouseLook>();
    auto* body = f.rt->FindObjectOfType<BodyAnimator>();
    if (!pc || !look || !body) {
        state.SkipWithError("the sample house has no player");
        return;
    }
    // A clear strip of the ground floor beside the rooms.
    const Vector3 start(6, 1.01f, -8);
    pc->transform().SetPosition(start);
    InputSystem::Current()->PressKey(KeyCode::W);
    InputSystem::Current()->SetVirtualAxis("Mouse X", 0.01f);
    f.Seconds(1.0f); // walking at full speed, the axes settled
    for (auto _ : state) {
        pc->Update();
        look->Update();
        body->Update();
        body->LateUpdate();
        pc->LateUpdate();
        if (pc->transform().Position().z > 35) pc->transform().SetPosition(start);
    }
    InputSystem::Current()->ReleaseKey(KeyCode::W);
}
BENCHMARK(PlayerFrameInTheHouse)->Unit(benchmark::kMicrosecond);

// The whole frame of the play scene, for scale: every system and component, the player walking.
static void PlayScenesWholeFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    testing::SceneFixture f("data/demo");
    f.rt->LoadSceneNow("GAMEPLAY");
    f.Frames(5);
    auto* pc = f.rt->FindObjectOfType<PlayerController>();
    if (!pc) {
        state.SkipWithError("the sample house has no player");
        return;
    }
    const Vector3 start(6, 1.01f, -8);
    pc->transform().SetPosition(start);
    InputSystem::Current()->PressKey(KeyCode::W);
    f.Seconds(1.0f);
    for (auto _ : state) {
        f.Frames(1);
        if (pc->transform().Position().z > 35) pc->transform().SetPosition(start);
    }
}
BENCHMARK(PlayScenesWholeFrame)->Unit(benchmark::kMicrosecond);
