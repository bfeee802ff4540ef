#include "world/drag_rigidbody.h"

#include "engine/core/reflect.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "framework/input_controller.h"
#include "framework/script_manager.h"
#include "framework/vrex_game_manager.h"
#include "player/interact_manager.h"
#include "player/item_switcher.h"

VREX_REFLECT(DragRigidbody) {
    t.Base<engine::Behaviour>();
    t.Field("dragHideWeapon", &DragRigidbody::dragHideWeapon);
    t.Field("throwStrength", &DragRigidbody::throwStrength);
    t.Method("PickUp", &DragRigidbody::PickUp);
    t.Method("Drop", &DragRigidbody::Drop);
    t.Method("Throw", &DragRigidbody::Throw);
}

namespace {
template <typename T> T* Script(const engine::Component& self) {
    auto* registry = self.GetComponent<ScriptManager>();
    if (T* found = registry ? registry->GetScript<T>() : nullptr) return found;
    return self.GetComponent<T>();
}
bool KeyDown(const char* input) {
    InputController* bindings = InputController::Instance();
    return bindings && engine::Input::GetKeyDown(bindings->GetInput(input));
}
} // namespace

void DragRigidbody::Update() {
    if (Vrex_GameManager* gm = Vrex_GameManager::Instance()) gm->isHeld = isObjectHeld;
    if (auto* interact = Script<InteractManager>(*this)) interact->isHeld = isObjectHeld;
    if (!isObjectHeld) return;
    if (!objectHeld) {
        // The held object was destroyed in the hand.
        Release();
        return;
    }
    if (KeyDown("Throw"))
        Throw();
    else if (KeyDown("Pickup"))
        Drop();
}

void DragRigidbody::PickUp(engine::GameObject* target) {
    if (!target || isObjectHeld) return;
    objectHeld.Reset(target);
    if (auto* body = target->GetComponent<engine::Rigidbody>()) {
        body->isKinematic = true;
        body->useGravity = false;
    }
    target->transform().SetParent(&transform());
    if (dragHideWeapon)
        if (auto* switcher = Script<ItemSwitcher>(*this)) switcher->FreeHands(true);
    if (Vrex_GameManager* gm = Vrex_GameManager::Instance()) {
        gm->isGrabbed = true;
        gm->ShowGrabSprites();
    }
    if (auto* interact = Script<InteractManager>(*this)) interact->CrosshairVisible(false);
    isObjectHeld = true;
}

void DragRigidbody::Release() {
    if (engine::GameObject* held = objectHeld.Get()) {
        held->transform().SetParent(nullptr);
        if (auto* body = held->GetComponent<engine::Rigidbody>()) {
            body->isKinematic = false;
            body->useGravity = true;
        }
    }
    objectHeld.Reset();
    isObjectHeld = false;
    if (dragHideWeapon)
        if (auto* switcher = Script<ItemSwitcher>(*this)) switcher->FreeHands(false);
    if (Vrex_GameManager* gm = Vrex_GameManager::Instance()) {
        gm->isGrabbed = false;
        gm->HideSprites(hideType::Grab);
    }
    if (auto* interact = Script<InteractManager>(*this)) interact->CrosshairVisible(true);
}

void DragRigidbody::Drop() {
    if (isObjectHeld) Release();
}

void DragRigidbody::Throw() {
    if (!isObjectHeld) return;
    engine::Handle<engine::GameObject> thrown = objectHeld;
    Release();
    if (engine::GameObject* t = thrown.Get())
        if (auto* body = t->GetComponent<engine::Rigidbody>())
            body->AddForce(transform().Forward() * throwStrength, engine::ForceMode::Impulse);
}
