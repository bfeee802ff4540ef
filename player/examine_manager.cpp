/*
 * Lets the player lift an item before the camera, turn it, read it, click its parts, and then put
 * it back or take it. Update turns input into the flags isExamining (wanted) and isObjectHeld
 * (actual), and their combination selects FirstPhase, HoldObject or a put-back. FirstPhase records
 * the item's state and changes cameras, layers, physics and player controls; DropObject restores
 * the item, and EndExamination, shared with TakeObject, restores the rest. priorityObject is the
 * item that input acts on: the first item, or a part lifted from it.
 */
#include "player/examine_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/reflect.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "framework/floating_icon_manager.h"
#include "framework/input_controller.h"
#include "framework/save_object.h"
#include "framework/script_manager.h"
#include "framework/vrex_game_manager.h"
#include "player/delay_effect.h"
#include "player/interact_manager.h"
#include "player/player_functions.h"
#include "world/drag_rigidbody.h"
#include "world/examine_object_animation.h"
#include "world/interactive_item.h"
#include "world/item_event.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;
using Item = InteractiveItem;

// A body's own two flags, recorded in FirstPhase and written back by DropObject, since HoldObject
// overrides them in between.
VREX_REFLECT(RigidbodyParams) {
    t.Field("isKinematic", &RigidbodyParams::isKinematic);
    t.Field("useGravity", &RigidbodyParams::useGravity);
}

VREX_REFLECT(RigidbodyExamine) {
    t.Field("rbObject", &RigidbodyExamine::rbObject);
    t.Field("rbParameters", &RigidbodyExamine::rbParameters);
}

VREX_REFLECT(ExamineManager) {
    using E = ExamineManager;
    t.Base<engine::Behaviour>();
    t.Field("paperUI", &E::paperUI);
    t.Field("paperText", &E::paperText);
    t.Field("isExamining", &E::isExamining);
    t.Field("CullLayers", &E::CullLayers);
    t.Field("InteractLayer", &E::InteractLayer);
    t.Field("pickupSpeed", &E::pickupSpeed);
    t.Field("rotationDeadzone", &E::rotationDeadzone);
    t.Field("rotateSpeed", &E::rotateSpeed);
    t.Field("timeToExamine", &E::timeToExamine);
    t.Field("spamWaitTime", &E::spamWaitTime);
    t.Field("pickupRange", &E::pickupRange);
    t.Field("examineLight", &E::examineLight);
    t.Field("ExamineMainCamMask", &E::ExamineMainCamMask);
    t.Field("ExamineArmsCamMask", &E::ExamineArmsCamMask);
    t.Field("isReading", &E::isReading);
    t.Field("isObjectHeld", &E::isObjectHeld);
    t.Field("isInspect", &E::isInspect);
    t.Method("ExamineObject", &E::ExamineObject);
    t.Method("CancelExamine", &E::CancelExamine);
}

namespace {
// An unbound key is None and counts as not pressed, here and in Key.
bool KeyDown(engine::KeyCode key) {
    return key != engine::KeyCode::None && engine::Input::GetKeyDown(key);
}
bool Key(engine::KeyCode key) {
    return key != engine::KeyCode::None && engine::Input::GetKey(key);
}
bool IsMesh(const engine::Collider& c) {
    return dynamic_cast<const engine::MeshCollider*>(&c) != nullptr;
}
void SetCameraMask(const engine::Handle<engine::Camera>& cam, int mask) {
    if (engine::Camera* c = cam.Get()) c->cullingMask = mask;
}
} // namespace

// InteractManager and PlayerFunctions must sit on the same object; without both the component
// disables itself. The other references may be missing and are checked where they are used.
void ExamineManager::Start() {
    interact.Reset(GetComponent<InteractManager>());
    pfunc.Reset(GetComponent<PlayerFunctions>());
    if (!interact || !pfunc) {
        engine::Log::Error("Missing one or more scripts in " + gameObject().Name());
        SetEnabled(false);
        return;
    }
    inputManager.Reset(engine::FindObjectOfType<InputController>());
    gameManager.Reset(Vrex_GameManager::Instance());
    floatingItem.Reset(engine::FindObjectOfType<FloatingIconManager>());
    if (engine::Light* light = examineLight.Get()) light->SetEnabled(false);
    delay.Reset(transform().Root().gameObject().GetComponentInChildren<DelayEffect>(true));
    if (auto* registry = GetComponent<ScriptManager>()) {
        PlayerCam = registry->MainCamera;
        ArmsCam = registry->ArmsCamera;
    }
    // The normal masks are read before an examination can swap them, because EndExamination writes
    // these values back.
    if (engine::Camera* c = PlayerCam.Get()) DefaultMainCamMask = c->cullingMask;
    if (engine::Camera* c = ArmsCam.Get()) DefaultArmsCamMask = c->cullingMask;
    if (InteractManager* manager = interact.Get()) pickupRange = manager->RaycastRange;
}

// The player's mover is looked up on the root object and serves as the collider to ignore; null
// when the root has none.
engine::Collider* ExamineManager::PlayerCollider() const {
    return transform().Root().gameObject().GetComponent<engine::CharacterController>();
}

// One frame runs in a fixed order: read keys, toggle the wish to examine, bring the held state in
// line with it, refresh the aim, then let the held item react to input. A pause stops everything
// after the key bindings. The later steps rely on the earlier ones, since a put-back in this frame
// clears priorityObject and so ends the frame before the item's input steps.
void ExamineManager::Update() {
    if (InputController* input = inputManager.Get(); input && input->HasInputs()) {
        useKey = input->GetInput("Use");
        grabKey = input->GetInput("Pickup");
        rotateKey = input->GetInput("Fire");
    }
    DragRigidbody* drag = transform().Root().gameObject().GetComponentInChildren<DragRigidbody>(true);
    otherHeld = drag && drag->isObjectHeld;
    Vrex_GameManager* gm = gameManager.Get();
    if (gm && gm->isPaused) return;

    // With the pointer out for clicking parts, a left press is a click on a part even where the
    // grab key is that same button: otherwise it would put the item back and no part could ever
    // be clicked.
    const bool pressIsAClick = cursorShown && grabKey == engine::KeyCode::Mouse0;
    // The grab key flips the wish only with a target that can be examined and outside the AntiSpam
    // wait. isPressed is a latch: the press sets it, and a later pass without an accepted press
    // clears it.
    if (objectRaycast && firstExamine && !antiSpam && firstExamine->examineType != Item::ExamineType::None) {
        if (KeyDown(grabKey) && !isPressed && !otherHeld && !pressIsAClick) {
            isPressed = true;
            isExamining = !isExamining;
        } else if (isPressed) {
            isPressed = false;
        }
    }
    if (isExamining) {
        // FirstPhase sets isObjectHeld, so it runs once per examination and the following frames
        // go to HoldObject.
        if (isObjectHeld)
            HoldObject();
        else if (objectRaycast && firstExamine) {
            FirstPhase();
            tryExamine = true;
        }
    } else if (isObjectHeld) {
        // With a part lifted, the first grab press puts only the part back and restores the wish,
        // so the main item stays in hand; another press is needed to drop that.
        if (secondExamine) {
            SecondExaminedObject(false);
            isExamining = true;
        } else {
            DropObject();
        }
    }
    // Viewport coordinates run from 0 to 1, so this is the ray through the centre of the view. The
    // search below uses it, and so does HoldObject on the next frame.
    if (engine::Camera* cam = PlayerCam.Get()) PlayerAim = cam->ViewportPointToRay({0.5f, 0.5f, 0});

    // An inspected copy was set as the target by ExamineObject; searching here could replace or
    // clear it.
    if (!isInspect) {
        engine::RaycastHit hit;
        bool aimed = false;
        if (engine::Physics::Raycast(PlayerAim, hit, pickupRange, CullLayers)) {
            engine::GameObject* go = hit.collider() ? &hit.collider()->gameObject() : nullptr;
            auto* item = go ? go->GetComponent<Item>() : nullptr;
            // The ray must hit an InteractiveItem whose object is on the interact layer; a nearer
            // hit of another kind blocks what lies behind it.
            if (item && go->Layer() == engine::LayerMask::NameToLayer(InteractLayer)) {
                objectRaycast.Reset(go);
                firstExamine.Reset(item);
                aimed = true;
            }
        }
        // Once an examination has begun, looking away no longer clears the target; tryExamine
        // holds it until EndExamination.
        if (!aimed && !tryExamine) {
            objectRaycast.Reset();
            firstExamine.Reset();
        }
    }

    float x = engine::Input::GetAxis("Mouse X"), y = engine::Input::GetAxis("Mouse Y");
    // Movement inside the dead zone counts as none: with a dead zone of 0.1 and speed 3, an axis
    // value of 0.05 gives 0 and 0.5 gives -1.5 degrees. The sideways sign is flipped, the vertical
    // one is not.
    float h = std::abs(x) > rotationDeadzone ? -x * rotateSpeed : 0;
    float v = std::abs(y) > rotationDeadzone ? y * rotateSpeed : 0;
    // The steps below read priorityObject without checking it, so this test is what allows them to
    // run.
    if (!priorityObject || !objectHeld || !isObjectHeld) return;
    RotateStep(h, v);
    if (isPaper) {
        ReadStep();
    } else {
        Item* p = priorityObject.Get();
        // Items that can only be looked at, interact objects and inspected copies cannot be taken
        // with the use key.
        if (p->ItemType != Item::Type::OnlyExamine && p->ItemType != Item::Type::InteractObject &&
            !isInspect && KeyDown(useKey) && !isPressed) {
            isPressed = true;
            TakeObject(static_cast<bool>(secondExamine), &p->gameObject());
            // TakeObject may have cleared priorityObject, which CursorStep would go on to read.
            return;
        }
    }
    CursorStep();
}

// Turns the item about the camera's up and right axes in world space. Multiplying from the left
// keeps the motion aligned with the view, however far the item is already turned. Reading or
// showing the pointer suspends it.
void ExamineManager::RotateStep(float h, float v) {
    Item* p = priorityObject.Get();
    engine::Camera* cam = PlayerCam.Get();
    if (!Key(rotateKey) || isReading || cursorShown || !cam) return;
    engine::Transform& t = p->transform();
    auto turn = [&](const Vector3& axis, float degrees) {
        t.SetRotation(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * t.Rotation());
    };
    using R = Item::ExamineRotate;
    if (p->examineRotate == R::Horizontal || p->examineRotate == R::Both) turn(cam->transform().Up(), h);
    if (p->examineRotate == R::Vertical || p->examineRotate == R::Both) turn(cam->transform().Right(), v);
}

// The use key opens and closes the text, with a latch of its own because isPressed belongs to the
// grab and cursor handling. The text and its size are set again on every frame of reading, so they
// follow the current item.
void ExamineManager::ReadStep() {
    if (KeyDown(useKey) && !isPressedRead) {
        isPressedRead = true;
        isReading = !isReading;
    } else if (isPressedRead) {
        isPressedRead = false;
    }
    Item* p = priorityObject.Get();
    if (isReading) {
        if (engine::Text* text = paperText.Get()) {
            text->SetText(p->paperReadText);
            text->fontSize = p->textSize;
        }
        if (engine::GameObject* ui = paperUI.Get()) ui->SetActive(true);
    } else if (engine::GameObject* ui = paperUI.Get()) {
        ui->SetActive(false);
    }
}

void ExamineManager::CursorStep() {
    Item* p = priorityObject.Get();
    Vrex_GameManager* gm = gameManager.Get();
    // An item without a cursor also takes away a pointer that was shown for the item before it.
    if (!p->enableCursor) {
        if (cursorShown && gm) gm->ShowCursor(false);
        cursorShown = false;
        return;
    }
    // The right button toggles the pointer; isPressed blocks another toggle until a pass without a
    // new press clears it.
    if (engine::Input::GetMouseButtonDown(1) && !isPressed) {
        isPressed = true;
        cursorShown = !cursorShown;
        if (gm) gm->ShowCursor(cursorShown);
        engine::Log::Info("---------   Only Examin Object        Called   cursor ");
    } else if (isPressed && !engine::Input::GetMouseButtonDown(1)) {
        isPressed = false;
    }
    if (cursorShown && engine::Input::GetMouseButtonDown(0)) ClickPart();
}

// Decides by what lies under the pointer, first match first: a collectable item goes to
// InteractManager, an object with an enabled examine animation plays it, and another item is
// lifted as the second one. An object that is no item gets an "Interact" message. Clicking the
// main item, or another item while a part is already lifted, does nothing unless one of the first
// two cases applies.
void ExamineManager::ClickPart() {
    engine::Camera* cam = PlayerCam.Get();
    if (!cam) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::MousePosition()), hit, 5, CullLayers))
        return;
    engine::GameObject& go = hit.collider()->gameObject();
    auto* item = go.GetComponent<Item>();
    if (item && item->examineCollect) {
        if (InteractManager* manager = interact.Get()) manager->Interact(&go);
    } else if (auto* anim = go.GetComponent<ExamineObjectAnimation>(); anim && anim->Enabled()) {
        anim->PlayAnimation();
    } else if (item && item != firstExamine.Get() && !secondExamine) {
        secondExamine.Reset(item);
        SecondExaminedObject(true);
    } else if (!item) {
        go.SendMessage("Interact");
    }
}

// Starts holding the current target. It first records the item's place, colliders and bodies, and
// changes them only after that, because DropObject can restore only what was noted here. Then it
// swaps the camera masks, quiets the icons, sway and player functions, and locks the controls.
void ExamineManager::FirstPhase() {
    StartCoroutine(AntiSpam());
    engine::GameObject* go = objectRaycast.Get();
    Item* item = firstExamine.Get();
    if (auto* event = go->GetComponent<ItemEvent>()) {
        engine::Log::Info("---------   examin event        Called      " + event->gameObject().Name());
        event->DoEvent();
    }
    engine::Log::Info("---------   Only Examin Object        Called");
    // Set before ShowExamineUI, which returns without drawing the hints when there is no priority
    // object.
    priorityObject.Reset(item);
    objectHeld.Reset(go);
    objectPosition = go->transform().Position();
    objectRotation = go->transform().Rotation();
    isPaper = item->examineType == Item::ExamineType::Paper;
    if (engine::Light* light = examineLight.Get()) light->SetEnabled(true);
    // A copy from the inventory counts as known, so its name appears at once and not after
    // timeToExamine.
    if (isInspect) item->isExamined = true;
    Vrex_GameManager* gm = gameManager.Get();
    if (gm) {
        if (isPaper) {
            gm->ShowExamineSprites(useKey, "Read");
        } else {
            if (!item->ItemName.empty()) {
                if (item->isExamined)
                    gm->ShowExamineText(item->ItemName);
                else
                    StartCoroutine(DelayedName(item->ItemName));
            }
            ShowExamineUI(false);
        }
    }
    SetLayer(*go, "Examine", false);
    colliderStates.clear();
    engine::Collider* player = PlayerCollider();
    for (engine::Collider* c : go->GetComponentsInChildren<engine::Collider>(true)) {
        // Each flag as it was, so that the put-back leaves the item exactly as it was found.
        ColliderState state{engine::Handle<engine::Collider>(c), c->isTrigger,
                            player && engine::Physics::GetIgnoreCollision(*c, *player)};
        colliderStates.push_back(state);
        // Mesh colliders keep their trigger flag; they are only made to ignore the player.
        if (!IsMesh(*c)) c->SetIsTrigger(true);
        if (player) engine::Physics::IgnoreCollision(*c, *player, true);
    }
    ExamineRBs.clear();
    for (engine::Rigidbody* body : go->GetComponentsInChildren<engine::Rigidbody>(true))
        ExamineRBs.push_back(
            {engine::Handle<engine::GameObject>(&body->gameObject()), {body->isKinematic, body->useGravity}});
    SetCameraMask(PlayerCam, ExamineMainCamMask);
    SetCameraMask(ArmsCam, ExamineArmsCamMask);
    if (item->faceToCamera) FaceCamera(go->transform(), *item);
    SetFloatingIconsVisible(false);
    if (DelayEffect* d = delay.Get()) d->isEnabled = false;
    if (PlayerFunctions* f = pfunc.Get()) f->SetEnabled(false);
    if (gm) {
        gm->isOverlapping = true;
        gm->HideSprites(hideType::Interact);
        gm->LockPlayerControls(false, false, false, 1, true, true, 1);
    }
    if (auto* registry = GetComponent<ScriptManager>()) registry->ScriptEnabledGlobal = false;
    // From the next frame on Update calls HoldObject, which carries the item to this distance.
    isObjectHeld = true;
    distance = item->ExamineDistance;
}

// Gives the item the camera's own orientation and then adds its faceRotation; with a zero
// faceRotation the two are aligned.
void ExamineManager::FaceCamera(engine::Transform& t, const Item& info) {
    engine::Camera* cam = PlayerCam.Get();
    if (!cam) return;
    engine::Quaternion facing = glm::quatLookAtLH(cam->transform().Forward(), cam->transform().Up());
    t.SetRotation(facing * engine::EulerToQuaternion(info.faceRotation));
}

// Shows the name after timeToExamine and marks all items of that name as examined, so the next one
// is named immediately. EndExamination stops the wait, so an item put back too early stays
// unknown. The name is taken by value because the routine outlives the call, and handles are
// checked afterwards because items may vanish meanwhile.
engine::Routine ExamineManager::DelayedName(std::string name) {
    if (Vrex_GameManager* gm = gameManager.Get()) gm->isExamining = true;
    std::vector<engine::Handle<Item>> same;
    for (Item* other : engine::Runtime::Current().FindObjectsOfType<Item>(true))
        if (other->ItemName == name) same.emplace_back(other);
    co_await engine::WaitForSeconds(timeToExamine);
    if (Vrex_GameManager* gm = gameManager.Get()) gm->ShowExamineText(name);
    for (auto& other : same)
        if (Item* i = other.Get()) i->isExamined = true;
}

// Pulls the item toward its place in front of the eye by a share of the gap each frame: at
// pickupSpeed 10 and a 0.02 s frame, 0.2 of it. The clamp at 1 keeps a long frame from
// overshooting.
void ExamineManager::HoldObject() {
    if (InteractManager* manager = interact.Get()) manager->CrosshairVisible(false);
    engine::GameObject* go = objectHeld.Get();
    engine::Camera* cam = PlayerCam.Get();
    if (!go || !cam) return;
    float k = std::clamp(engine::Time::DeltaTime() * pickupSpeed, 0.0f, 1.0f);
    Vector3 eye = cam->transform().Position();
    // A lifted part follows the same ray at its own distance, while the main item stays at the
    // distance set in FirstPhase.
    if (Item* second = secondExamine.Get()) {
        Vector3 target = eye + PlayerAim.direction * second->ExamineDistance;
        second->transform().SetPosition(glm::mix(second->transform().Position(), target, k));
    }
    if (auto* body = go->GetComponent<engine::Rigidbody>()) {
        body->isKinematic = true;
        body->useGravity = false;
        body->collisionDetectionMode = engine::CollisionDetectionMode::Discrete;
    }
    Vector3 target = eye + PlayerAim.direction * distance;
    go->transform().SetPosition(glm::mix(go->transform().Position(), target, k));
}

// Rotate and cursor hints follow the priority object, while the take hint depends on the first
// item's type unless a part is lifted. An inspected copy gets no take hint, matching the test in
// Update.
void ExamineManager::ShowExamineUI(bool secondItem) {
    Vrex_GameManager* gm = gameManager.Get();
    Item* p = priorityObject.Get();
    Item* first = firstExamine.Get();
    if (!gm || !p || !first) return;
    bool rotate = p->examineRotate != Item::ExamineRotate::None;
    bool cursor = p->enableCursor;
    using T = Item::Type;
    if (secondItem) {
        gm->ShowExamineSprites(true, p->ItemType != T::OnlyExamine, rotate, cursor, "Put Away", "Take");
    } else if (first->ItemType == T::InteractObject && !isInspect) {
        gm->ShowExamineSprites(true, false, rotate, cursor, "", "Take");
    } else if (first->ItemType != T::OnlyExamine && !isInspect) {
        gm->ShowExamineSprites(true, true, rotate, cursor, "", "Take");
    } else {
        gm->ShowExamineSprites(true, false, rotate, cursor,
                               first->ItemType == T::OnlyExamine ? "" : "Put Away", "Take");
    }
}

// With lift true it makes the part the priority object and detaches it; with false it returns the
// part and gives priority back to the first item. It needs the first item in both cases.
void ExamineManager::SecondExaminedObject(bool lift) {
    Item* second = secondExamine.Get();
    Item* first = firstExamine.Get();
    if (!first) return;
    // The part may be gone after being taken, so there is nothing to return and only the first
    // item's priority, hints and layer are restored.
    if (!second) {
        priorityObject.Reset(first);
        ShowExamineUI(false);
        SetLayer(first->gameObject(), "Examine", false);
        return;
    }
    engine::Transform& t = second->transform();
    if (lift) {
        priorityObject.Reset(second);
        ShowExamineUI(true);
        second->floatingIconEnabled = false;
        // Parent and world pose are noted before the detach and the turn toward the camera, as the
        // return path needs the originals.
        oldSecondObjT.Reset(t.Parent());
        oldSecondObjPos = t.Position();
        oldSecondRot = t.Rotation();
        t.SetParent(nullptr, true);
        if (second->faceToCamera) FaceCamera(t, *second);
        // Just one of the two is on the "Examine" layer at a time. The first item is moved off it
        // before the part is moved on.
        SetLayer(first->gameObject(), InteractLayer, false);
        SetLayer(second->gameObject(), "Examine", false);
        return;
    }
    priorityObject.Reset(first);
    ShowExamineUI(false);
    t.SetParent(oldSecondObjT.Get(), true);
    t.SetPosition(oldSecondObjPos);
    t.SetRotation(oldSecondRot);
    second->floatingIconEnabled = true;
    secondExamine.Reset();
    SetLayer(first->gameObject(), "Examine", false);
}

// Moves the root and each object with a renderer to the layer, including inactive ones; a child
// without a renderer keeps its own. If the name resolves to a negative index the layers stay as
// they are, but the shadow mode still changes.
void ExamineManager::SetLayer(engine::GameObject& root, const std::string& layer, bool shadows) {
    int index = engine::LayerMask::NameToLayer(layer);
    for (engine::Renderer* r : root.GetComponentsInChildren<engine::Renderer>(true)) {
        if (index >= 0) r->gameObject().SetLayer(index);
        r->shadowCastingMode = shadows ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off;
    }
    if (index >= 0) root.SetLayer(index);
}

void ExamineManager::SetFloatingIconsVisible(bool visible) {
    if (!firstExamine) return;
    if (FloatingIconManager* icons = floatingItem.Get()) icons->SetAllIconsVisible(visible);
}

// Undoes FirstPhase from the inside out: the lifted part, the item's layer and place, its bodies,
// its colliders, and lastly the shared state. EndExamination has to follow the restoring, because
// it clears objectHeld and ExamineRBs.
void ExamineManager::DropObject() {
    SetFloatingIconsVisible(true);
    if (secondExamine) SecondExaminedObject(false);
    distance = 0;
    if (engine::Light* light = examineLight.Get()) light->SetEnabled(false);
    engine::GameObject* go = objectHeld.Get();
    if (go) {
        SetLayer(*go, InteractLayer, true);
        // An inspected copy has no place in the world to return to, so it is destroyed.
        if (isInspect) {
            engine::Destroy(go);
            isInspect = false;
        } else {
            go->transform().SetPosition(objectPosition);
            go->transform().SetRotation(objectRotation);
        }
    }
    for (const RigidbodyExamine& rb : ExamineRBs)
        if (engine::GameObject* o = rb.rbObject.Get())
            if (auto* body = o->GetComponent<engine::Rigidbody>()) {
                body->isKinematic = rb.rbParameters.isKinematic;
                body->useGravity = rb.rbParameters.useGravity;
            }
    // Every collider back as it was found: its own trigger flag, and the player's mover
    // colliding with it again, so that the player cannot walk through a put-back item.
    engine::Collider* player = PlayerCollider();
    for (const ColliderState& state : colliderStates)
        if (engine::Collider* c = state.collider.Get()) {
            c->SetIsTrigger(state.isTrigger);
            if (player) engine::Physics::IgnoreCollision(*c, *player, state.ignoredPlayer);
        }
    colliderStates.clear();
    EndExamination();
    // Loops over a copy of the list, so a callback may add or remove entries while it runs.
    for (auto& callback : std::vector<ActionDelegate>(onDropObject))
        if (callback) callback(*this);
    // Both routines start after EndExamination, whose StopAllCoroutines would otherwise end them.
    // A fresh AntiSpam also makes sure the flag is cleared if the earlier one was stopped halfway.
    StartCoroutine(AntiSpam());
    StartCoroutine(UnlockAfterPhysics());
}

// Common end of dropping and taking: cancels pending routines, restores the player's scripts,
// masks and screen, and resets the held state. It leaves the item's own pose, bodies and colliders
// alone, which is why DropObject handles those first.
void ExamineManager::EndExamination() {
    StopAllCoroutines();
    if (auto* registry = GetComponent<ScriptManager>()) registry->ScriptEnabledGlobal = true;
    if (Vrex_GameManager* gm = gameManager.Get()) {
        gm->isOverlapping = false;
        gm->HideExamine();
        gm->HideSprites(hideType::Examine);
    }
    engine::Log::Info("Examin Hide");
    if (FloatingIconManager* icons = floatingItem.Get()) icons->SetAllIconsVisible(true);
    if (DelayEffect* d = delay.Get()) d->isEnabled = true;
    SetCameraMask(PlayerCam, DefaultMainCamMask);
    SetCameraMask(ArmsCam, DefaultArmsCamMask);
    if (engine::GameObject* ui = paperUI.Get()) ui->SetActive(false);
    if (PlayerFunctions* f = pfunc.Get()) f->SetEnabled(true);
    isObjectHeld = tryExamine = isExamining = isReading = false;
    priorityObject.Reset();
    objectHeld.Reset();
    firstExamine.Reset();
    objectRaycast.Reset();
    ExamineRBs.clear();
}

// If the interaction is refused, nothing changes and the item stays in hand. Taking a lifted part
// returns to the first item; taking the main item ends the examination.
void ExamineManager::TakeObject(bool takeSecond, engine::GameObject* take) {
    InteractManager* manager = interact.Get();
    if (!manager || !manager->Interact(take)) return;
    if (takeSecond) {
        SecondExaminedObject(false);
        return;
    }
    // The item is in the inventory now: nothing of it is put back.
    colliderStates.clear();
    EndExamination();
    StartCoroutine(AntiSpam());
    StartCoroutine(UnlockAfterPhysics());
}

// Prepares an object for inspection and only sets the flags; the next unpaused Update finds
// isExamining without isObjectHeld and runs FirstPhase on it.
void ExamineManager::ExamineObject(engine::GameObject* object) {
    if (!object) return;
    auto* item = object->GetComponent<Item>();
    engine::Camera* cam = PlayerCam.Get();
    if (!item || !cam) {
        engine::Log::Error("[ExamineManager] nothing to inspect: the copy has no InteractiveItem");
        return;
    }
    object->SetName("Inspect: " + item->ItemName);
    // A world object that is only picked up has no way of being examined, and the copy could
    // then never be put away again.
    if (item->examineType == Item::ExamineType::None) item->examineType = Item::ExamineType::Object;
    if (auto* body = object->GetComponent<engine::Rigidbody>()) {
        body->isKinematic = false;
        body->useGravity = false;
    }
    // The aim is worked out afresh, so the starting place does not depend on when Update last ran.
    PlayerAim = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    object->transform().SetPosition(cam->transform().Position() +
                                    PlayerAim.direction * item->ExamineDistance);
    if (auto* save = object->GetComponent<SaveObject>()) engine::Destroy(save);
    if (engine::Collider* player = PlayerCollider())
        for (engine::Collider* c : object->GetComponentsInChildren<engine::Collider>(true))
            engine::Physics::IgnoreCollision(*c, *player, true);
    objectRaycast.Reset(object);
    firstExamine.Reset(item);
    isExamining = true;
    isInspect = true;
}

// Withdraws only the wish; the next unpaused Update carries out the put-back, and with a part
// lifted that returns just the part.
void ExamineManager::CancelExamine() {
    isExamining = false;
    isPressed = false;
}

// Blocks the grab key for spamWaitTime after an item is lifted, dropped or taken, so quick presses
// cannot flip the state back and forth.
engine::Routine ExamineManager::AntiSpam() {
    antiSpam = true;
    co_await engine::WaitForSeconds(spamWaitTime);
    antiSpam = false;
}

// Waits for a physics step after the colliders were restored before the player gets the controls
// and crosshair back.
engine::Routine ExamineManager::UnlockAfterPhysics() {
    co_await engine::WaitForFixedUpdate();
    if (Vrex_GameManager* gm = gameManager.Get())
        gm->LockPlayerControls(true, true, false, 1, false, false, 2);
    if (InteractManager* manager = interact.Get()) manager->CrosshairVisible(true);
}
