#pragma once
// The player's grab-and-throw tool, on the player's registry object: an aimed loose object on
// the grab layer with the grab tag is taken with the grab key, floats in front of the camera
// steered by velocity, turns with the rotate key, moves nearer or farther with the scroll
// wheel, and is put down or thrown.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ray.h"
#include "engine/core/routine.h"
#include "engine/input/key_code.h"

#include <string>

namespace engine {
class Camera;
class Collider;
class Transform;
} // namespace engine
class DelayEffect;
class InputController;
class InteractManager;
class ItemSwitcher;
class PlayerFunctions;
class Vrex_GameManager;

class DragRigidbody : public engine::Behaviour {
public:
    engine::Handle<engine::Camera> playerCam;
    engine::Handle<Vrex_GameManager> gameManager;
    engine::Handle<InteractManager> interact;
    engine::Handle<InputController> inputManager;
    engine::Handle<PlayerFunctions> pfunc;
    engine::Handle<DelayEffect> delay;
    engine::Handle<ItemSwitcher> itemSwitcher;
    int CullLayers = ~0;
    std::string GrabLayerName = "Interact";
    std::string GrabTag = "Grab";
    float ThrowStrength = 2;
    float DragSpeed = 10;
    float minDistanceZoom = 1.5f;
    float maxDistanceZoom = 3;
    float maxDistanceGrab = 4;
    float spamWaitTime = 0.5f;
    float PickupRange = 3;
    float distance = 0;
    float rotateSpeed = 10;
    float rotationDeadzone = 0.1f;
    float objectZoomSpeed = 3;
    bool FreezeRotation = true;
    bool enableObjectPull = true;
    bool enableObjectRotation = true;
    bool enableObjectZooming = true;
    bool dragHideWeapon = false;
    bool fixedHold = false;
    engine::Ray playerAim;
    engine::Handle<engine::GameObject> objectHeld;
    engine::Handle<engine::GameObject> objectRaycast;
    bool GrabObject = false;
    bool isObjectHeld = false;
    bool isPressed = false;
    bool throwPressed = false;
    bool antiSpam = false;
    engine::Handle<engine::Transform> oldParent;
    engine::KeyCode rotateObject = engine::KeyCode::None;
    engine::KeyCode GrabButton = engine::KeyCode::None;
    engine::KeyCode ThrowButton = engine::KeyCode::None;

    bool CheckHold() const { return isObjectHeld; }
    // Takes `target` as if it were aimed and the grab key pressed.
    void PickUp(engine::GameObject* target);
    void Drop();
    void Throw();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The player's collider whose contacts with the held object are switched off, kept so
    // that exactly that pair is switched on again at the release.
    engine::Handle<engine::Collider> ignoredPlayer;
    engine::Handle<engine::Collider> ignoredHeld;

    void PickupStep();
    void HoldStep();
    void DropStep();
    void ThrowStep();
    void TurnAndZoom(float turnX, float turnY);
    void IgnorePlayer(engine::GameObject& held, bool ignore);
    void ReleaseBody(engine::GameObject& held);
    engine::Routine AntiSpamRoutine();
    engine::Routine DistanceWatch();
};
