#pragma once
// Whole seconds since the level began, shown as "Time : <seconds>".

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Text;
}

namespace Weftpath {

class Timer : public engine::Behaviour {
public:
    engine::Handle<engine::Text> uiText;
    static int timeInSeconds;
    bool isRunning = false;

    void Awake() override;
    void Start() override;
    void Starting();
    void Stop();
    void ApplyTime();
    engine::Routine Wait();

private:
    engine::RoutineHandle waiting;
};

} // namespace Weftpath
