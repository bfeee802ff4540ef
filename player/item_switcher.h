#pragma once
// Decides which held item is in the player's hands. Every held item is one object of
// `ItemList` (its index is the item's switcher ID) whose first child is its visible model: an
// item is "shown" exactly while that child is active. The items are driven through ISwitcher.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>
#include <vector>

namespace engine {
class Animation;
class Camera;
} // namespace engine
class ISwitcher;
class Inventory;
class Vrex_GameManager;

class ItemSwitcher : public engine::Behaviour {
public:
    engine::Handle<Inventory> inventory;
    engine::Handle<Vrex_GameManager> gameManager;
    engine::Handle<engine::Camera> mainCamera;
    std::vector<engine::Handle<engine::GameObject>> ItemList;
    int currentItem = -1;
    bool detectWall = false;
    int HitMask = 0;
    float wallHitRange = 0;
    engine::Handle<engine::Animation> WallDetectAnim;
    std::string HideAnim;
    std::string ShowAnim;
    bool startWithCurrentItem = false;
    bool startWithoutAnimation = false;
    int startingItemID = -1;
    // 0, not -1, at creation: the light at index 0 answers its own key once it is carried.
    int currentLightObject = 0;
    int weaponItem = -1;
    bool hit = false;
    bool handsFree = false;
    bool switchItem = false;
    int newItem = -1;
    bool antiSpam = false;
    bool spam = false;

    void SelectItem(int id);
    void DeselectItems();
    void DisableItems();
    void ActivateItem(int id);
    void FreeHands(bool free);
    int GetIDByObject(const engine::GameObject* object) const;
    engine::GameObject* GetCurrentItem() const;
    bool IsBusy() const;
    bool CheckActiveItem() const;
    bool GetItemsActive() const;
    bool WallHit() const;
    void MouseWHSelectWeapon();

    // The held item's ISwitcher, or null for an ID outside the list.
    ISwitcher* Item(int id) const;
    bool IsShown(int id) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool Valid(int id) const { return id >= 0 && id < static_cast<int>(ItemList.size()); }
    void TellWallHit(bool lowered);
    void WallStep();
    void WheelStep();
    engine::Routine SwitchItem();
    engine::Routine WheelLockOut();
};
