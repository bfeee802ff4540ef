/*
 * Starts background scene loads and decides when the loaded scene may take over. Begin creates the
 * operation with activation held back; Switch then releases it as soon as the progress reaches
 * readyPoint, while Hold just sets LoadingDone and leaves the release to AllowSceneActivation. The
 * operation is kept in one static member, so AllowSceneActivation acts on the latest load.
 */
#include "framework/scene_tool.h"

#include "engine/core/time.h"

#include <chrono>
#include <thread>
#include <utility>

namespace Brackwell::Scene {

std::shared_ptr<engine::AsyncOperation> SceneTool::Begin(const std::string& scene, int buildIndex,
                                                         engine::LoadSceneMode mode) {
    engine::Time::SetTimeScale(1);
    // An index of 0 or more wins over the name; callers that load by name pass -1.
    auto op = buildIndex >= 0 ? engine::SceneManager::LoadSceneAsync(buildIndex, mode)
                              : engine::SceneManager::LoadSceneAsync(scene, mode);
    if (op) {
        op->priority = static_cast<int>(threadPriority);
        op->allowSceneActivation = false;
    }
    // Stored even when null, so a failed start also drops the previous operation.
    async = op;
    return op;
}

namespace {
// The waits are member routines of one shared object: the fuzzing build's compiler cannot lay
// out static or free routines.
struct LoadWaits {
    engine::Routine Switch(std::shared_ptr<engine::AsyncOperation> op);
    engine::Routine Hold(std::shared_ptr<engine::AsyncOperation> op);
};
// Lives at namespace scope because suspended member routines still refer to their object between
// frames.
LoadWaits waits;
} // namespace

engine::Routine SceneTool::Switch(std::shared_ptr<engine::AsyncOperation> op) {
    return waits.Switch(std::move(op));
}

engine::Routine SceneTool::Hold(std::shared_ptr<engine::AsyncOperation> op) {
    return waits.Hold(std::move(op));
}

engine::Routine LoadWaits::Switch(std::shared_ptr<engine::AsyncOperation> op) {
    // An unknown scene gives no operation (the scene manager has said why): nothing to wait for.
    if (!op) co_return;
    while (!op->IsDone()) {
        if (op->Progress() >= SceneTool::readyPoint) {
            op->allowSceneActivation = true;
            break;
        }
        co_await engine::WaitForNextFrame{};
    }
    co_await engine::WaitForNextFrame{};
}

engine::Routine LoadWaits::Hold(std::shared_ptr<engine::AsyncOperation> op) {
    if (!op) co_return;
    while (!op->IsDone()) {
        if (op->Progress() >= SceneTool::readyPoint) {
            SceneTool::LoadingDone = true;
            break;
        }
        co_await engine::WaitForNextFrame{};
    }
    co_await engine::WaitForNextFrame{};
}

engine::Routine SceneTool::LoadSceneAsyncSwitch(std::string scene) {
    return Switch(Begin(scene, -1, engine::LoadSceneMode::Single));
}

engine::Routine SceneTool::LoadSceneAsyncSwitch(int buildIndex) {
    return Switch(Begin({}, buildIndex, engine::LoadSceneMode::Single));
}

engine::Routine SceneTool::LoadSceneAsync(std::string scene, engine::LoadSceneMode mode) {
    // Cleared on the call itself, before Hold's routine exists, so that a waiter doesn't see the
    // previous load's true.
    LoadingDone = false;
    return Hold(Begin(scene, -1, mode));
}

engine::Routine SceneTool::LoadSceneAsync(int buildIndex, engine::LoadSceneMode mode) {
    LoadingDone = false;
    return Hold(Begin({}, buildIndex, mode));
}

void SceneTool::AllowSceneActivation() {
    if (LoadingDone && async) async->allowSceneActivation = true;
}

std::string SceneTool::GetCurrentScene() {
    return engine::SceneManager::GetActiveScene().Name();
}

// Blocks the calling thread and not just a routine; the sleep is skipped once the load has reached
// readyPoint.
void SceneTool::GiveTheReadAMoment(float seconds) {
    if (async && !async->IsDone() && async->Progress() < readyPoint)
        std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
}

} // namespace Brackwell::Scene
