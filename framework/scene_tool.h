#pragma once
// Background scene loads shared by the loader scene and anything else that switches scenes:
// one load that activates once ready, or one held at its ready point until allowed. The state
// is kept for the whole process, across the scenes that start and end these loads.
#include "engine/core/routine.h"
#include "engine/core/scene.h"

#include <memory>
#include <string>

namespace Brackwell::Scene {

// The platform's background-loading priority.
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

class SceneTool {
public:
    static inline ThreadPriority threadPriority = ThreadPriority::High;
    // The held load has reached its ready point.
    static inline bool LoadingDone = false;
    static inline std::shared_ptr<engine::AsyncOperation> async;

    // Replaces the present scene with `scene` and lets it activate once ready.
    static engine::Routine LoadSceneAsyncSwitch(std::string scene);
    static engine::Routine LoadSceneAsyncSwitch(int buildIndex);
    // Loads `scene` and holds it at its ready point, raising LoadingDone.
    static engine::Routine LoadSceneAsync(std::string scene, engine::LoadSceneMode mode);
    static engine::Routine LoadSceneAsync(int buildIndex, engine::LoadSceneMode mode);
    // Lets the held load activate, once it is ready.
    static void AllowSceneActivation();
    static std::string GetCurrentScene();
    // A background read runs on another thread, in wall-clock time, while a scripted run's
    // frames take far less than their game time: a frame during the read waits `seconds` of
    // wall clock, so that the read ends in the game time a player would wait for it.
    static void GiveTheReadAMoment(float seconds);

    // Ready: loaded and waiting for activation.
    static constexpr float readyPoint = 0.9f;

private:
    static engine::Routine Switch(std::shared_ptr<engine::AsyncOperation> op);
    static engine::Routine Hold(std::shared_ptr<engine::AsyncOperation> op);
    static std::shared_ptr<engine::AsyncOperation> Begin(const std::string& scene, int buildIndex,
                                                         engine::LoadSceneMode mode);
};

} // namespace Brackwell::Scene
