#pragma once
// Designer event lists run each time the component is switched on and each time it is switched
// off (its object's activation included).
#include "engine/core/behaviour.h"
#include "world/ui_event.h"

class EnableDisableEvents : public engine::Behaviour {
public:
    UIEvent OnEnableEvent;
    UIEvent OnDisableEvent;

    void OnEnable() override;
    void OnDisable() override;
};
