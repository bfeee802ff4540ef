#pragma once
// The line game's opening logo: after a while it leads to the main menu.

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

namespace Weftpath {

class Logo : public engine::Behaviour {
public:
    float sleepTime = 5;

    void Start() override;
    void LoadMainScene();

private:
    engine::Routine Sleep();
};

} // namespace Weftpath
