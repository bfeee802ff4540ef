#pragma once
// A water volume: tells the footsteps and the controller that the player wades, splashes bodies
// that fall in, and keeps a foam emitter under every floating body inside it.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "player/water_foam_class.h"

#include <vector>

namespace engine {
class Camera;
}
class Footsteps;

class WaterTrigger : public engine::Behaviour {
public:
    engine::Handle<engine::Camera> main;
    engine::Handle<Footsteps> footsteps;
    engine::Handle<engine::GameObject> WaterFoam;
    engine::Handle<engine::GameObject> WaterSplash;
    float foamShowSpeed = 0.5f;
    float foamHeight = 0;
    bool enableWaterFoam = false;
    bool isParent = false;
    std::vector<WaterFoamClass> WaterFoams;
    bool canSplash = false;

    // The reply to "DestroyEvent": the water goes away.
    void DestroyEvent();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

private:
    float WaterHeight() const;
    engine::GameObject* PlayerRoot() const;
    engine::Routine SplashDelay();
    // The player stood in this volume at its last physics step.
    bool playerInside = false;
};
