#pragma once
// The player's slot inventory on the game-manager object. The slot widgets are the record of
// what is carried: a slot is occupied while it has its item widget (its second child), and
// `ItemsCache` mirrors the occupied slots for the quick "is item N carried" questions. Destroying
// a widget takes effect at the end of the frame, so a removed widget still reads as occupied
// until then; everything that refills a slot waits for that.

#include "player/custom_item_data.h"
#include "player/item.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/input/key_code.h"
#include "framework/singleton.h"
#include "framework/ui_fader.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
class Sprite;
} // namespace engine
class Vrex_GameManager;
class ItemSwitcher;
class ObjectiveManager;
class InventoryScriptable;
class InventorySlot;
class InventoryItemData;
class InventoryContainer;
class ContainerItem;

class Inventory : public Singleton<Inventory> {
public:
    struct ShortcutModel {
        Item item;
        int slot = -1;
        engine::KeyCode shortcutKey = engine::KeyCode::None;
    };
    using ObjectRef = engine::Handle<engine::GameObject>;

    engine::Handle<Vrex_GameManager> gameManager;
    engine::Handle<ItemSwitcher> switcher;
    engine::Handle<InventoryContainer> currentContainer;
    engine::Handle<ObjectiveManager> objectives;
    UIFader fader;
    std::vector<ObjectRef> Slots;
    std::vector<ShortcutModel> Shortcuts;
    std::vector<ContainerItemData> FixedContainerData;
    std::vector<engine::Handle<ContainerItem>> ContainterItemsCache;
    std::vector<Item> AllItems;
    std::vector<InventoryItem> ItemsCache;
    engine::Handle<InventoryScriptable> inventoryDatabase;
    ObjectRef objectSpwnParent;
    ObjectRef ContainterPanel;
    ObjectRef ItemInfoPanel;
    ObjectRef SlotsContent;
    ObjectRef ContainterContent;
    engine::Handle<engine::Text> ItemLabel;
    engine::Handle<engine::Text> ItemDescription;
    engine::Handle<engine::Text> ContainerNameText;
    engine::Handle<engine::Text> ContainerEmptyText;
    engine::Handle<engine::Text> ContainerCapacityText;
    engine::Handle<engine::Image> InventoryNotification;
    engine::Handle<engine::Button> TakeBackButton;
    ObjectRef contexMenu;
    engine::Handle<engine::Button> contexUse;
    engine::Handle<engine::Button> contexCombine;
    engine::Handle<engine::Button> contexExamine;
    engine::Handle<engine::Button> contexDrop;
    engine::Handle<engine::Button> contexStore;
    engine::Handle<engine::Button> contexShortcut;
    ObjectRef inventorySlot;
    ObjectRef inventoryItem;
    ObjectRef containerItem;
    engine::Handle<engine::Sprite> slotsNormal;
    engine::Handle<engine::Sprite> slotWithItem;
    engine::Handle<engine::Sprite> slotItemSelect;
    engine::Handle<engine::Sprite> slotItemOutline;
    int slotAmount = 0;
    int cornerSlot = 0;
    int maxSlots = 16;
    engine::KeyCode TakeBackKey = engine::KeyCode::Space;
    bool ContainerTakeBackOne = false;
    int itemDropStrenght = 10;
    engine::Color slotDisabled{1, 1, 1, 1};
    bool notiFade = false;
    bool isPressed = false;
    bool isKeyUp = false;
    bool isFixed = false;
    bool canDeselect = true;
    bool shortcutBind = false;
    int selectedBind = -1;
    bool isDragging = false;
    bool isStoring = false;
    int selectedSlotID = -1;
    int selectedSwitcherID = -1;
    engine::Handle<ContainerItem> selectedCoItem;
    engine::Handle<engine::Component> selectedScript;
    // The slot whose item started combine mode; arriving over a partner moves the selection
    // but not the combine's first item.
    int combineSourceSlot = -1;

    // ---- queries
    std::optional<Item> GetItem(int ID) const;
    bool CheckItemInventory(int ID) const;
    bool CheckItemInventoryStack(int ID) const;
    bool CheckSWIDInventory(int SwitcherID) const;
    bool CheckInventorySpace() const;
    int GetItemAmount(int itemID) const;
    // Every unit of the item in every slot.
    int GetItemTotal(int itemID) const;
    void SetItemAmount(int ID, int Amount);
    int GetItemSlotID(int itemID, bool reverse = false) const;
    std::optional<Item> GetSlotItem(int slotID) const;
    InventoryItemData* GetSlotItemData(int slotID) const;
    bool HasSlotItem(int slotID) const;
    bool HasSlotItem(int slotID, int itemID) const;
    InventoryItemData* GetItemData(int itemID, int slotID = -1) const;
    InventorySlot* GetItemSlot(int itemID) const;
    engine::GameObject* GetItemSlotObject(int itemID) const;
    ItemSwitcher* GetSwitcher() const { return switcher.Get(); }
    InventorySlot* SlotAt(int slotID) const;

    // ---- changes
    void AddItem(int itemID, int amount, const CustomItemData* customData = nullptr);
    void AddItemToSlot(int slotID, int itemID, int amount, const CustomItemData* customData = nullptr);
    void RemoveItem(int ID, bool all = false, bool lastItem = false);
    void RemoveSlotItem(int slotID, bool all = false);
    void RemoveSelectedItem(bool all = false);
    // Takes up to Amount units, from the first stack on; returns how many it took.
    int RemoveItemAmount(int ID, int Amount);
    int RemoveSelectedItemAmount(int Amount);
    void RemoveFromCache(const Item& item, const CustomItemData* customData, bool all);
    // False (with the warning) when the new total would pass maxSlots.
    bool ExpandSlots(int SlotsAmount);
    void OnInventorySelect(const std::vector<int>& highlight, const std::vector<std::string>& tags,
                           engine::Component* script, const std::string& selectText,
                           const std::string& nullText);
    void ShowNotification(const std::string& text);
    void ShowNotificationFixed(const std::string& text);

    // ---- selection and the context menu
    void DeselectSelected();
    void Deselect(int slotID);
    void ResetSlotProperties();
    void ShowContexMenu(bool show, const Item* item, int slot, bool use = false, bool combine = false,
                        bool examine = false, bool drop = false, bool shortcut = false, bool store = false);

    // ---- use, combine, drop, examine, shortcuts
    void UseSelectedItem();
    void CombineItem();
    void ExamineItem();
    void DropItemGround();
    void BindShortcutItem();
    void UseItem(int slotItem);
    void TriggerItemAction(int itemSlot, int switcherID);
    bool IsCombineSlot(int slotID) const;
    bool HasCombinePartner(const Item& item) const;
    bool CanAnyCombine(const Item& item) const;
    void CombineWith(const Item& SecondItem, int slotID);
    // Puts a combine or action result into a slot once that slot's widget is gone.
    void WaitForRemoveAddItem(int oldItemSlot, int newItem, const CustomItemData* data = nullptr);
    engine::GameObject* GetDropObject(const Item& item) const;
    void ShortcutBind(int itemID, int slotID, engine::KeyCode kcode);
    static int ShortcutKeyToInt(engine::KeyCode kcode);
    void UpdateShortcut(int kcode, int slotID);

    // ---- containers
    void ShowInventoryContainer(InventoryContainer* container,
                                const std::vector<ContainerItemData>& containerItems,
                                const std::string& name);
    void ShowFixedInventoryContainer(const std::string& name);
    void StoreSelectedItem();
    void StoreFixedContainerItem(const Item& item, int amount, const CustomItemData& custom);
    void TakeBackToInventory();
    ContainerItem* GetContainerItem(int id) const;
    void DeselectContainerItem();
    engine::Json GetFixedContainerData() const;
    // A row of the container panel, appended to the row list.
    ContainerItem* MakeContainerRow(const ContainerItemData& data, InventoryContainer* owner);
    int RowIndex(const ContainerItem* row) const;

    // ---- the save file's inventory block
    engine::Json SaveInventoryData() const;
    void LoadInventoryData(const engine::Json& data);
    // Stacks of a container block (an array of stacks, or the older table keyed by item ID).
    std::vector<ContainerItemData> ReadStacks(const engine::Json& block, const std::string& where) const;
    static engine::Json WriteStacks(const std::vector<ContainerItemData>& stacks);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct PendingAdd {
        int slot;
        int itemID;
        CustomItemData data;
        bool hasData;
    };
    std::vector<PendingAdd> pendingAdds;
    engine::RoutineHandle noticeFade;
    bool itemSelectOpen = false;

    void MakeSlot(int slotID);
    void MakeWidget(int slotID, const Item& item, int amount, const CustomItemData* customData);
    bool ViewShown() const;
    void ClosedViewStep();
    void PendingAddsStep();
    void ContainerStep();
    void ShortcutStep();
    void NoticeStep();
    void RemoveWidget(int slotID, bool all, bool passData);
    void EndModes();
    engine::Routine NoticeRoutine(bool fixed);
    void SwitcherSelect(int id);
    engine::GameObject* SwitcherItemObject(int id) const;
    void ApplyTexture(engine::GameObject& object, const std::string& path) const;
    void Reload(const Item& part, int partnerID, int partSlot);
};
