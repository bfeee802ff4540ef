#pragma once
// A door that opens once something with the right tag has waited 2 s in front of it; stepping
// away during the wait cancels it.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "world/ui_event.h"

#include <string>

namespace engine {
class Animator;
}

class WaitToOpenDoor : public engine::Behaviour {
public:
    bool isCompleteObjective = false;
    std::string tag = "Player";
    engine::Handle<engine::Animator> door;
    engine::Handle<engine::GameObject> completeCutScene;
    UIEvent _OnComplete;
    bool w8tingComplete = false;
    bool isDoorOpen = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void CompleteObjective(int index);

private:
    engine::Routine WaitRoutine();
    static void ShowWait(bool show);
};
