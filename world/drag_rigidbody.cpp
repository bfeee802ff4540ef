/*
 * Runs the grab as a state machine stepped by Update, which reads the keys, then picks up, steers,
 * drops or throws, and after that casts a ray from the view centre to find a target. GrabObject is
 * the wish to hold, isObjectHeld says a pickup has completed, and objectHeld is the object itself.
 * Because the ray comes late in the frame, a key press acts on the target found in an earlier
 * frame. PickupStep hides the crosshair and clears ScriptEnabledGlobal, and both DropStep and
 * ThrowStep bring them back.
 */
#include "world/drag_rigidbody.h"

#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/reflect.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "framework/input_controller.h"
#include "framework/script_manager.h"
#include "framework/vrex_game_manager.h"
#include "player/delay_effect.h"
#include "player/interact_manager.h"
#include "player/item_switcher.h"
#include "player/player_functions.h"
#include "world/drag_distance.h"

#include <algorithm>
#include <cmath>

VREX_REFLECT(DragRigidbody) {
    using R = DragRigidbody;
    t.Base<engine::Behaviour>();
    t.Field("playerCam", &R::playerCam);
    t.Field("CullLayers", &R::CullLayers);
    t.Field("GrabLayerName", &R::GrabLayerName);
    t.Field("GrabTag", &R::GrabTag);
    t.Field("ThrowStrength", &R::ThrowStrength);
    t.Field("DragSpeed", &R::DragSpeed);
    t.Field("minDistanceZoom", &R::minDistanceZoom);
    t.Field("maxDistanceZoom", &R::maxDistanceZoom);
    t.Field("maxDistanceGrab", &R::maxDistanceGrab);
    t.Field("spamWaitTime", &R::spamWaitTime);
    t.Field("PickupRange", &R::PickupRange);
    t.Field("distance", &R::distance);
    t.Field("rotateSpeed", &R::rotateSpeed);
    t.Field("rotationDeadzone", &R::rotationDeadzone);
    t.Field("objectZoomSpeed", &R::objectZoomSpeed);
    t.Field("FreezeRotation", &R::FreezeRotation);
    t.Field("enableObjectPull", &R::enableObjectPull);
    t.Field("enableObjectRotation", &R::enableObjectRotation);
    t.Field("enableObjectZooming", &R::enableObjectZooming);
    t.Field("dragHideWeapon", &R::dragHideWeapon);
    t.Field("fixedHold", &R::fixedHold);
    t.Field("objectHeld", &R::objectHeld);
    t.Field("objectRaycast", &R::objectRaycast);
    t.Field("GrabObject", &R::GrabObject);
    t.Field("isObjectHeld", &R::isObjectHeld);
    t.Field("isPressed", &R::isPressed);
    t.Field("throwPressed", &R::throwPressed);
    t.Field("antiSpam", &R::antiSpam);
    t.Method("CheckHold", &R::CheckHold);
    t.Method("PickUp", &R::PickUp);
    t.Method("Drop", &R::Drop);
    t.Method("Throw", &R::Throw);
}

namespace {
engine::Rigidbody* BodyOf(engine::GameObject& o) {
    return o.GetComponent<engine::Rigidbody>();
}
} // namespace

// The camera comes from the registry when there is one, and is otherwise searched for among the
// children. An InteractManager's range replaces the PickupRange set in data, so grabbing reaches
// as far as interacting.
void DragRigidbody::Awake() {
    delay.Reset(gameObject().GetComponentInChildren<DelayEffect>(true));
    interact.Reset(GetComponent<InteractManager>());
    pfunc.Reset(GetComponent<PlayerFunctions>());
    inputManager.Reset(InputController::Instance());
    gameManager.Reset(Vrex_GameManager::Instance());
    if (auto* registry = GetComponent<ScriptManager>()) playerCam = registry->MainCamera;
    if (!playerCam) playerCam.Reset(gameObject().GetComponentInChildren<engine::Camera>(true));
    if (InteractManager* ray = interact.Get()) PickupRange = ray->RaycastRange;
}

void DragRigidbody::Start() {
    if (auto* registry = GetComponent<ScriptManager>())
        itemSwitcher.Reset(registry->GetScript<ItemSwitcher>());
    // These are data fields too, so a stored value could otherwise start play with a hold already
    // under way.
    isObjectHeld = false;
    isPressed = false;
    objectHeld.Reset();
}

void DragRigidbody::Update() {
    InputController* keys = inputManager.Get();
    // Until the controller has its inputs the key codes stay None, which the key tests below treat
    // as not pressed.
    if (keys && keys->HasInputs()) {
        GrabButton = keys->GetInput("Pickup");
        ThrowButton = keys->GetInput("Throw");
        rotateObject = keys->GetInput("Fire");
    }
    Vrex_GameManager* gm = gameManager.Get();
    // Both flags are published before the pause check, so they stay current while the game is
    // paused.
    if (gm) gm->isHeld = static_cast<bool>(objectHeld);
    if (InteractManager* ray = interact.Get()) ray->isHeld = static_cast<bool>(objectHeld);
    if (gm && gm->isPaused) return;
    // A held object destroyed in the hand is let go as a drop.
    if (isObjectHeld && !objectHeld) DropStep();

    // The grab key is a toggle: one press sets GrabObject and the next clears it. A press counts
    // only with a target in objectRaycast and antiSpam clear, so with the default spamWaitTime a
    // second press within 0.5 s of the pickup is ignored.
    if (objectRaycast && !antiSpam) {
        if (GrabButton != engine::KeyCode::None && engine::Input::GetKeyDown(GrabButton) && !isPressed) {
            GrabObject = !GrabObject;
            isPressed = true;
        } else {
            isPressed = false;
        }
    }
    // The two flags pick the step: wanted but not held picks up, wanted and held steers, and held
    // but no longer wanted drops.
    if (GrabObject) {
        if (isObjectHeld)
            HoldStep();
        else
            PickupStep();
    } else if (isObjectHeld) {
        DropStep();
    }

    bool throwHeld = ThrowButton != engine::KeyCode::None && engine::Input::GetKey(ThrowButton);
    if (throwHeld && objectHeld) {
        throwPressed = true;
        // Cleared here because ThrowStep leaves this flag alone. Left set beside an empty
        // objectHeld, it would make the next frame run a drop for an object already thrown.
        isObjectHeld = false;
        ThrowStep();
    } else if (!throwHeld && throwPressed) {
        // Zoom returns when the throw key is let go, not at the throw itself; throwPressed
        // remembers that there is a release to wait for.
        if (PlayerFunctions* f = pfunc.Get()) f->zoomEnabled = true;
        throwPressed = false;
    }

    engine::Camera* camera = playerCam.Get();
    if (!camera) return;
    playerAim = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    float ax = engine::Input::GetAxis("Mouse X");
    float ay = engine::Input::GetAxis("Mouse Y");
    // Mouse movement inside the dead zone counts as none. With the defaults of 0.1 and speed 10,
    // an axis value of 0.05 turns nothing and 0.5 gives a turnX of -5.
    float turnX = std::abs(ax) > rotationDeadzone ? -(ax * rotateSpeed) : 0;
    float turnY = std::abs(ay) > rotationDeadzone ? ay * rotateSpeed : 0;

    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(playerAim, hit, PickupRange, CullLayers)) {
        // A held object can drift off the centre ray, so a miss keeps objectRaycast during a hold;
        // the toggle above needs it to accept the press that puts the object down.
        if (isObjectHeld) return;
        objectRaycast.Reset();
        return;
    }
    engine::Collider* collider = hit.collider();
    engine::GameObject* object = collider ? &collider->gameObject() : nullptr;
    if (object && object->Layer() == engine::LayerMask::NameToLayer(GrabLayerName)) {
        if (object->CompareTag(GrabTag)) {
            objectRaycast.Reset(object);
        }
    } else if (!isObjectHeld) {
        objectRaycast.Reset();
    }
    if (objectHeld) TurnAndZoom(turnX, turnY);
}

// Update calls this only with a camera present and an object in hand, which is why neither pointer
// is tested here.
void DragRigidbody::TurnAndZoom(float turnX, float turnY) {
    Vrex_GameManager* gm = gameManager.Get();
    engine::GameObject* held = objectHeld.Get();
    engine::Camera* camera = playerCam.Get();
    if (rotateObject != engine::KeyCode::None && engine::Input::GetKey(rotateObject) &&
        enableObjectRotation) {
        // Only the first flag differs from the call in the other branch, so that call undoes this
        // one in the first frame without the rotate key.
        if (gm) gm->LockPlayerControls(false, false, false, 0, false, false, 0);
        if (engine::Rigidbody* body = BodyOf(*held)) body->SetFreezeRotation(true);
        engine::Transform& cam = camera->transform();
        // Both turns use the camera's axes in world space, so a mouse movement turns the object
        // the same way on screen whatever its own orientation.
        held->transform().Rotate(cam.Up(), turnX, engine::Transform::Space::World);
        held->transform().Rotate(cam.Right(), turnY, engine::Transform::Space::World);
    } else if (gm) {
        gm->LockPlayerControls(true, false, false, 0, false, false, 0);
    }
    if (!enableObjectZooming) return;
    // The distance set at pickup may lie outside the limits, so it is clamped first. The scroll
    // step is added after the clamp and may overshoot for one frame: with the defaults, 2.9 plus
    // 0.3 gives 3.2, which the next call brings back to 3.
    distance = std::clamp(distance, minDistanceZoom, maxDistanceZoom);
    float scroll = engine::Input::GetAxis("Mouse ScrollWheel") * objectZoomSpeed;
    if ((scroll > 0 && distance < maxDistanceZoom) || (scroll < 0 && distance > minDistanceZoom))
        distance += scroll;
}

// Passes over the layer and tag tests of the aim ray, but the target still needs a Rigidbody, or
// PickupStep gives up. A null target, or a hold already in progress, changes nothing.
void DragRigidbody::PickUp(engine::GameObject* target) {
    if (!target || isObjectHeld) return;
    objectRaycast.Reset(target);
    GrabObject = true;
    PickupStep();
}

void DragRigidbody::Drop() {
    if (isObjectHeld) DropStep();
}

void DragRigidbody::Throw() {
    if (!objectHeld) return;
    isObjectHeld = false;
    ThrowStep();
}

void DragRigidbody::PickupStep() {
    StartCoroutine(AntiSpamRoutine());
    engine::GameObject* target = objectRaycast.Get();
    if (!target) return;
    engine::Rigidbody* body = BodyOf(*target);
    if (!body) {
        engine::Log::Error("[DragRigidbody] " + target->Name() + " does not contains a Rigidbody component!");
        // Without this reset Update would try the pickup again, and log the error again, in the
        // next frame.
        GrabObject = false;
        return;
    }
    objectHeld.Reset(target);
    if (enableObjectPull) {
        // An object's own DragDistance wins. Otherwise the present distance is kept up to
        // maxDistanceZoom - 1, and a farther object is drawn in to just over the minimum: with the
        // defaults, 1.8 stays 1.8 and 2.5 becomes 1.75.
        if (auto* own = target->GetComponent<DragDistance>()) {
            distance = own->dragDistance;
        } else {
            float d = glm::distance(transform().Position(), target->transform().Position());
            distance = d <= maxDistanceZoom - 1 ? d : minDistanceZoom + 0.25f;
        }
    }
    // HoldStep moves the object through its velocity, which a kinematic body does not follow, and
    // gravity would keep pulling it below the aim point.
    body->SetUseGravity(false);
    if (body->isKinematic) body->SetIsKinematic(false);
    body->SetFreezeRotation(FreezeRotation);
    if (fixedHold) {
        // The old parent has to be read before the camera takes its place, since the drop and the
        // throw hand the object back to it.
        oldParent.Reset(target->transform().Parent());
        if (engine::Camera* camera = playerCam.Get()) target->transform().SetParent(&camera->transform());
    }
    if (dragHideWeapon)
        if (ItemSwitcher* switcher = itemSwitcher.Get()) switcher->FreeHands(true);
    if (DelayEffect* d = delay.Get()) d->isEnabled = false;
    if (Vrex_GameManager* gm = gameManager.Get()) {
        gm->isOverlapping = true;
        gm->ShowGrabSprites();
        gm->HideSprites(hideType::Examine);
        gm->isGrabbed = true;
    }
    engine::Log::Info("Examin Hide");
    if (InteractManager* ray = interact.Get()) ray->CrosshairVisible(false);
    if (PlayerFunctions* f = pfunc.Get()) f->zoomEnabled = false;
    if (auto* registry = GetComponent<ScriptManager>()) registry->ScriptEnabledGlobal = false;
    IgnorePlayer(*target, true);
    // Sent by name, so components on the object can answer it, as DragSound does with its method
    // of the same name.
    target->SendMessage("OnRigidbodyDrag");
    StartCoroutine(DistanceWatch());
    isObjectHeld = true;
}

// Sets a velocity in proportion to the gap between the object and a point distance ahead of the
// camera, so it slows as it arrives. With DragSpeed 10, a gap of 0.2 gives a speed of 2. Steering
// by velocity leaves collisions with walls to the physics.
void DragRigidbody::HoldStep() {
    if (Vrex_GameManager* gm = gameManager.Get()) gm->HideSprites(hideType::Interact);
    engine::GameObject* held = objectHeld.Get();
    engine::Camera* camera = playerCam.Get();
    if (!held || !camera) return;
    engine::Ray centre = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    engine::Vector3 target = camera->transform().Position() + centre.direction * distance;
    if (engine::Rigidbody* body = BodyOf(*held))
        body->SetVelocity((target - held->transform().Position()) * DragSpeed);
}

// Ignoring records the pair of colliders, and restoring uses the recorded pair, not the argument.
// That lets DropStep pass its own object when the held one has been destroyed. If either collider
// is gone there is no pair left to switch.
void DragRigidbody::IgnorePlayer(engine::GameObject& held, bool ignore) {
    if (ignore) {
        ignoredHeld.Reset(held.GetComponent<engine::Collider>());
        ignoredPlayer.Reset(transform().Root().gameObject().GetComponent<engine::Collider>());
    }
    engine::Collider* a = ignoredHeld.Get();
    engine::Collider* b = ignoredPlayer.Get();
    if (a && b) engine::Physics::IgnoreCollision(*a, *b, ignore);
    if (!ignore) {
        ignoredHeld.Reset();
        ignoredPlayer.Reset();
    }
}

void DragRigidbody::ReleaseBody(engine::GameObject& held) {
    if (engine::Rigidbody* body = BodyOf(held)) {
        body->SetUseGravity(true);
        body->SetFreezeRotation(false);
    }
    IgnorePlayer(held, false);
}

// Also serves a hold whose object was destroyed: the player's side is restored either way, and the
// steps that touch the object are left out when the handle is empty.
void DragRigidbody::DropStep() {
    Vrex_GameManager* gm = gameManager.Get();
    if (gm) {
        gm->LockPlayerControls(true, true, false, 0, false, false, 0);
        gm->isOverlapping = false;
        gm->HideSprites(hideType::Grab);
        gm->isGrabbed = false;
    }
    if (InteractManager* ray = interact.Get()) ray->CrosshairVisible(true);
    engine::GameObject* held = objectHeld.Get();
    if (held)
        ReleaseBody(*held);
    else
        IgnorePlayer(gameObject(), false);
    if (held) held->SendMessage("OnRigidbodyRelease");
    if (auto* registry = GetComponent<ScriptManager>()) registry->ScriptEnabledGlobal = true;
    if (held && fixedHold) held->transform().SetParent(oldParent.Get());
    if (dragHideWeapon)
        if (ItemSwitcher* switcher = itemSwitcher.Get()) switcher->FreeHands(false);
    if (DelayEffect* d = delay.Get()) d->isEnabled = true;
    if (PlayerFunctions* f = pfunc.Get()) f->zoomEnabled = true;
    objectHeld.Reset();
    objectRaycast.Reset();
    GrabObject = isObjectHeld = isPressed = false;
}

// Lets go as DropStep does, but adds an impulse and leaves isObjectHeld to the caller, which
// clears it beforehand.
void DragRigidbody::ThrowStep() {
    engine::GameObject* held = objectHeld.Get();
    if (!held) return;
    if (fixedHold) held->transform().SetParent(oldParent.Get());
    if (dragHideWeapon)
        if (ItemSwitcher* switcher = itemSwitcher.Get()) switcher->FreeHands(false);
    if (Vrex_GameManager* gm = gameManager.Get()) {
        gm->LockPlayerControls(true, true, false, 0, false, false, 0);
        gm->HideSprites(hideType::Grab);
        gm->isOverlapping = false;
        gm->isGrabbed = false;
    }
    if (InteractManager* ray = interact.Get()) ray->CrosshairVisible(true);
    if (engine::Rigidbody* body = BodyOf(*held)) {
        body->SetUseGravity(true);
        engine::Camera* camera = playerCam.Get();
        engine::Vector3 forward = camera ? camera->transform().Forward() : transform().Forward();
        // An impulse is divided by the mass and added to the velocity HoldStep last set: a
        // ThrowStrength of 2 on a mass of 0.5 adds a speed of 4.
        body->AddForce(forward * ThrowStrength, engine::ForceMode::Impulse);
        body->SetFreezeRotation(false);
    }
    IgnorePlayer(*held, false);
    held->SendMessage("OnRigidbodyRelease");
    if (auto* registry = GetComponent<ScriptManager>()) registry->ScriptEnabledGlobal = true;
    if (DelayEffect* d = delay.Get()) d->isEnabled = true;
    isPressed = false;
    objectHeld.Reset();
    objectRaycast.Reset();
    GrabObject = false;
}

engine::Routine DragRigidbody::AntiSpamRoutine() {
    antiSpam = true;
    co_await engine::WaitForSeconds(spamWaitTime);
    antiSpam = false;
}

// The first second is a grace period, so an object taken from beyond maxDistanceGrab has time to
// be pulled in before its distance is judged. After that it is checked every frame until it is let
// go or dropped here.
engine::Routine DragRigidbody::DistanceWatch() {
    co_await engine::WaitForSeconds(1);
    while (objectHeld) {
        engine::Camera* camera = playerCam.Get();
        if (camera && glm::distance(objectHeld->transform().Position(), camera->transform().Position()) >
                          maxDistanceGrab) {
            DropStep();
            co_return;
        }
        co_await engine::WaitForNextFrame{};
    }
}
