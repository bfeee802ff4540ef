#pragma once
// The loader scene reads the next scene on another thread, in wall-clock time, while a test's
// frames take far less than their game time. A frame during the read is given a moment, so
// that the read is done in the game time a player would wait for it.
#include "framework/scene_tool.h"

#include <chrono>
#include <thread>

inline void GiveTheLoaderReadAMoment() {
    using Brackwell::Scene::SceneTool;
    const auto& op = SceneTool::async;
    if (op && !op->IsDone() && op->Progress() < SceneTool::readyPoint)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}
