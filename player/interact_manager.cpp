/*
 * Turns what the player looks at into prompts, a crosshair and, on a key press, a use or a
 * pick-up. Update first lets the use key act on RaycastObject, as the last AimStep left it, then
 * calls AimStep to cast a new ray and refresh the handles to the aimed object's components.
 * ShowPrompts and Interact read those handles, so their answers belong to the latest ray. For an
 * item to be carried, Interact asks the Inventory to take it before it sends the object its use
 * message, and a refusal returns ahead of that message.
 */
#include "player/interact_manager.h"

#include "player/inventory.h"
#include "player/item_switcher.h"

#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/reflect.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/crosshair_reticle.h"
#include "framework/input_controller.h"
#include "framework/script_manager.h"
#include "framework/ui_object_info.h"
#include "framework/vrex_game_manager.h"
#include "world/dynamic_object.h"
#include "world/dynamic_object_plank.h"
#include "world/interactive_item.h"
#include "world/message.h"

// The strings are the names the members are registered under, so a changed string is a different
// field to whatever looks it up. The default_ copies are not listed because Start derives them.
VREX_REFLECT(InteractManager) {
    using M = InteractManager;
    t.Base<engine::Behaviour>();
    t.Field("RaycastRange", &M::RaycastRange);
    t.Field("cullLayers", &M::cullLayers);
    t.Field("InteractLayer", &M::InteractLayer);
    t.Field("defaultCrosshair", &M::defaultCrosshair);
    t.Field("interactCrosshair", &M::interactCrosshair);
    t.Field("crosshairSize", &M::crosshairSize);
    t.Field("interactSize", &M::interactSize);
    t.Field("PickupHintFormat", &M::PickupHintFormat);
    t.Field("TakeText", &M::TakeText);
    t.Field("UseText", &M::UseText);
    t.Field("UnlockText", &M::UnlockText);
    t.Field("GrabText", &M::GrabText);
    t.Field("DragText", &M::DragText);
    t.Field("ExamineText", &M::ExamineText);
    t.Field("RemoveText", &M::RemoveText);
    t.Field("isHeld", &M::isHeld);
    t.Field("inUse", &M::inUse);
    t.Field("RaycastTag", &M::RaycastTag);
    t.Field("correctLayer", &M::correctLayer);
    t.Method("CrosshairVisible", &M::CrosshairVisible);
    t.Method("CrosshairChange", &M::CrosshairChange);
    t.Method("ResetCrosshair", &M::ResetCrosshair);
}

using engine::GameObject;

void InteractManager::Start() {
    // A manager that has registered itself is taken directly; the search through the scene is the
    // fallback.
    inputManager.Reset(InputController::IsInitialized() ? InputController::Instance()
                                                        : engine::FindObjectOfType<InputController>());
    gameManager.Reset(Vrex_GameManager::IsInitialized() ? Vrex_GameManager::Instance()
                                                        : engine::FindObjectOfType<Vrex_GameManager>());
    // A registry on this object wins over the global one. The camera comes from it too, and while
    // mainCamera is empty AimStep casts no ray.
    ScriptManager* registry = GetComponent<ScriptManager>();
    if (!registry && ScriptManager::IsInitialized()) registry = ScriptManager::Instance();
    if (registry) {
        itemSelector.Reset(registry->GetScript<ItemSwitcher>());
        mainCamera.Reset(registry->MainCamera.Get());
    }
    // Keeps the configured sizes and sprite before any reticle can overwrite them;
    // ResetCrosshairCopies restores from these.
    default_crosshairSize = crosshairSize;
    default_interactSize = interactSize;
    default_interactCrosshair.Reset(interactCrosshair.Get());
    if (Vrex_GameManager* gm = gameManager.Get()) CrosshairUI.Reset(gm->Crosshair.Get());
    dynamicObj.Reset();
    RaycastObject.Reset();
}

void InteractManager::Update() {
    // The inventory is looked up again each frame, with the global one as fallback, so Interact
    // can work even if it was not there at Start.
    ScriptManager* registry = GetComponent<ScriptManager>();
    inventory.Reset(registry ? registry->GetScript<Inventory>() : nullptr);
    if (!inventory && Inventory::IsInitialized()) inventory.Reset(Inventory::Instance());
    // Keys are read again each frame, so a changed binding counts at once. Until the controller
    // has its inputs, both keep their last value.
    if (InputController* input = inputManager.Get(); input && input->HasInputs()) {
        UseKey = input->GetInput("Use");
        PickupKey = input->GetInput("Pickup");
    }
    // The key before the aim: a press acts on what the previous frame found.
    if (engine::Input::GetKey(UseKey) && RaycastObject && !isPressed && !isHeld && !inUse) {
        // isPressed makes one press act once: it is set whatever Interact returns, so holding the
        // key on a refused item does not ask again every frame.
        Interact(RaycastObject.Get());
        isPressed = true;
    } else if (!engine::Input::GetKey(UseKey) && isPressed) {
        // Only the release of the key arms the next use.
        isPressed = false;
    }
    AimStep();
}

void InteractManager::ResetCrosshairCopies() {
    crosshairSize = default_crosshairSize;
    interactSize = default_interactSize;
    interactCrosshair.Reset(default_interactCrosshair.Get());
}

// Finds the aimed object and brings handles, prompts and crosshair in line with it. Either the
// target passes the layer test and everything is refreshed, or the state of the previous target is
// cleared.
void InteractManager::AimStep() {
    Vrex_GameManager* gm = gameManager.Get();
    engine::Camera* cam = mainCamera.Get();
    engine::RaycastHit hit;
    // The point 0.5, 0.5 is the middle of the view. cullLayers decides what the ray can hit at
    // all, the layer test below what counts as usable, so a hit on another layer still hides what
    // is behind it.
    const bool any = cam && engine::Physics::Raycast(cam->ViewportPointToRay({0.5f, 0.5f, 0}), hit,
                                                     RaycastRange, cullLayers);
    GameObject* target = any ? hit.gameObject() : nullptr;
    const int layer = engine::LayerMask::NameToLayer(InteractLayer);
    if (target && layer >= 0 && target->Layer() == layer) {
        // A new target may set only one of the two prompt lines, so the lines of the old target
        // are hidden first.
        if (target != RaycastObject.Get() && gm) gm->HideSprites(hideType::Interact);
        RaycastObject.Reset(target);
        RaycastTag = hit.collider() ? hit.collider()->Tag() : std::string();
        correctLayer = true;
        // A component the target lacks gives null, which also clears what the previous target left
        // in the handle.
        interactItem.Reset(target->GetComponent<InteractiveItem>());
        dynamicObj.Reset(target->GetComponent<DynamicObject>());
        objectInfo.Reset(target->GetComponent<UIObjectInfo>());
        // A locked door keeps the common crosshair: its own would promise a use it refuses.
        if (auto* reticle = target->GetComponent<CrosshairReticle>()) {
            DynamicObject* door = dynamicObj.Get();
            if (!door || door->useType != DynamicObject::Type_Use::Locked) {
                interactCrosshair.Reset(reticle->interactSprite.Get());
                interactSize = reticle->size;
            }
        }
        // Reset after the reticle is taken, so a newly aimed object shows its own from the
        // second frame on.
        if (LastRaycastObject && LastRaycastObject.Get() != target) ResetCrosshairCopies();
        // This handle is kept when the aim leaves, so coming back to the same object skips the
        // reset above and shows its reticle in the first frame.
        LastRaycastObject.Reset(target);
        if (UIObjectInfo* info = objectInfo.Get(); info && !info->objectTitle.empty() && gm)
            gm->ShowInteractInfo(info->objectTitle);
        // While inUse is set the prompts are held back, but the crosshair still changes.
        if (!inUse) ShowPrompts(*target);
        CrosshairChange(true);
    } else {
        // Losing a target clears correctLayer, which lets the block below drop the handles and put
        // the common crosshair back.
        if (RaycastObject) correctLayer = false;
        if (!correctLayer) {
            ResetCrosshairCopies();
            CrosshairChange(false);
            if (gm) gm->HideSprites(hideType::Interact);
            RaycastObject.Reset();
            dynamicObj.Reset();
            interactItem.Reset();
            objectInfo.Reset();
        }
    }
    // Covers an empty RaycastObject while correctLayer is still true, a state the branch above
    // leaves untouched.
    if (!RaycastObject) {
        if (gm) gm->HideSprites(hideType::Interact);
        CrosshairChange(false);
        dynamicObj.Reset();
    }
}

void InteractManager::ShowPrompts(GameObject& aimed) {
    Vrex_GameManager* gm = gameManager.Get();
    if (!gm) return;
    if (DynamicObject* door = dynamicObj.Get()) {
        // Unlock is offered only if the key check passes; a locked door without its key gets the
        // drag or use text like any other.
        if (door->useType == DynamicObject::Type_Use::Locked && door->CheckHasKey())
            gm->ShowInteractSprite(1, UnlockText, UseKey);
        else if (door->interactType == DynamicObject::Type_Interact::Mouse)
            gm->ShowInteractSprite(1, DragText, UseKey);
        else
            gm->ShowInteractSprite(1, UseText, UseKey);
        return;
    }
    if (InteractiveItem* item = interactItem.Get()) {
        if (item->showItemName && !item->ItemName.empty()) gm->ShowInteractInfo(item->ItemName);
        const bool onlyExamine = item->ItemType == InteractiveItem::Type::OnlyExamine;
        const bool examinable = item->examineType != InteractiveItem::ExamineType::None;
        // An object that can be both taken and grabbed uses both lines, which leaves none for
        // examining.
        if (RaycastTag == "GrabUse") {
            if (onlyExamine) return;
            gm->ShowInteractSprite(1, TakeText, UseKey);
            gm->ShowInteractSprite(2, GrabText, PickupKey);
        } else if (onlyExamine) {
            gm->ShowInteractSprite(2, ExamineText, PickupKey);
        } else {
            // The use key either works an InteractObject or takes the item; an examine type other
            // than None adds the second line.
            gm->ShowInteractSprite(
                1, item->ItemType == InteractiveItem::Type::InteractObject ? UseText : TakeText, UseKey);
            if (examinable) gm->ShowInteractSprite(2, ExamineText, PickupKey);
        }
        return;
    }
    if (aimed.GetComponent<DynamicObjectPlank>())
        gm->ShowInteractSprite(1, RemoveText, UseKey);
    else if (RaycastTag == "Grab")
        gm->ShowInteractSprite(2, GrabText, PickupKey);
    else if (UIObjectInfo* info = objectInfo.Get())
        gm->ShowInteractSprite(1, info->useText, UseKey);
    else
        gm->ShowInteractSprite(1, UseText, UseKey);
}

// Called each frame with the wanted state. The comparison of sprites keeps the image untouched
// until the sprite changes, and the size is written together with it.
void InteractManager::CrosshairChange(bool useInteract) {
    engine::Image* image = CrosshairUI.Get();
    if (!image) return;
    engine::Sprite* wanted = useInteract ? interactCrosshair.Get() : defaultCrosshair.Get();
    if (image->Sprite() == wanted) return;
    image->SetSprite(wanted);
    const float size = static_cast<float>(useInteract ? interactSize : crosshairSize);
    if (auto* rect = image->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({size, size});
}

// Restores the copies only; the image follows at the next CrosshairChange that wants another
// sprite.
void InteractManager::ResetCrosshair() {
    ResetCrosshairCopies();
}

// The wish is stored even without an image, so other code can read what was last asked.
void InteractManager::CrosshairVisible(bool state) {
    crosshairVisible = state;
    if (engine::Image* image = CrosshairUI.Get()) image->SetEnabled(state);
}

// The object's own scripts decide what a use means; this only passes the message on and accepts
// null.
void InteractManager::InteractEvent(GameObject* obj) {
    if (obj) obj->SendMessage("UseObject");
}

// For "Press {Use}" with Use bound to a key named E, the tag is "{Use}", the input "Use" and the
// result "Press E". Text without a closed pair of braces comes back unchanged.
std::string InteractManager::WithKeyName(const std::string& text) const {
    // The first {name} becomes the key bound to that input, wherever it occurs.
    const auto open = text.find('{');
    const auto close = open == std::string::npos ? std::string::npos : text.find('}', open);
    if (close == std::string::npos) return text;
    const std::string tag = text.substr(open, close - open + 1);
    const std::string input = tag.substr(1, tag.size() - 2);
    InputController* bindings = inputManager.Get();
    const std::string key = engine::KeyCodeName(bindings ? bindings->GetInput(input) : engine::KeyCode::None);
    std::string out = text;
    // The search goes on after the inserted name, so a key name that contained the tag could not
    // make the loop endless.
    for (auto at = out.find(tag); at != std::string::npos; at = out.find(tag, at + key.size()))
        out.replace(at, tag.size(), key);
    return out;
}

// "You have taken a {0}" with "Lamp" gives "You have taken a Lamp". A format without {0} is
// returned as it is, and the text is then not shown.
std::string InteractManager::PickupHint(const std::string& text) const {
    std::string out = PickupHintFormat;
    if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, text);
    return out;
}

bool InteractManager::Interact(GameObject* InteractObject) {
    engine::Log::Info("   on interact     call   ---- " + gameObject().Name());
    if (!InteractObject) return false;
    // The cached item is used only if it sits on the object passed in, since a caller may pass
    // something other than the aimed object.
    InteractiveItem* item = interactItem.Get();
    if (!item || &item->gameObject() != InteractObject)
        item = InteractObject->GetComponent<InteractiveItem>();
    if (item && item->ItemType == InteractiveItem::Type::OnlyExamine) return false;
    Vrex_GameManager* gm = gameManager.Get();
    if (Message* message = InteractObject->GetComponent<Message>(); message && gm) {
        switch (message->messageType) {
        case Message::MessageType::Hint:
            // The text with the key's name is written back to the component, so later uses start
            // from the replaced text.
            if (message->message.find('{') != std::string::npos &&
                message->message.find('}') != std::string::npos)
                message->message = WithKeyName(message->message);
            gm->ShowHint(message->message, message->messageTime, {});
            break;
        case Message::MessageType::PickupHint:
            gm->ShowHint(PickupHint(message->message), message->messageTime, {});
            break;
        case Message::MessageType::Message:
            gm->AddMessage(message->message);
            break;
        case Message::MessageType::ItemName:
            gm->AddPickupMessage(message->message);
            break;
        }
    }
    if (!item) {
        InteractEvent(InteractObject);
        return true;
    }
    Inventory* inv = inventory.Get();
    const bool carried = item->ItemType == InteractiveItem::Type::InventoryItem ||
                         item->ItemType == InteractiveItem::Type::ArmsItem;
    // A missing inventory also leaves the record empty. Past the check below, a carried item
    // therefore has both inv and a record, and the code after it relies on that.
    std::optional<Item> record = carried && inv ? inv->GetItem(item->InventoryID) : std::nullopt;
    if (carried && !record) {
        engine::Log::Error("[Interact] " + InteractObject->Name() + " names the item " +
                           std::to_string(item->InventoryID) + " that the item database does not have");
        return false;
    }
    Item none;
    const Item& rec = record ? *record : none;
    if (item->markLightObject)
        if (ItemSwitcher* sw = itemSelector.Get()) sw->currentLightObject = rec.useSwitcherID;
    if (carried) {
        const bool arms = item->ItemType == InteractiveItem::Type::ArmsItem;
        // With no free slot, a pick-up can still succeed if a stackable entry of the same item is
        // carried.
        if (!inv->CheckInventorySpace() && !inv->CheckItemInventoryStack(item->InventoryID)) {
            engine::Log::Info(arms ? "inventory full 2" : "inventory full 1");
            if (gm) gm->AddSingleMessage("No Inventory Space!", "NoSpace", false);
            return false;
        }
        // The limit counts every unit carried, in every slot, and the pack being taken; a pack
        // that does not fit whole gives what fits and stays with the rest.
        int amount = item->Amount;
        // A limit of 0 or less means no limit. With a limit of 10, 7 held and a pack of 5, room is
        // 3: three are added, the pack keeps 2, and false is returned so that no use message goes
        // out.
        if (rec.maxItemCount > 0) {
            const int held = inv->GetItemTotal(rec.ID);
            const int room = rec.maxItemCount - held;
            if (room <= 0) {
                engine::Log::Info("inventory full 3");
                if (gm) gm->AddSingleMessage("You cannot carry more " + rec.Title, "MaxItemCount", false);
                return false;
            }
            if (amount > room) {
                inv->AddItem(item->InventoryID, room, arms ? nullptr : &item->customData);
                item->Amount = amount - room;
                if (gm) gm->AddSingleMessage("You cannot carry more " + rec.Title, "MaxItemCount", false);
                return false;
            }
        }
        engine::Log::Info("inventory item added");
        inv->AddItem(item->InventoryID, amount, arms ? nullptr : &item->customData);
        if (arms) {
            // pickupSwitch draws the item at once; weaponItem is recorded for weapons whether or
            // not it is drawn.
            if (item->pickupSwitch)
                if (ItemSwitcher* sw = itemSelector.Get()) sw->SelectItem(item->WeaponID);
            if (rec.itemType == ItemType::Weapon)
                if (ItemSwitcher* sw = itemSelector.Get()) sw->weaponItem = item->WeaponID;
        }
    } else if (item->ItemType == InteractiveItem::Type::BackpackExpand) {
        // A refused backpack stays in the world.
        if (!inv || !inv->ExpandSlots(item->BackpackExpand)) return false;
    }
    // Sent after the inventory has the item, because the object may react by disappearing.
    InteractEvent(InteractObject);
    if (gm) {
        switch (item->messageType) {
        case InteractiveItem::MessageType::Hint:
            if (item->Message.find('{') != std::string::npos && item->Message.find('}') != std::string::npos)
                item->Message = WithKeyName(item->Message);
            gm->ShowHint(item->Message, item->MessageTime, item->MessageTips);
            break;
        case InteractiveItem::MessageType::PickupHint:
            gm->ShowHint(PickupHint(item->Message), item->MessageTime, item->MessageTips);
            break;
        case InteractiveItem::MessageType::Message:
            gm->AddMessage(item->Message);
            break;
        case InteractiveItem::MessageType::ItemName:
            gm->AddPickupMessage(item->Message);
            break;
        case InteractiveItem::MessageType::None:
            break;
        }
    }
    return true;
}
