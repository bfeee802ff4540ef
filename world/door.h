#pragma once
// A sliding door driven by its own animator: it slides open while the player or an antagonist
// stands in its volume and shut when they leave. Data names it "Level::Door", apart from the
// door kind of the dynamic objects.
#include "engine/core/behaviour.h"

namespace engine {
class Animator;
}

namespace Level {

class Door : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // After the wait indicator's 2 s, `animator` slides open.
    void OpenDoor(engine::Animator* animator);

private:
    static bool Opens(const engine::Collider& other);
    void Slide(const char* state);
    engine::Routine OpenDoorRoutine(engine::Handle<engine::Animator> animator);
};

} // namespace Level
