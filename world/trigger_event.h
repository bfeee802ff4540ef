#pragma once
// A designer event list run when the player walks in: once, or again after each time the
// player has left.
#include "engine/core/behaviour.h"
#include "world/ui_event.h"

class TriggerEvent : public engine::Behaviour {
public:
    enum class modes { Once = 0, MoreTimes = 1 };

    modes Mode = modes::Once;
    UIEvent triggerEvent;
    bool isPlayed = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
