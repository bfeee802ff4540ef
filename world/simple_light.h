#pragma once
// A light that follows a supply or a wall switch, or flickers by its own clip.

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

namespace engine {
class Animation;
class Light;
class MeshRenderer;
} // namespace engine
class Electricity;
class InteractiveLight;

class SimpleLight : public engine::Behaviour {
public:
    enum class LightType { Static = 0, SwitchControlled = 1, Flickering = 2 };

    engine::Handle<engine::Animation> anim;
    engine::Handle<engine::MeshRenderer> meshRenderer;
    LightType lightType = LightType::Static;
    engine::Handle<engine::Light> lightObj;
    engine::Handle<Electricity> electricity;
    engine::Handle<InteractiveLight> interactiveLight;

    void Awake() override;
    void Update() override;
    // A two-second flash.
    void EnableLight();

private:
    void SetLight(bool on);
    engine::Routine DisableLight();
};
