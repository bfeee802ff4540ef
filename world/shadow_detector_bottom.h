#pragma once
// A lower shadow detector: covered while a shadow is inside, counting at most one.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"

#include <string>

namespace engine {
class Animator;
}

class ShadowDetectorBottom : public engine::Behaviour {
public:
    engine::Handle<engine::Animator> CenterPointAnimator;
    engine::EventList isTriggeredTrue;
    engine::EventList isTriggerdFalse;
    bool isComplete = false;
    int inTriggerItemCount = 0;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void IsTriggeredFalse();
    void SetBoolTrue(const std::string& name);
    void SetBoolFalse(const std::string& name);

private:
    void Uncover();
};
