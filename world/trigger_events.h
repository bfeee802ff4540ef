#pragma once
// Designer event lists run on every entry and every exit of a collider whose tag is allowed.
#include "engine/core/behaviour.h"
#include "world/ui_event.h"

#include <string>
#include <vector>

class TriggerEvents : public engine::Behaviour {
public:
    std::vector<std::string> allowedTags;
    UIEvent EnterEvent;
    UIEvent ExitEvent;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool Allowed(const engine::Collider& other) const;
};
