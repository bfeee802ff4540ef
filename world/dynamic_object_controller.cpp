/*
 * Lets the player drag doors, drawers, levers and valves by holding the use key and moving the
 * mouse. Each frame Update reads the key, decides whether a hold starts, goes on or ends, applies
 * the side effects of holding, and only then aims for the next target. Aim fills raycastObject and
 * dynamicObj, which the drag methods use on the following frame. The held object's own isHolding
 * flag is kept in step with this component's, and ReleaseObject is the one place that clears the
 * whole hold.
 */
#include "world/dynamic_object_controller.h"

#include "engine/core/project_settings.h"
#include "engine/core/reflect.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "framework/input_controller.h"
#include "framework/script_manager.h"
#include "framework/vrex_game_manager.h"
#include "player/delay_effect.h"
#include "player/interact_manager.h"
#include "player/mouse_look.h"
#include "world/drag_rigidbody.h"
#include "world/dynamic_object.h"

#include <algorithm>

// The strings are separate from the members, so renaming a member leaves its registered name as it
// was.
VREX_REFLECT(DynamicObjectController) {
    using C = DynamicObjectController;
    t.Base<engine::Behaviour>();
    t.Field("inputController", &C::inputController);
    t.Field("gameManager", &C::gameManager);
    t.Field("dynamicObj", &C::dynamicObj);
    t.Field("delay", &C::delay);
    t.Field("mainCamera", &C::mainCamera);
    t.Field("CullLayers", &C::CullLayers);
    t.Field("MaxHoldDistance", &C::MaxHoldDistance);
    t.Field("doorMoveSpeed", &C::doorMoveSpeed);
    t.Field("drawerMoveSpeed", &C::drawerMoveSpeed);
    t.Field("leverMoveSpeed", &C::leverMoveSpeed);
    t.Field("RayLength", &C::RayLength);
    t.Field("InteractLayer", &C::InteractLayer);
    t.Field("raycastObject", &C::raycastObject);
    t.Field("mouseX", &C::mouseX);
    t.Field("mouseY", &C::mouseY);
    t.Field("isOutOfDistance", &C::isOutOfDistance);
    t.Field("isOtherHolding", &C::isOtherHolding);
    t.Field("isHolding", &C::isHolding);
    t.Field("isDynamic", &C::isDynamic);
    t.Field("firstPass", &C::firstPass);
    t.Field("alrLock", &C::alrLock);
    t.Field("isTrue", &C::isTrue);
}

using D = DynamicObject;

void DynamicObjectController::Awake() {
    if (auto* registry = engine::Runtime::Current().FindObjectOfType<ScriptManager>())
        mainCamera = registry->MainCamera;
}

void DynamicObjectController::Start() {
    inputController.Reset(InputController::Instance());
    gameManager.Reset(Vrex_GameManager::Instance());
    delay.Reset(transform().Root().gameObject().GetComponentInChildren<DelayEffect>(true));
    // A held object is found the way the use key finds it: the same reach, the same layer.
    if (auto* interact = GetComponent<InteractManager>()) {
        // Replaces whatever RayLength and InteractLayer held before Start; without an
        // InteractManager on this object both keep their values.
        InteractLayer = interact->InteractLayer;
        RayLength = interact->RaycastRange;
    }
}

void DynamicObjectController::Update() {
    // The same key as the use key that aims at the object, so a rebound "Use" drags too.
    InputController* keys = inputController.Get();
    const engine::KeyCode use = keys && keys->HasInputs() ? keys->GetInput("Use") : engine::KeyCode::E;
    // A latch, not a one-frame press: if the key goes down first and the aim reaches an object
    // later, the drag still starts.
    if (engine::Input::GetKeyDown(use)) isTrue = true;
    if (engine::Input::GetKeyUp(use)) isTrue = false;
    auto* grab = GetComponent<DragRigidbody>();
    isOtherHolding = grab && grab->isObjectHeld;
    HoldDecision();
    HoldingState();
    // Runs before Aim, because ReleaseObject clears the target and the distance flag; until that
    // flag is cleared HoldDecision returns at once.
    if (isOutOfDistance) ReleaseObject();
    Aim();
    // Read last, so a drag step uses the axes stored by the previous Update.
    mouseX = engine::Input::GetAxis("Mouse X");
    mouseY = engine::Input::GetAxis("Mouse Y");
}

void DynamicObjectController::HoldDecision() {
    if (!raycastObject || isOtherHolding || !isDynamic || isOutOfDistance) return;
    DynamicObject* obj = dynamicObj.Get();
    // A rotateValue of 0.3 or more counts as finished: a held valve that reaches it is let go here
    // even with the key still down, and cannot be taken up again.
    if (isTrue && obj && obj->rotateValue < 0.3f) {
        // The first frame only prepares the hold; movement and isHolding begin on the next one,
        // when a valve's slider has already been requested.
        if (!firstPass) {
            FirstPass();
            return;
        }
        UseDynamicObject();
        isHolding = true;
    } else if (isHolding) {
        ReleaseObject();
        isHolding = false;
    }
}

void DynamicObjectController::HoldingState() {
    Vrex_GameManager* gm = gameManager.Get();
    if (isHolding) {
        if (gm) gm->LockScript<MouseLook>(false);
        if (DelayEffect* d = delay.Get()) d->isEnabled = false;
        // Rearms the latch below, so that the end of this hold gives MouseLook back once instead
        // of on every idle frame.
        alrLock = false;
        if (DynamicObject* obj = dynamicObj.Get()) obj->isHolding = true;
        if (engine::GameObject* target = raycastObject.Get())
            isOutOfDistance = glm::distance(target->transform().Position(), transform().Root().Position()) >=
                              MaxHoldDistance;
        return;
    }
    if (!alrLock) {
        if (gm) gm->LockScript<MouseLook>(true);
        alrLock = true;
    }
    if (engine::GameObject* target = raycastObject.Get())
        if (auto* obj = target->GetComponent<DynamicObject>()) obj->isHolding = false;
}

void DynamicObjectController::Aim() {
    engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    engine::RaycastHit hit;
    // The ray is filtered by CullLayers while the target test uses InteractLayer, so a nearer
    // collider in CullLayers hides an object behind it.
    bool found =
        engine::Physics::Raycast(camera->ViewportPointToRay({0.5f, 0.5f, 0}), hit, RayLength, CullLayers);
    // The target is frozen during a hold, so the view may slide off a moving door without dropping
    // it.
    if (found && !isHolding) {
        engine::GameObject* object = hit.collider() ? &hit.collider()->gameObject() : nullptr;
        if (object && IsDynamicObject(*object)) {
            raycastObject.Reset(object);
            dynamicObj.Reset(object->GetComponent<DynamicObject>());
            isDynamic = true;
        } else if (raycastObject) {
            raycastObject.Reset();
            isDynamic = false;
        }
    } else if (raycastObject && !isHolding) {
        // dynamicObj and isDynamic keep their old values here; HoldDecision tests raycastObject
        // first, so they have no effect until a new hit.
        raycastObject.Reset();
    }
}

bool DynamicObjectController::IsDynamicObject(engine::GameObject& hit) const {
    return hit.Layer() == engine::LayerMask::NameToLayer(InteractLayer) && hit.GetComponent<DynamicObject>();
}

void DynamicObjectController::FirstPass() {
    DynamicObject* obj = dynamicObj.Get();
    // The slider starts from the stored rotateValue, so a valve let go at 0.1 resumes at 0.1.
    if (obj && obj->dynamicType == D::Type_Dynamic::Valve && obj->rotateValue < 0.3f)
        if (Vrex_GameManager* gm = gameManager.Get())
            gm->NewValveSlider(obj->rotateValue, obj->valveTurnTime);
    firstPass = true;
}

void DynamicObjectController::UseDynamicObject() {
    DynamicObject* obj = dynamicObj.Get();
    if (!obj) return;
    switch (obj->dynamicType) {
    case D::Type_Dynamic::Door:
        IsDoor();
        break;
    case D::Type_Dynamic::Drawer:
    case D::Type_Dynamic::MovableInteract:
        IsDrawer();
        break;
    case D::Type_Dynamic::Lever:
        IsLever();
        break;
    case D::Type_Dynamic::Valve:
        IsValve();
        break;
    }
}

// True means the object may move: it is of normal use, or its key is held. A refusal also shows
// the object's custom text, if it has one, and this repeats on each dragged frame.
bool DynamicObjectController::GetDynamicUseType() {
    DynamicObject* obj = dynamicObj.Get();
    if (!obj || obj->hasKey || obj->useType == D::Type_Use::Normal) return true;
    if (!obj->customText.empty())
        if (Vrex_GameManager* gm = gameManager.Get()) gm->ShowHint(obj->customText, 3, {});
    return false;
}

namespace {
void DriveHinge(engine::GameObject& target, float axis, float speed) {
    auto* joint = target.GetComponent<engine::HingeJoint>();
    if (!joint) return;
    // Only the first value follows the mouse: with axis 0.5 and speed 2 the motor gets 10 and 20,
    // and with a still mouse 0 and 20.
    joint->SetMotor({axis * speed * 10, speed * 10, false});
    joint->SetUseMotor(true);
}
} // namespace

void DynamicObjectController::IsDoor() {
    // The dereference relies on UseDynamicObject having checked dynamicObj. The lock test comes
    // first, so a locked door shows its hint even when it is not mouse-driven.
    if (!GetDynamicUseType() || dynamicObj->interactType != D::Type_Interact::Mouse) return;
    DriveHinge(*raycastObject, mouseX, doorMoveSpeed);
}

void DynamicObjectController::IsLever() {
    // Unlike doors and drawers, levers do not consult the lock state here.
    if (dynamicObj->interactType != D::Type_Interact::Mouse) return;
    DriveHinge(*raycastObject, mouseY, leverMoveSpeed);
}

void DynamicObjectController::IsDrawer() {
    DynamicObject* obj = dynamicObj.Get();
    if (!GetDynamicUseType() || obj->interactType != D::Type_Interact::Mouse) return;
    float y = obj->reverseMove ? -mouseY : mouseY;
    float step = y * drawerMoveSpeed * 0.1f;
    engine::Transform& t = raycastObject->transform();
    engine::Vector3 local = t.LocalPosition();
    float& coordinate = obj->moveWithX ? local.x : local.z;
    // With mouseY 0.5 and drawerMoveSpeed 2 the step is 0.1, so a drawer at 0.35 with limits 0 and
    // 0.4 stops at 0.4. The inner max keeps the upper bound from falling below the lower, which
    // std::clamp requires; reversed limits pin the drawer at minMaxMove.x.
    coordinate =
        std::clamp(coordinate + step, obj->minMaxMove.x, std::max(obj->minMaxMove.x, obj->minMaxMove.y));
    t.SetLocalPosition(local);
}

// The visible turn and the progress are separate: the wheel rotates by a fixed amount per call,
// while rotateValue is copied from the slider and decides when the valve is done.
void DynamicObjectController::IsValve() {
    DynamicObject* obj = dynamicObj.Get();
    if (obj->rotateValue >= 0.3f) return;
    raycastObject->transform().Rotate(engine::Vector3(0, 0, 1), -obj->valveTurnSpeed,
                                      engine::Transform::Space::Self);
    if (Vrex_GameManager* gm = gameManager.Get())
        if (engine::Slider* slider = gm->ValveSlider.Get()) obj->rotateValue = slider->Value();
}

// Serves a released key, a finished valve and an exceeded distance alike. MouseLook is not
// restored here but by HoldingState, once it sees isHolding false.
void DynamicObjectController::ReleaseObject() {
    StopAllCoroutines();
    // The object learns it is let go before it is forgotten: a door left believing it is held
    // would keep its motor turning, a valve its turning sounds.
    if (DynamicObject* obj = dynamicObj.Get()) obj->isHolding = false;
    isHolding = false;
    if (DelayEffect* d = delay.Get()) d->isEnabled = true;
    isOutOfDistance = false;
    // Makes the next hold go through FirstPass again, which a valve needs to get its slider back.
    firstPass = false;
    dynamicObj.Reset();
    raycastObject.Reset();
    if (Vrex_GameManager* gm = gameManager.Get()) gm->DisableValveSlider();
}
