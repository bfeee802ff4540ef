#pragma once
// The wheelchair the player pushes, and the fades that carry the story character on and off it.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"

#include <string>

namespace engine {
class Animator;
}
class MouseLook;

class Driver : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> ChairParent;
    engine::Handle<engine::Transform> cPosition;
    engine::Handle<engine::Transform> player;
    engine::Handle<MouseLook> mouseLook;
    engine::Handle<engine::Animator> FadePanal;
    engine::EventList onDrive;
    engine::EventList stopDrive;
    engine::EventList PickTobbo;
    engine::EventList DropTobbo;
    engine::EventList TobboOnBed;

    void Start() override;
    void DriveChair();
    void StopDrive();
    void pickTobbo();
    void dropTobbo();
    void _StartCutScene();
    void _endCutScene();
    void SetPrefs(const std::string& key);

private:
    // Restarts the fade and returns half its clip's length: the darkest moment.
    float RestartFade();
};
