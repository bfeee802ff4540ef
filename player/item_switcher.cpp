/*
 * Moves held items in and out of the player's hands and tells them when to lower. A request enters
 * through SelectItem, which draws at once if no model is shown and otherwise starts SwitchItem to
 * put the old item away first; ActivateItem is the direct path without a draw. Putting away ends
 * indirectly: once no model is shown, FixedUpdate resets currentItem to -1. That reset is held
 * back while switchItem is set, because a switch passes through a moment with nothing shown.
 * Update polls the wall ahead and the mouse wheel, and passes the grab state to the current item.
 */
#include "player/item_switcher.h"

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/script_manager.h"
#include "framework/vrex_game_manager.h"
#include "player/examine_manager.h"
#include "player/held_inventory.h"
#include "player/i_switcher.h"
#include "player/inventory.h"
#include "player/weapon_controller.h"
#include "world/drag_rigidbody.h"

#include <fmt/format.h>

// inventory, gameManager and mainCamera are absent from this table; Awake and Start fill them at
// run time.
VREX_REFLECT(ItemSwitcher) {
    using S = ItemSwitcher;
    t.Base<engine::Behaviour>();
    t.Field("ItemList", &S::ItemList);
    t.Field("currentItem", &S::currentItem);
    t.Field("detectWall", &S::detectWall);
    t.Field("HitMask", &S::HitMask);
    t.Field("wallHitRange", &S::wallHitRange);
    t.Field("WallDetectAnim", &S::WallDetectAnim);
    t.Field("HideAnim", &S::HideAnim);
    t.Field("ShowAnim", &S::ShowAnim);
    t.Field("startWithCurrentItem", &S::startWithCurrentItem);
    t.Field("startWithoutAnimation", &S::startWithoutAnimation);
    t.Field("startingItemID", &S::startingItemID);
    t.Field("currentLightObject", &S::currentLightObject);
    t.Field("weaponItem", &S::weaponItem);
    t.Field("hit", &S::hit);
    t.Field("handsFree", &S::handsFree);
    t.Field("switchItem", &S::switchItem);
    t.Field("newItem", &S::newItem);
    t.Method("SelectItem", &S::SelectItem);
    t.Method("DeselectItems", &S::DeselectItems);
    t.Method("DisableItems", &S::DisableItems);
    t.Method("ActivateItem", &S::ActivateItem);
    t.Method("FreeHands", &S::FreeHands);
    t.Method("MouseWHSelectWeapon", &S::MouseWHSelectWeapon);
}

namespace {
ScriptManager* Registry(const engine::Component& c) {
    return c.transform().Root().gameObject().GetComponentInChildren<ScriptManager>(true);
}
} // namespace

// Tries the shared script manager first, then the one under this object's root. mainCamera can
// still be null afterwards, so Start tries once more and WallHit copes with a missing camera.
void ItemSwitcher::Awake() {
    if (ScriptManager* registry = ScriptManager::Instance()) mainCamera = registry->MainCamera;
    if (!mainCamera)
        if (ScriptManager* registry = Registry(*this)) mainCamera = registry->MainCamera;
}

void ItemSwitcher::Start() {
    if (ScriptManager* registry = Registry(*this)) {
        inventory.Reset(registry->GetScript<Inventory>());
        gameManager.Reset(registry->GetScript<Vrex_GameManager>());
        if (!mainCamera) mainCamera = registry->MainCamera;
    }
    if (!inventory) inventory.Reset(engine::FindObjectOfType<Inventory>());
    if (!startWithCurrentItem) return;
    if (startingItemID >= 0) HeldInventory::Add(inventory.Get(), startingItemID, 1);
    // The designer-set switcher ID, not the inventory item given above. The hands are empty
    // yet: selecting it as the item already in hand would put it away instead of drawing it.
    int first = currentItem;
    currentItem = -1;
    if (startWithoutAnimation)
        ActivateItem(first);
    else
        SelectItem(first);
}

// Returns the first component that implements ISwitcher. An ID out of range, an empty list slot
// and an object without such a component all give null, so callers test the result rather than the
// ID. Empty hands (-1) need no separate check for the same reason.
ISwitcher* ItemSwitcher::Item(int id) const {
    if (!Valid(id)) return nullptr;
    engine::GameObject* go = ItemList[static_cast<std::size_t>(id)].Get();
    if (!go) return nullptr;
    for (auto& c : go->Components())
        if (auto* item = dynamic_cast<ISwitcher*>(c.get())) return item;
    return nullptr;
}

// An item without a child model counts as not shown, like an invalid ID. SwitchItem relies on
// this: its wait has nothing to hold it when the old index is -1.
bool ItemSwitcher::IsShown(int id) const {
    if (!Valid(id)) return false;
    engine::GameObject* go = ItemList[static_cast<std::size_t>(id)].Get();
    engine::Transform* model = go && go->transform().ChildCount() > 0 ? go->transform().GetChild(0) : nullptr;
    return model && model->gameObject().ActiveSelf();
}

// Works as a toggle. With item 2 in hand, SelectItem(2) puts it away and SelectItem(4) swaps to 4;
// with empty hands, SelectItem(4) draws it directly. Requests made while the player examines or
// drags something are dropped, not queued.
void ItemSwitcher::SelectItem(int id) {
    if (IsBusy()) return;
    if (id == currentItem) {
        DeselectItems();
        return;
    }
    // A switcher ID from outside (saved data, an item record) that names no held item.
    if (!Item(id)) {
        engine::Log::Error(fmt::format("[ItemSwitcher] no held item with switcher ID {}", id));
        return;
    }
    newItem = id;
    if (CheckActiveItem()) {
        StartCoroutine(SwitchItem());
        return;
    }
    switchItem = true;
    Item(newItem)->Select();
    switchItem = false;
    currentItem = newItem;
}

engine::Routine ItemSwitcher::SwitchItem() {
    switchItem = true;
    // Copied before the wait, so the wait keeps watching the item being put away even if
    // currentItem changes meanwhile.
    int from = currentItem;
    if (ISwitcher* item = Item(from)) item->Deselect();
    co_await engine::WaitUntil([this, from] { return !IsShown(from); });
    if (ISwitcher* item = Item(newItem)) item->Select();
    switchItem = false;
    currentItem = newItem;
}

// currentItem stays set here because the item may need time to hide its model; FixedUpdate clears
// it afterwards.
void ItemSwitcher::DeselectItems() {
    engine::Log::Info("DeselectItems");
    if (ISwitcher* item = Item(currentItem)) item->Deselect();
}

void ItemSwitcher::DisableItems() {
    engine::Log::Info("DisableItems");
    if (ISwitcher* item = Item(currentItem)) item->Disable();
}

// Neither asks IsBusy nor puts away an item that is already shown. An unknown ID is logged and
// leaves currentItem as it was.
void ItemSwitcher::ActivateItem(int id) {
    ISwitcher* item = Item(id);
    if (!item) {
        engine::Log::Error(
            fmt::format("[ItemSwitcher] no held item with switcher ID {}; the hands stay empty", id));
        return;
    }
    switchItem = true;
    item->EnableItem();
    currentItem = newItem = id;
    switchItem = false;
}

// The index found here is the object's switcher ID. The null test keeps a null argument from
// matching an empty slot of the list; it gives -1 instead.
int ItemSwitcher::GetIDByObject(const engine::GameObject* object) const {
    for (std::size_t i = 0; i < ItemList.size(); ++i)
        if (object && ItemList[i].Get() == object) return static_cast<int>(i);
    return -1;
}

engine::GameObject* ItemSwitcher::GetCurrentItem() const {
    return Valid(currentItem) ? ItemList[static_cast<std::size_t>(currentItem)].Get() : nullptr;
}

bool ItemSwitcher::IsBusy() const {
    engine::GameObject& root = transform().Root().gameObject();
    if (auto* examine = root.GetComponentInChildren<ExamineManager>(true); examine && examine->isExamining)
        return true;
    auto* drag = root.GetComponentInChildren<DragRigidbody>(true);
    return drag && drag->isObjectHeld;
}

bool ItemSwitcher::CheckActiveItem() const {
    for (int i = 0; i < static_cast<int>(ItemList.size()); ++i)
        if (IsShown(i)) return true;
    return false;
}

// True when no model is shown: the exact opposite of CheckActiveItem.
bool ItemSwitcher::GetItemsActive() const {
    return !CheckActiveItem();
}

// Casts a ray from the camera along its view, as far as wallHitRange and against the layers of
// HitMask. Without a camera there is no wall.
bool ItemSwitcher::WallHit() const {
    engine::Camera* cam = mainCamera.Get();
    if (!cam) return false;
    return engine::Physics::Raycast(cam->transform().Position(), cam->transform().Forward(), wallHitRange,
                                    HitMask);
}

// Unlike Item, this does not stop at the first match: each component of the current object that
// implements ISwitcherWallHit is told.
void ItemSwitcher::TellWallHit(bool lowered) {
    if (engine::GameObject* go = GetCurrentItem())
        for (auto& c : go->Components())
            if (auto* wall = dynamic_cast<ISwitcherWallHit*>(c.get())) wall->OnWallHit(lowered);
}

void ItemSwitcher::Update() {
    Vrex_GameManager* gm = gameManager.Get();
    ScriptManager* registry = Registry(*this);
    // A missing script manager does not stop the update; one whose ScriptGlobalState is off does.
    if (registry && !registry->ScriptGlobalState) return;
    WallStep();
    WheelStep();
    // Sent every frame, not just on a change, so the item itself must notice when the value flips.
    // Without a game manager it is false.
    if (ISwitcher* item = Item(currentItem)) item->OnItemBlock(gm && gm->isGrabbed);
}

// hit remembers the last reported state, so the clip and the notice go out once per change instead
// of every frame. While the hands are free or empty the step is skipped and hit keeps its value.
void ItemSwitcher::WallStep() {
    engine::Animation* anim = WallDetectAnim.Get();
    if (!anim || !detectWall || handsFree || currentItem == -1) return;
    bool wall = WallHit();
    if (wall && !hit) {
        anim->Play(HideAnim);
        TellWallHit(true);
        hit = true;
    } else if (!wall && hit) {
        anim->Play(ShowAnim);
        TellWallHit(false);
        hit = false;
    }
}

// Grabbing an object locks the wheel, and the lock outlasts the grab by about a second, so
// scrolling meant for the object does not also change the held item. For example, after a release
// at 10 s the wheel counts again at about 11 s.
void ItemSwitcher::WheelStep() {
    Vrex_GameManager* gm = gameManager.Get();
    if (gm && gm->isGrabbed) {
        antiSpam = true;
        return;
    }
    if (antiSpam) {
        // spam marks a running countdown; without it each locked frame would start another one.
        if (!spam) {
            StartCoroutine(WheelLockOut());
            spam = true;
        }
        return;
    }
    if (engine::Input::GetAxis("Mouse ScrollWheel") < 0 && currentItem != -1) DeselectItems();
    if (engine::Input::GetAxis("Mouse ScrollWheel") > 0 && weaponItem != -1) MouseWHSelectWeapon();
}

engine::Routine ItemSwitcher::WheelLockOut() {
    antiSpam = true;
    co_await engine::WaitForSeconds(1);
    antiSpam = false;
    spam = false;
}

// The first test matters because SelectItem toggles: calling it with the weapon already in hand
// would put the weapon away.
void ItemSwitcher::MouseWHSelectWeapon() {
    if (currentItem == weaponItem || !Valid(weaponItem)) return;
    engine::GameObject* go = ItemList[static_cast<std::size_t>(weaponItem)].Get();
    auto* weapon = go ? go->GetComponent<WeaponController>() : nullptr;
    // The firearm's own item stands for the inventory record that brings it into the hands.
    if (weapon && HeldInventory::Has(inventory.Get(), weapon->weaponID)) SelectItem(weaponItem);
}

void ItemSwitcher::FixedUpdate() {
    // This is where a finished put-away becomes empty hands. Without the switchItem test, the gap
    // between two items would be taken for that.
    if (!CheckActiveItem() && !switchItem) currentItem = -1;
    if (!Valid(weaponItem)) return;
    engine::GameObject* go = ItemList[static_cast<std::size_t>(weaponItem)].Get();
    auto* weapon = go ? go->GetComponent<WeaponController>() : nullptr;
    // A weapon that has left the inventory is forgotten here, so the wheel no longer offers it.
    if (!weapon || !HeldInventory::Has(inventory.Get(), weapon->weaponID)) weaponItem = -1;
}

// true lowers the item and false raises it again; repeating the same value does nothing. Items are
// told even when there is no animation to play. With empty hands the call is ignored and handsFree
// stays as it is.
void ItemSwitcher::FreeHands(bool free) {
    if (currentItem == -1) return;
    engine::Animation* anim = WallDetectAnim.Get();
    if (free && !handsFree) {
        if (anim) {
            anim->wrapMode = engine::WrapMode::Once;
            anim->Play(HideAnim);
        }
        TellWallHit(true);
        handsFree = true;
    } else if (!free && handsFree) {
        if (anim) {
            anim->wrapMode = engine::WrapMode::Once;
            anim->Play(ShowAnim);
        }
        TellWallHit(false);
        handsFree = false;
    }
}
