#pragma once
// The frame loop's record of one running routine. Internal to engine/core.

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct RoutineState {
    Routine::Handle handle;
    Handle<Behaviour> owner;
    std::string name;
    WaitKind wait = WaitKind::None;
    double until = 0;    // game or real time, or the physics step count to reach
    long long frame = 0; // the frame in which the wait began
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> awaited; // a routine being waited on
    std::weak_ptr<RoutineState> self;
    std::weak_ptr<RoutineState> parent; // set for a nested routine
    std::vector<std::weak_ptr<RoutineState>> nested;
    bool finished = false;
    bool stopped = false;
    bool running = false;

    // Destroys the coroutine frame unless it is executing right now; then the frame loop
    // destroys it when it next suspends.
    void Finish();
};

} // namespace engine

namespace engine::detail {
void ResumeState(const std::shared_ptr<RoutineState>& state);
void StopState(RoutineState& state);
} // namespace engine::detail
