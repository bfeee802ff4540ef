#pragma once
// On the player: while the use key is held on an aimed dragged door, drawer, lever, valve or
// sliding object, the look input works the object instead of turning the view.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>

namespace engine {
class Camera;
}
class DelayEffect;
class DynamicObject;
class InputController;
class Vrex_GameManager;

class DynamicObjectController : public engine::Behaviour {
public:
    engine::Handle<InputController> inputController;
    engine::Handle<Vrex_GameManager> gameManager;
    engine::Handle<DynamicObject> dynamicObj;
    engine::Handle<DelayEffect> delay;
    engine::Handle<engine::Camera> mainCamera;
    int CullLayers = ~0;
    float MaxHoldDistance = 3;
    float doorMoveSpeed = 1;
    float drawerMoveSpeed = 1;
    float leverMoveSpeed = 1;
    // Copied from the interaction ray on the same object, when there is one.
    float RayLength = 3;
    std::string InteractLayer = "Interact";
    engine::Handle<engine::GameObject> raycastObject;
    float mouseX = 0;
    float mouseY = 0;
    bool isOutOfDistance = false;
    bool isOtherHolding = false;
    bool isHolding = false;
    bool isDynamic = false;
    bool firstPass = false;
    bool alrLock = false;
    bool isTrue = false;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void HoldDecision();
    void HoldingState();
    void Aim();
    void FirstPass();
    void UseDynamicObject();
    bool GetDynamicUseType();
    void IsDoor();
    void IsLever();
    void IsDrawer();
    void IsValve();
    void ReleaseObject();
    bool IsDynamicObject(engine::GameObject& hit) const;
};
