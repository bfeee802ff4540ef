/*
 * Keeps what the player carries as widgets in a grid of slots and runs what is done with them,
 * from adding, using and combining to containers, shortcuts and saves. A slot object with one
 * child is free; a second child is its widget, which holds the amount. ItemsCache mirrors the
 * widgets with one entry each, so MakeWidget and RemoveWidget change both. A removed widget stays
 * until the end of the frame, and a result that needs its slot waits in pendingAdds, which Update
 * works off. Modes such as combining or binding a key hold canDeselect at false until they end.
 */
#include "player/inventory.h"

#include "player/container_item.h"
#include "player/examine_manager.h"
#include "player/health_manager.h"
#include "player/i_item_select.h"
#include "player/i_item_value_provider.h"
#include "player/i_reloadable.h"
#include "player/inventory_container.h"
#include "player/inventory_item_data.h"
#include "player/inventory_scriptable.h"
#include "player/inventory_slot.h"
#include "player/item_switcher.h"
#include "player/player_controller.h"
#include "player/player_functions.h"
#include "player/ui_raycast_event.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/objective_manager.h"
#include "framework/save_object.h"
#include "framework/script_manager.h"
#include "framework/tools.h"
#include "framework/vrex_game_manager.h"
#include "world/interactive_item.h"

#include <algorithm>
#include <charconv>

using engine::GameObject;
using engine::Json;
using engine::KeyCode;
using engine::Log;

VREX_REFLECT(Inventory) {
    using I = Inventory;
    t.Base<engine::Behaviour>();
    t.Field("inventoryDatabase", &I::inventoryDatabase);
    t.Field("objectSpwnParent", &I::objectSpwnParent);
    t.Field("ContainterPanel", &I::ContainterPanel);
    t.Field("ItemInfoPanel", &I::ItemInfoPanel);
    t.Field("SlotsContent", &I::SlotsContent);
    t.Field("ContainterContent", &I::ContainterContent);
    t.Field("ItemLabel", &I::ItemLabel);
    t.Field("ItemDescription", &I::ItemDescription);
    t.Field("ContainerNameText", &I::ContainerNameText);
    t.Field("ContainerEmptyText", &I::ContainerEmptyText);
    t.Field("ContainerCapacityText", &I::ContainerCapacityText);
    t.Field("InventoryNotification", &I::InventoryNotification);
    t.Field("TakeBackButton", &I::TakeBackButton);
    t.Field("contexMenu", &I::contexMenu);
    t.Field("contexUse", &I::contexUse);
    t.Field("contexCombine", &I::contexCombine);
    t.Field("contexExamine", &I::contexExamine);
    t.Field("contexDrop", &I::contexDrop);
    t.Field("contexStore", &I::contexStore);
    t.Field("contexShortcut", &I::contexShortcut);
    t.Field("inventorySlot", &I::inventorySlot);
    t.Field("inventoryItem", &I::inventoryItem);
    t.Field("containerItem", &I::containerItem);
    t.Field("slotsNormal", &I::slotsNormal);
    t.Field("slotWithItem", &I::slotWithItem);
    t.Field("slotItemSelect", &I::slotItemSelect);
    t.Field("slotItemOutline", &I::slotItemOutline);
    t.Field("slotAmount", &I::slotAmount);
    t.Field("cornerSlot", &I::cornerSlot);
    t.Field("maxSlots", &I::maxSlots);
    t.Field("TakeBackKey", &I::TakeBackKey);
    t.Field("ContainerTakeBackOne", &I::ContainerTakeBackOne);
    t.Field("itemDropStrenght", &I::itemDropStrenght);
    t.Field("slotDisabled", &I::slotDisabled);
    t.Field("canDeselect", &I::canDeselect);
    t.Field("shortcutBind", &I::shortcutBind);
    t.Field("selectedBind", &I::selectedBind);
    t.Field("isDragging", &I::isDragging);
    t.Field("isStoring", &I::isStoring);
    t.Field("isFixed", &I::isFixed);
    t.Field("selectedSlotID", &I::selectedSlotID);
    t.Field("selectedSwitcherID", &I::selectedSwitcherID);
    // The methods registered by name take no arguments; they find what to act on in state such as
    // selectedSlotID or the open container.
    t.Method("UseSelectedItem", &I::UseSelectedItem);
    t.Method("CombineItem", &I::CombineItem);
    t.Method("ExamineItem", &I::ExamineItem);
    t.Method("DropItemGround", &I::DropItemGround);
    t.Method("BindShortcutItem", &I::BindShortcutItem);
    t.Method("StoreSelectedItem", &I::StoreSelectedItem);
    t.Method("TakeBackToInventory", &I::TakeBackToInventory);
    t.Method("DeselectSelected", &I::DeselectSelected);
    t.Method("DeselectContainerItem", &I::DeselectContainerItem);
}

namespace {

constexpr const char* logTag = "[Inventory] ";

// Both overloads skip an empty handle, so a panel or button that is not assigned needs no test at
// the call.
void SetActive(const engine::Handle<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}
template <typename C> void SetActive(const engine::Handle<C>& c, bool on) {
    if (C* p = c.Get()) p->gameObject().SetActive(on);
}
bool ActiveSelf(const engine::Handle<GameObject>& obj) {
    return obj && obj->ActiveSelf();
}
void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}
// An index outside the children gives null instead of reaching GetChild.
engine::Transform* Child(engine::GameObject* object, int index) {
    if (!object || index < 0 || index >= object->transform().ChildCount()) return nullptr;
    return object->transform().GetChild(index);
}
// Changes the letters a to z only; other bytes, such as those of accented UTF-8 letters, pass
// through unchanged.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}
// The whole text must be one number that fits an int: "12" is read, while "12a", " 5", "+5" and an
// empty text give nullopt.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
// The slot a saved shortcut's key names ("shortcut_3"), or -1 when it names none.
int ShortcutSlot(const std::string& key) {
    // The rest after the prefix must be a whole number of 0 or more, so "shortcut_", "shortcut_3x"
    // and "shortcut_-1" all give -1.
    constexpr std::string_view prefix = "shortcut_";
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return -1;
    int value = -1;
    const char* first = key.data() + prefix.size();
    const char* last = key.data() + key.size();
    auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && value >= 0 ? value : -1;
}
bool IsShortcutKey(KeyCode k) {
    return k == KeyCode::Alpha1 || k == KeyCode::Alpha2 || k == KeyCode::Alpha3 || k == KeyCode::Alpha4;
}

} // namespace

// ---- set-up ---------------------------------------------------------------------------------

void Inventory::Awake() {
    // Copies the records to AllItems and makes the first slotAmount slots. Without a database it
    // stops here and makes none.
    InventoryScriptable* database = inventoryDatabase.Get();
    if (!database) {
        Log::Error("Inventory Database does not set!");
        return;
    }
    // A record keeps its own ID: the database leaves gaps between groups of items.
    for (const auto& record : database->ItemDatabase)
        AllItems.emplace_back(record.ID, record);
    for (int i = 0; i < slotAmount; ++i)
        MakeSlot(i);
}

// Copies the slot template into the content. Callers pass rising ids and each new object goes to
// the end of Slots, so an id is also the index there, which SlotAt relies on.
void Inventory::MakeSlot(int slotID) {
    GameObject* original = inventorySlot.Get();
    GameObject* content = SlotsContent.Get();
    if (!original || !content) {
        Log::Error(std::string(logTag) + "no slot template or no slot content; the slot is not made");
        return;
    }
    GameObject* slot = engine::Instantiate(*original, &content->transform());
    slot->SetName("Slot" + std::to_string(slotID));
    Slots.emplace_back(slot);
    if (auto* s = slot->GetComponent<InventorySlot>()) {
        s->inventory.Reset(this);
        s->slotID = slotID;
    }
    slot->transform().SetLocalScale({1, 1, 1});
    // The grid has no layout of its own: rows of cornerSlot slots from the content's top left.
    auto* rect = slot->GetComponent<engine::RectTransform>();
    auto* area = content->GetComponent<engine::RectTransform>();
    if (rect && area) {
        // A cornerSlot of 0 or less falls back to 4 columns, which also keeps the division below
        // from dividing by zero.
        const int columns = cornerSlot > 0 ? cornerSlot : 4;
        const engine::Vector2 size = rect->SizeDelta();
        const engine::Vector2 box = area->SizeDelta();
        const float gap = 10;
        // With 4 columns, slot 5 is in column 1, row 1. For slots of 80 by 80 in a content of 400
        // by 300 that gives x = -200 + 40 + 90 = -70 and y = 150 - 40 - 90 = 20.
        const int col = slotID % columns, row = slotID / columns;
        rect->SetAnchoredPosition(
            {-box.x / 2 + size.x / 2 + col * (size.x + gap), box.y / 2 - size.y / 2 - row * (size.y + gap)});
    }
}

void Inventory::Start() {
    // Both are looked up on this same object and may be missing, which is why the handles are
    // tested wherever they are used.
    gameManager.Reset(GetComponent<Vrex_GameManager>());
    objectives.Reset(GetComponent<ObjectiveManager>());
    fader = UIFader();
    fader.SetColor({1, 1, 1, 0});
    SetText(ItemLabel, "");
    SetText(ItemDescription, "");
    // A call without an item is the way to close the menu; the slot number is then not used.
    ShowContexMenu(false, nullptr, -1);
    SetActive(ItemInfoPanel, false);
    SetActive(TakeBackButton, false);
    canDeselect = true;
    selectedSlotID = -1;
}

// ---- queries --------------------------------------------------------------------------------

std::optional<Item> Inventory::GetItem(int ID) const {
    // Builds a fresh Item from the first record with this ID, so the caller owns the result. A
    // missing database and an unknown ID both give nullopt.
    const InventoryScriptable* database = inventoryDatabase.Get();
    if (!database) return std::nullopt;
    for (const auto& record : database->ItemDatabase)
        if (record.ID == ID) return Item(record.ID, record);
    return std::nullopt;
}

// Asks ItemsCache and not the slots: an item whose widget is waiting for destruction is already
// gone here, while its slot still counts as filled.
bool Inventory::CheckItemInventory(int ID) const {
    return std::any_of(ItemsCache.begin(), ItemsCache.end(),
                       [&](const InventoryItem& e) { return e.item.ID == ID; });
}

// Asks for a stackable entry, since only such an item can take more units when every slot is
// filled.
bool Inventory::CheckItemInventoryStack(int ID) const {
    return std::any_of(ItemsCache.begin(), ItemsCache.end(),
                       [&](const InventoryItem& e) { return e.item.ID == ID && e.item.isStackable; });
}

bool Inventory::CheckSWIDInventory(int SwitcherID) const {
    return std::any_of(ItemsCache.begin(), ItemsCache.end(),
                       [&](const InventoryItem& e) { return e.item.useSwitcherID == SwitcherID; });
}

// Child 0 is the slot's frame and child 1 its widget, so fewer than two children means free. A
// widget waiting for destruction is still a child and keeps the slot filled until the frame ends.
bool Inventory::CheckInventorySpace() const {
    for (const auto& slot : Slots)
        if (slot && slot->transform().ChildCount() < 2) return true;
    return false;
}

// Any id outside the list gives null, including -1 for no selection, so callers can pass
// selectedSlotID without testing it first.
InventorySlot* Inventory::SlotAt(int slotID) const {
    if (slotID < 0 || slotID >= static_cast<int>(Slots.size())) return nullptr;
    GameObject* slot = Slots[static_cast<std::size_t>(slotID)].Get();
    return slot ? slot->GetComponent<InventorySlot>() : nullptr;
}

InventoryItemData* Inventory::GetSlotItemData(int slotID) const {
    InventorySlot* slot = SlotAt(slotID);
    return slot ? slot->FindWidget() : nullptr;
}

// Returns the first slot that holds the item or, with reverse, the last: with ten slots, k = 0
// then looks at slot 9. The result is -1 if no slot has it.
int Inventory::GetItemSlotID(int itemID, bool reverse) const {
    const int count = static_cast<int>(Slots.size());
    for (int k = 0; k < count; ++k) {
        const int i = reverse ? count - 1 - k : k;
        if (HasSlotItem(i, itemID)) return i;
    }
    return -1;
}

// Gives the first stack alone, and -1 rather than 0 when the item is in no slot. GetItemTotal is
// the one that adds up the stacks.
int Inventory::GetItemAmount(int itemID) const {
    const int slot = GetItemSlotID(itemID);
    return slot < 0 ? -1 : GetSlotItemData(slot)->m_amount;
}

// Leaves out widgets that wait for destruction, so units removed in this frame no longer count
// towards a carry limit.
int Inventory::GetItemTotal(int itemID) const {
    int total = 0;
    for (int i = 0; i < static_cast<int>(Slots.size()); ++i)
        if (InventoryItemData* w = GetSlotItemData(i); w && w->item.ID == itemID && !w->IsDestroyPending())
            total += w->m_amount;
    return total;
}

// Writes the same amount to each stack of the item, so two stacks set to 5 hold 10 together.
void Inventory::SetItemAmount(int ID, int Amount) {
    for (int i = 0; i < static_cast<int>(Slots.size()); ++i)
        if (InventoryItemData* w = GetSlotItemData(i); w && w->item.ID == ID) w->m_amount = Amount;
}

std::optional<Item> Inventory::GetSlotItem(int slotID) const {
    InventoryItemData* w = GetSlotItemData(slotID);
    if (!w) return std::nullopt;
    return w->item;
}

// An ID of -1 marks an item that holds nothing, so a widget with it does not fill the slot in this
// sense.
bool Inventory::HasSlotItem(int slotID) const {
    InventoryItemData* w = GetSlotItemData(slotID);
    return w && w->item.ID != -1;
}

bool Inventory::HasSlotItem(int slotID, int itemID) const {
    InventoryItemData* w = GetSlotItemData(slotID);
    return w && w->item.ID == itemID;
}

// A slotID of -1 means any slot and takes the first that has the item; any other value must name a
// slot that holds it, or the result is null.
InventoryItemData* Inventory::GetItemData(int itemID, int slotID) const {
    if (slotID == -1) {
        const int slot = GetItemSlotID(itemID);
        return slot < 0 ? nullptr : GetSlotItemData(slot);
    }
    return HasSlotItem(slotID, itemID) ? GetSlotItemData(slotID) : nullptr;
}

InventorySlot* Inventory::GetItemSlot(int itemID) const {
    return SlotAt(GetItemSlotID(itemID));
}

GameObject* Inventory::GetItemSlotObject(int itemID) const {
    InventorySlot* slot = GetItemSlot(itemID);
    return slot ? &slot->gameObject() : nullptr;
}

// ---- add and remove -------------------------------------------------------------------------

void Inventory::AddItem(int itemID, int amount, const CustomItemData* customData) {
    // Puts units into a stack already carried or else into the first free slot. It reports nothing
    // back when there is no room, so callers that must not lose an item check the space first.
    std::optional<Item> item = GetItem(itemID);
    if (!item) {
        Log::Error(std::string(logTag) + "no item with ID " + std::to_string(itemID) +
                   " in the database; not added");
        return;
    }
    if (!CheckInventorySpace() && !CheckItemInventory(itemID)) return;
    // The units join the first stack, which keeps its own custom data; the data passed in is not
    // used then. An item that does not stack goes on to a slot of its own even if another one is
    // carried.
    if (item->isStackable && CheckItemInventory(itemID)) {
        if (InventoryItemData* stack = GetItemData(itemID)) {
            stack->m_amount += amount;
            return;
        }
    }
    for (int i = 0; i < static_cast<int>(Slots.size()); ++i) {
        GameObject* slot = Slots[static_cast<std::size_t>(i)].Get();
        // Exactly one child means the frame is there and no widget is, not even one waiting for
        // destruction.
        if (slot && slot->transform().ChildCount() == 1) {
            MakeWidget(i, *item, amount, customData);
            return;
        }
    }
}

void Inventory::AddItemToSlot(int slotID, int itemID, int amount, const CustomItemData* customData) {
    // Places an item in one given slot, as loading and pending results need. It joins a stack of
    // the same stackable item there; otherwise the slot has to be free.
    std::optional<Item> item = GetItem(itemID);
    if (!item) {
        Log::Error(std::string(logTag) + "no item with ID " + std::to_string(itemID) +
                   " in the database; not added");
        return;
    }
    if (!CheckInventorySpace()) return;
    if (item->isStackable && HasSlotItem(slotID, itemID)) {
        GetSlotItemData(slotID)->m_amount += amount;
        return;
    }
    InventorySlot* slot = SlotAt(slotID);
    if (!slot || slot->transform().ChildCount() != 1) {
        Log::Error(std::string(logTag) + "slot " + std::to_string(slotID) + " is not a free slot; " +
                   item->Title + " is not added there");
        return;
    }
    MakeWidget(slotID, *item, amount, customData);
}

// Builds the widget and ties widget, slot and cache together. Both callers have already found
// slotID to be a live slot with room for it.
void Inventory::MakeWidget(int slotID, const Item& item, int amount, const CustomItemData* customData) {
    GameObject* slotObject = Slots[static_cast<std::size_t>(slotID)].Get();
    GameObject* original = inventoryItem.Get();
    if (!original) {
        Log::Error(std::string(logTag) + "no item widget template; " + item.Title + " is not added");
        return;
    }
    GameObject* widgetObject = engine::Instantiate(*original, &slotObject->transform());
    auto* widget = widgetObject->GetComponent<InventoryItemData>();
    // The template may come without the component; it is added so that the rest can count on it.
    if (!widget) widget = widgetObject->AddComponent<InventoryItemData>();
    widget->item = item;
    widget->itemID = item.ID;
    widget->itemTitle = item.Title;
    widget->m_amount = amount;
    widget->slotID = slotID;
    if (customData) widget->customData = *customData;
    widget->inventory.Reset(this);
    // The slot keeps its own copy of the item and a handle to the widget; ResetSlotProperties
    // reaches the widget through that handle.
    if (auto* slot = slotObject->GetComponent<InventorySlot>()) {
        slot->slotItem = item;
        slot->itemData.Reset(widget);
    }
    if (engine::Transform* frame = Child(slotObject, 0))
        if (auto* image = frame->gameObject().GetComponent<engine::Image>())
            image->SetSprite(slotItemOutline.Get());
    if (auto* image = slotObject->GetComponent<engine::Image>()) {
        image->SetSprite(slotWithItem.Get());
        image->SetEnabled(true);
    }
    if (auto* image = widgetObject->GetComponent<engine::Image>()) image->SetSprite(item.itemSprite.Get());
    if (auto* rect = widgetObject->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    widgetObject->SetName(item.Title);
    widget->ShowAmount();
    // One entry is added per widget, none for units that join a stack. The custom data is a copy
    // as of now, and RemoveFromCache later compares the tag in it.
    ItemsCache.push_back({item, customData ? *customData : CustomItemData()});
}

// The common end of the removal methods. Either one unit leaves and the widget stays, or the
// widget goes together with its cache entry. passData makes the cache search look at the item's
// tag as well as its ID.
void Inventory::RemoveWidget(int slotID, bool all, bool passData) {
    InventoryItemData* widget = GetSlotItemData(slotID);
    // A widget already given up is ignored, so a second removal in the same frame cannot take a
    // cache entry that belongs to another stack.
    if (!widget || widget->IsDestroyPending()) return;
    // A stack of 3 with all false drops to 2 and stays. A single unit, an item that does not
    // stack, or all set to true takes the whole widget.
    const bool whole = !widget->item.isStackable || all || widget->m_amount <= 1;
    if (!whole) {
        --widget->m_amount;
        widget->ShowAmount();
        return;
    }
    const Item item = widget->item;
    const CustomItemData data = widget->customData;
    // The widget stays a child until the end of the frame; its amount says it holds nothing.
    widget->m_amount = 0;
    engine::Destroy(&widget->gameObject());
    RemoveFromCache(item, passData ? &data : nullptr, false);
    // The selection may point at the slot just emptied. While a mode holds canDeselect at false
    // this call does nothing, and EndModes clears the selection later.
    DeselectSelected();
}

void Inventory::RemoveItem(int ID, bool all, bool lastItem) {
    // lastItem turns the search round, so the unit comes from the last slot that has the item
    // instead of the first.
    const int slot = GetItemSlotID(ID, lastItem);
    if (slot < 0) return;
    RemoveWidget(slot, all, false);
}

void Inventory::RemoveSlotItem(int slotID, bool all) {
    // The slot is known here, so the tag of its widget is passed on to pick the matching cache
    // entry among items with the same ID.
    RemoveWidget(slotID, all, true);
}

void Inventory::RemoveSelectedItem(bool all) {
    RemoveWidget(selectedSlotID, all, false);
}

// Takes units across stacks and returns how many it got, which is less than asked if too few are
// carried. With stacks of 3 and 5 and an Amount of 4, the first is emptied, the second drops to 4
// and the result is 4.
int Inventory::RemoveItemAmount(int ID, int Amount) {
    // Every stack counts, from the first on, and only a stack that runs out goes: with two
    // stacks the one that was measured is the one that is emptied.
    int taken = 0;
    for (int i = 0; i < static_cast<int>(Slots.size()) && taken < Amount; ++i) {
        InventoryItemData* w = GetSlotItemData(i);
        // Emptied widgets remain in their slots until the frame ends, so they must be passed over
        // here.
        if (!w || w->item.ID != ID || w->IsDestroyPending() || w->m_amount <= 0) continue;
        const int take = std::min(Amount - taken, w->m_amount);
        taken += take;
        if (take >= w->m_amount)
            RemoveWidget(i, true, true);
        else {
            w->m_amount -= take;
            w->ShowAmount();
        }
    }
    return taken;
}

// Works on the selected stack alone and returns what was really taken: asking for 5 from a stack
// of 3 returns 3 and removes the widget.
int Inventory::RemoveSelectedItemAmount(int Amount) {
    InventoryItemData* w = GetSlotItemData(selectedSlotID);
    if (!w || Amount <= 0) return 0;
    if (Amount >= w->m_amount) {
        // Read before the removal, because RemoveWidget sets the amount to 0.
        const int had = w->m_amount;
        RemoveWidget(selectedSlotID, true, false);
        return had;
    }
    w->m_amount -= Amount;
    w->ShowAmount();
    return Amount;
}

void Inventory::RemoveFromCache(const Item& item, const CustomItemData* customData, bool all) {
    auto matches = [&](const InventoryItem& e) {
        if (e.item.ID != item.ID) return false;
        // Two items with the same ID but different tags are told apart by this. Without data, or
        // with an empty tag, any entry with the ID matches.
        if (customData && !customData->itemTag.empty()) return e.customData.itemTag == customData->itemTag;
        return true;
    };
    if (all) {
        std::erase_if(ItemsCache, matches);
        return;
    }
    // Only the first match goes, because each further stack of the item has an entry of its own.
    if (auto it = std::find_if(ItemsCache.begin(), ItemsCache.end(), matches); it != ItemsCache.end())
        ItemsCache.erase(it);
}

bool Inventory::ExpandSlots(int SlotsAmount) {
    // The growth is accepted whole or not at all: with 8 slots, 4 more and a maxSlots of 10, the
    // sum of 12 is refused and no slot is made.
    if (SlotsAmount < 0 || slotAmount + SlotsAmount > maxSlots) {
        if (Vrex_GameManager* gm = gameManager.Get()) gm->WarningMessage("Cannot carry more backpacks");
        return false;
    }
    // New ids follow the existing ones, so slotAmount must keep its old value until the loop is
    // done.
    for (int i = 0; i < SlotsAmount; ++i)
        MakeSlot(slotAmount + i);
    slotAmount += SlotsAmount;
    return true;
}

// ---- item-select mode -------------------------------------------------------------------------

void Inventory::OnInventorySelect(const std::vector<int>& highlight, const std::vector<std::string>& tags,
                                  engine::Component* script, const std::string& selectText,
                                  const std::string& nullText) {
    // Opens the inventory so that the player can hand one carried item to a script. highlight
    // lists the accepted item IDs, tags narrows them further, and the choice comes back through
    // CombineWith.
    auto highlighted = [&](int id) {
        return std::find(highlight.begin(), highlight.end(), id) != highlight.end();
    };
    const bool any = std::any_of(ItemsCache.begin(), ItemsCache.end(),
                                 [&](const InventoryItem& e) { return highlighted(e.item.ID); });
    // With nothing suitable carried, the mode does not start; the player sees nullText, if there
    // is one.
    if (highlight.empty() || !any) {
        if (!nullText.empty())
            if (Vrex_GameManager* gm = gameManager.Get()) gm->AddSingleMessage(nullText, "NoItems", false);
        return;
    }
    // A script stored here is what tells CombineWith that a choice is being made and not a
    // combination.
    selectedScript.Reset(script);
    canDeselect = false;
    itemSelectOpen = true;
    // The view has to be open by the next Update, because ClosedViewStep forgets the asking
    // script.
    if (Vrex_GameManager* gm = gameManager.Get()) gm->ShowInventory(true);
    if (!selectText.empty()) ShowNotificationFixed(selectText);
    for (int i = 0; i < static_cast<int>(Slots.size()); ++i) {
        InventorySlot* slot = SlotAt(i);
        if (!slot) continue;
        // The mode borrows the flags of combining: each slot is marked as combining, and
        // isCombinable stays false until the slot's item proves acceptable.
        slot->isCombinable = false;
        slot->isItemSelect = true;
        slot->isCombining = true;
        InventoryItemData* w = slot->FindWidget();
        if (!w) continue;
        auto* image = slot->GetComponent<engine::Image>();
        if (!highlighted(w->item.ID)) {
            if (image) image->SetColor(slotDisabled);
            continue;
        }
        // An empty tag list accepts any tag; otherwise the tag of this very widget has to be in
        // the list.
        const bool tagged =
            tags.empty() || std::find(tags.begin(), tags.end(), w->customData.itemTag) != tags.end();
        if (tagged) {
            if (image) image->SetColor(engine::Color::White());
            slot->isCombinable = true;
        }
    }
    ShowContexMenu(false, nullptr, -1);
}

// ---- the notice line ----------------------------------------------------------------------------

void Inventory::ShowNotification(const std::string& text) {
    // The label is searched with inactive objects included, because the notice line is normally
    // hidden when its text is set.
    if (engine::Image* line = InventoryNotification.Get()) {
        if (auto* label = line->gameObject().GetComponentInChildren<engine::Text>(true)) label->SetText(text);
        line->gameObject().SetActive(true);
    }
    notiFade = true;
    // A running fade is stopped first, so a new notice starts from the beginning instead of
    // sharing the fader with the old routine.
    StopCoroutine(noticeFade);
    noticeFade = StartCoroutine(NoticeRoutine(false));
}

void Inventory::ShowNotificationFixed(const std::string& text) {
    if (engine::Image* line = InventoryNotification.Get()) {
        if (auto* label = line->gameObject().GetComponentInChildren<engine::Text>(true)) label->SetText(text);
        line->gameObject().SetActive(true);
    }
    // NoticeStep shows the line only while this is set.
    notiFade = true;
    StopCoroutine(noticeFade);
    noticeFade = StartCoroutine(NoticeRoutine(true));
}

engine::Routine Inventory::NoticeRoutine(bool fixed) {
    // A fixed notice waits for fader.fadeOut, which the end of a key binding or the closing of the
    // view sets. It is cleared first, since one of those may have left it true.
    if (fixed) {
        fader.fadeOut = false;
        co_await fader.StartFadeIO(0.0f, 1.2f, 0.8f, 3, 0, UIFader::FadeOutAfter::Bool);
    } else {
        // The plain notice ends by time and needs nobody to release it.
        co_await fader.StartFadeIO(0.0f, 1.2f, 0.8f, 3, 4, UIFader::FadeOutAfter::Time);
    }
}

void Inventory::NoticeStep() {
    engine::Image* line = InventoryNotification.Get();
    // The routine advances the fade, and this step copies its alpha to line and label each frame.
    // Once the fade is complete or was called off, the line is hidden.
    if (!fader.fadeCompleted && notiFade) {
        if (line) {
            line->SetAlpha(fader.GetFadeAlpha());
            if (auto* label = line->gameObject().GetComponentInChildren<engine::Text>(true))
                label->SetAlpha(fader.GetFadeAlpha());
        }
        return;
    }
    if (line) line->gameObject().SetActive(false);
    notiFade = false;
}

// ---- selection and the context menu ---------------------------------------------------------------

void Inventory::DeselectSelected() {
    // Combining, choosing an item and binding a key clear canDeselect so that the selection
    // survives clicks and removals; each has to set it again when it ends.
    if (!canDeselect) return;
    ResetSlotProperties();
    if (selectedSlotID != -1) {
        if (InventorySlot* slot = SlotAt(selectedSlotID)) {
            if (InventoryItemData* w = slot->FindWidget()) w->selected = false;
            if (auto* image = slot->GetComponent<engine::Image>()) image->SetColor(engine::Color::White());
        }
        SetActive(TakeBackButton, false);
        ShowContexMenu(false, nullptr, -1);
        SetText(ItemLabel, "");
        SetText(ItemDescription, "");
        selectedSlotID = -1;
    }
    // Container rows are deselected even if no slot was selected.
    for (auto& row : ContainterItemsCache)
        if (ContainerItem* r = row.Get()) r->Deselect();
    SetActive(ItemInfoPanel, false);
}

// Clears one given slot without asking canDeselect, unlike DeselectSelected, and leaves container
// rows and the info panel alone.
void Inventory::Deselect(int slotID) {
    if (InventorySlot* slot = SlotAt(slotID)) {
        if (auto* image = slot->GetComponent<engine::Image>()) image->SetColor(engine::Color::White());
        if (InventoryItemData* w = slot->FindWidget()) w->selected = false;
    }
    SetText(ItemLabel, "");
    SetText(ItemDescription, "");
    ShowContexMenu(false, nullptr, -1);
    ResetSlotProperties();
    selectedSlotID = -1;
}

void Inventory::ResetSlotProperties() {
    for (int i = 0; i < static_cast<int>(Slots.size()); ++i) {
        InventorySlot* slot = SlotAt(i);
        if (!slot) continue;
        slot->isItemSelect = slot->isCombining = slot->isCombinable = false;
        slot->isSelected = slot->contexVisible = slot->isTriggered = false;
        // The handle to the widget is read only while the slot has a second child, so a leftover
        // handle is not followed for an empty slot.
        if (slot->transform().ChildCount() > 1)
            if (InventoryItemData* w = slot->itemData.Get()) w->selected = false;
    }
}

void Inventory::ShowContexMenu(bool show, const Item* item, int slot, bool use, bool combine, bool examine,
                               bool drop, bool shortcut, bool store) {
    GameObject* menu = contexMenu.Get();
    if (item && show && slot >= 0 && menu) {
        // In the last column the menu opens to the left instead of the right: with cornerSlot 4
        // that is slot 3, since (3 + 1) % 4 is 0. The pivot decides which side of the corner the
        // menu lies on.
        const bool rowEnd = cornerSlot > 0 && (slot + 1) % cornerSlot == 0 && slot + 1 <= maxSlots;
        InventorySlot* target = SlotAt(slot);
        auto* menuRect = menu->GetComponent<engine::RectTransform>();
        auto* slotRect = target ? target->GetComponent<engine::RectTransform>() : nullptr;
        if (menuRect && slotRect) {
            auto corners = slotRect->GetWorldCorners();
            menuRect->SetPivot(rowEnd ? engine::Vector2{1, 1} : engine::Vector2{0, 1});
            menu->transform().SetPosition(rowEnd ? corners[1] : corners[0]);
        }
    }
    if (!item) {
        if (menu) menu->SetActive(false);
        return;
    }
    InventoryItemData* w = GetSlotItemData(slot);
    // The record says what the kind of item allows, the widget's custom data what this one still
    // allows; both must agree. TriggerItemAction can withdraw use and combining from a single item
    // this way.
    const bool canUse = w ? w->customData.canUse : true;
    const bool canCombine = w ? w->customData.canCombine : true;
    const bool u = item->isUsable && use && canUse;
    const bool c = item->isCombinable && combine && canCombine;
    const bool e = item->canInspect && examine;
    const bool d = item->isDroppable && drop;
    const bool s = item->canBindShortcut && shortcut;
    // Storing does not depend on the item, only on what the caller passes.
    const bool st = store;
    SetActive(contexUse, u && show);
    SetActive(contexCombine, c && show);
    SetActive(contexExamine, e && show);
    SetActive(contexDrop, d && show);
    SetActive(contexShortcut, s && show);
    SetActive(contexStore, st && show);
    if (menu) menu->SetActive(u || c || e || d || st);
}

// ---- per frame -------------------------------------------------------------------------------------

bool Inventory::ViewShown() const {
    // The tab panel of the game manager stands for the inventory view. Without a manager the view
    // counts as closed.
    Vrex_GameManager* gm = gameManager.Get();
    return gm && ActiveSelf(gm->TabButtonPanel);
}

void Inventory::Update() {
    // The switcher is looked up until it is found; from the next frame on, the item in hand is
    // copied each frame, and dropping and storing compare against it.
    if (switcher)
        selectedSwitcherID = switcher->currentItem;
    else if (ScriptManager* registry = ScriptManager::IsInitialized() ? ScriptManager::Instance() : nullptr)
        switcher.Reset(registry->GetScript<ItemSwitcher>());
    // Pending results come first, so that a slot freed at the end of the last frame is filled
    // before keys and container are handled.
    PendingAddsStep();
    if (!ViewShown()) ClosedViewStep();
    if (currentContainer || isFixed) ContainerStep();
    ShortcutStep();
    NoticeStep();
}

// Runs in each frame in which the view is closed, so everything here must bear repeating. Opening
// code has to show the view in the same frame in which it sets a mode, or the mode ends here.
void Inventory::ClosedViewStep() {
    selectedScript.Reset();
    itemSelectOpen = false;
    ShowContexMenu(false, nullptr, -1);
    SetActive(ItemInfoPanel, false);
    isStoring = false;
    shortcutBind = false;
    // Releases a fixed notice that is waiting for this flag.
    fader.fadeOut = true;
    if (GameObject* content = ContainterContent.Get())
        for (engine::Transform* row : content->transform().Children())
            engine::Destroy(&row->gameObject());
    // The container is told before its handle is dropped, since afterwards nothing here could
    // reach it.
    if (InventoryContainer* open = currentContainer.Get()) open->isOpened = false;
    currentContainer.Reset();
    SetActive(ContainterPanel, false);
    SetActive(TakeBackButton, false);
    if (ObjectiveManager* list = objectives.Get()) list->ShowObjectives(true);
    for (int i = 0; i < static_cast<int>(Slots.size()); ++i)
        if (InventorySlot* slot = SlotAt(i))
            slot->isCombining = slot->isCombinable = slot->contexVisible = false;
    StopAllCoroutines();
    // The row objects are being destroyed, so the list starts empty for the next container, and
    // row positions are counted from its size.
    ContainterItemsCache.clear();
    if (engine::Image* line = InventoryNotification.Get()) line->gameObject().SetActive(false);
    notiFade = false;
    // Every mode ends with the view: nothing may keep deselection blocked once it is closed.
    canDeselect = true;
    combineSourceSlot = -1;
}

void Inventory::PendingAddsStep() {
    // A result waits for its slot's old widget to go at the end of the frame; the wait lives
    // here rather than in a routine, so that closing the view does not lose it.
    for (std::size_t i = 0; i < pendingAdds.size();) {
        const PendingAdd& p = pendingAdds[i];
        InventorySlot* slot = SlotAt(p.slot);
        // A second child means the old widget is still there; this entry waits for another frame
        // while the others are tried.
        if (slot && slot->transform().ChildCount() > 1) {
            ++i;
            continue;
        }
        // p refers into the list, so the entry is copied before the erase. The index is not
        // advanced, because the next entry moves into this place.
        const PendingAdd add = p;
        pendingAdds.erase(pendingAdds.begin() + static_cast<std::ptrdiff_t>(i));
        // If the slot itself no longer exists, the item goes to any free place.
        if (slot)
            AddItemToSlot(add.slot, add.itemID, 1, add.hasData ? &add.data : nullptr);
        else
            AddItem(add.itemID, 1, add.hasData ? &add.data : nullptr);
    }
}

// ---- the switcher ---------------------------------------------------------------------------------

void Inventory::SwitcherSelect(int id) {
    if (ItemSwitcher* sw = switcher.Get()) sw->SelectItem(id);
}

// Gives the held item behind a switcher number, or null for -1 and other numbers outside the list.
GameObject* Inventory::SwitcherItemObject(int id) const {
    ItemSwitcher* sw = switcher.Get();
    if (!sw || id < 0 || id >= static_cast<int>(sw->ItemList.size())) return nullptr;
    return sw->ItemList[static_cast<std::size_t>(id)].Get();
}

// ---- use ------------------------------------------------------------------------------------------

void Inventory::UseSelectedItem() {
    UseItem(-1);
}

void Inventory::UseItem(int slotItem) {
    // -1 means the selected slot; shortcuts pass their own. The number is fixed here because
    // DeselectSelected below resets selectedSlotID.
    const int slot = slotItem == -1 ? selectedSlotID : slotItem;
    InventoryItemData* w = GetSlotItemData(slot);
    if (!w || w->item.ID == -1 || w->IsDestroyPending()) {
        Log::Error("[Inventory Use] Cannot use a null Item!");
        return;
    }
    // Works on a copy, since the widget may be removed on the way.
    const Item item = w->item;
    // The menu closes when this was the last unit of its first stack or when the item goes to the
    // hands; otherwise it stays open for another use.
    if (GetItemAmount(item.ID) < 2 || item.useItemSwitcher) {
        ShowContexMenu(false, nullptr, -1);
        if (item.useItemSwitcher) DeselectSelected();
    }
    if (item.doActionUse) TriggerItemAction(slot, item.useSwitcherID);
    if (item.itemType == ItemType::Heal) {
        Vrex_GameManager* gm = gameManager.Get();
        HealthManager* health = gm ? gm->healthManager.Get() : nullptr;
        if (!health) health = engine::FindObjectOfType<HealthManager>();
        if (!health) {
            Log::Error(std::string(logTag) + "there is no health to heal; " + item.Title + " is kept");
        } else {
            health->ApplyHeal(static_cast<float>(item.healAmount));
            // The sound and the unit are spent only if isMaximum is false after the heal.
            if (!health->isMaximum) {
                if (engine::AudioClip* clip = item.useSound.Get())
                    if (engine::Camera* cam = Brackwell::Utility::Tools::MainCamera())
                        Brackwell::Utility::Tools::PlayOneShot2D(cam->transform().Position(), clip,
                                                                 item.soundVolume);
                RemoveSlotItem(slot, false);
            }
        }
    } else if (item.itemType == ItemType::Light) {
        // Records which light is current; dropping that light resets the number to -1.
        if (ItemSwitcher* sw = switcher.Get()) sw->currentLightObject = item.useSwitcherID;
    }
    if (item.itemType == ItemType::Weapon || item.useItemSwitcher) {
        // Weapons and other items for the hands are drawn by number, and the number is remembered
        // as the current weapon.
        SwitcherSelect(item.useSwitcherID);
        if (ItemSwitcher* sw = switcher.Get()) sw->weaponItem = item.useSwitcherID;
    }
}

void Inventory::TriggerItemAction(int itemSlot, int switcherID) {
    // Runs the item's custom action: it either hands the stored value to the held item, or counts
    // that value up or down and fires when the trigger value is reached. switcherID matters for
    // the first kind only.
    InventoryItemData* w = GetSlotItemData(itemSlot);
    if (!w) return;
    const Item item = w->item;
    const CustomActionSettings& action = item.customActions;
    bool fire = false;
    switch (item.useActionType) {
    case ItemAction::ItemValue: {
        GameObject* held = SwitcherItemObject(switcherID);
        if (!held) return;
        if (!Brackwell::Utility::Tools::RegexMatch(item.Description, '{', '}', "value")) return;
        // The first component that takes values gets the stored text; the loop then stops, so a
        // held item should have one such component.
        for (auto& c : held->Components())
            if (auto* provider = dynamic_cast<IItemValueProvider*>(c.get())) {
                provider->OnSetValue(w->customData.storedValue);
                break;
            }
        return;
    }
    case ItemAction::Decrease:
    case ItemAction::Increase: {
        std::optional<int> value = ParseInt(w->customData.storedValue);
        if (!value) {
            // A count that is not a whole number cannot move; the item stays as it is.
            Log::Error(std::string(logTag) + item.Title + ": the stored value \"" +
                       w->customData.storedValue + "\" is not a whole number; its action does not run");
            return;
        }
        // With a stored "3", Decrease and a triggerValue of 2, next is 2, "2" is stored, and the
        // action fires because 2 <= 2. From "4" it would store "3" and not fire.
        const int next = *value + (item.useActionType == ItemAction::Increase ? 1 : -1);
        w->customData.storedValue = std::to_string(next);
        fire = item.useActionType == ItemAction::Increase ? next >= action.triggerValue
                                                          : next <= action.triggerValue;
        break;
    }
    case ItemAction::None:
        return;
    }
    if (!fire) return;
    // Worked out before the removal, because RemoveWidget changes the amount this depends on.
    const bool freesSlot = action.actionRemove && (!item.isStackable || w->m_amount <= 1);
    if (action.actionRemove) RemoveSlotItem(itemSlot, false);
    if (action.actionAddItem) {
        CustomItemData data;
        data.storedValue = action.addItemValue;
        // The removed widget still fills its slot until the end of the frame; with no other room
        // the new item takes that slot once it is free instead of being lost.
        std::optional<Item> added = GetItem(action.triggerAddItem);
        // The new item fits if a slot is free or a stack of it is carried; a full inventory is
        // then no obstacle.
        const bool room =
            CheckInventorySpace() || (added && added->isStackable && CheckItemInventory(added->ID));
        if (!room && freesSlot)
            WaitForRemoveAddItem(itemSlot, action.triggerAddItem, &data);
        else
            AddItem(action.triggerAddItem, 1, &data);
    }
    // w can still be written after a removal, since destruction waits for the end of the frame.
    // The flags matter for an item that stays and stop it from being used or combined again.
    if (action.actionRestrictCombine) w->customData.canCombine = false;
    if (action.actionRestrictUse) w->customData.canUse = false;
}

// ---- combine -----------------------------------------------------------------------------------------

void Inventory::CombineItem() {
    // Starts combining: the selected item becomes the source, and each slot is marked as a
    // possible partner or greyed out. The next step is CombineWith, which ends the mode.
    canDeselect = false;
    // Must be set before the loop, since IsCombineSlot reads it, and it keeps the source even if
    // the selection moves afterwards.
    combineSourceSlot = selectedSlotID;
    for (int i = 0; i < static_cast<int>(Slots.size()); ++i) {
        InventorySlot* slot = SlotAt(i);
        if (!slot) continue;
        slot->isCombining = true;
        if (IsCombineSlot(i))
            slot->isCombinable = true;
        else {
            if (auto* image = slot->GetComponent<engine::Image>()) image->SetColor(slotDisabled);
            slot->isCombinable = false;
        }
    }
    ShowContexMenu(false, nullptr, -1);
}

bool Inventory::IsCombineSlot(int slotID) const {
    const int source = combineSourceSlot >= 0 ? combineSourceSlot : selectedSlotID;
    InventoryItemData* first = GetSlotItemData(source);
    InventoryItemData* other = GetSlotItemData(slotID);
    // An item cannot be its own partner, and both slots must hold something.
    if (!first || !other || source == slotID) return false;
    // Only the recipes of the source count, so a pair listed on the other item alone does not
    // match. The partner must also still allow combining.
    for (const CombineSettings& c : first->item.combineSettings)
        if (c.combineWithID == other->item.ID && other->customData.canCombine) return true;
    return false;
}

// Tells whether any recipe of the item has a carried partner. The cache finds the kind of item,
// then CanAnyCombine checks that at least one widget of it may still be combined.
bool Inventory::HasCombinePartner(const Item& item) const {
    for (const CombineSettings& c : item.combineSettings)
        for (const InventoryItem& e : ItemsCache)
            if (e.item.ID == c.combineWithID && CanAnyCombine(e.item)) return true;
    return false;
}

bool Inventory::CanAnyCombine(const Item& item) const {
    for (int i = 0; i < static_cast<int>(Slots.size()); ++i)
        if (InventoryItemData* w = GetSlotItemData(i); w && w->itemID == item.ID && w->customData.canCombine)
            return true;
    return false;
}

// The common exit of item-select and combine. It clears the selection directly instead of through
// DeselectSelected, which would refuse while canDeselect is false.
void Inventory::EndModes() {
    ResetSlotProperties();
    selectedSlotID = -1;
    combineSourceSlot = -1;
    canDeselect = true;
}

// Receives the second item, chosen by the player, for both modes. In item-select mode it hands the
// item to the asking script; otherwise it runs the recipe of the source item against SecondItem.
void Inventory::CombineWith(const Item& SecondItem, int slotID) {
    if (engine::Component* script = selectedScript.Get()) {
        // The end of item-select mode: the chosen unit leaves its slot for the asking script.
        InventoryItemData* chosen = GetSlotItemData(slotID);
        if (auto* asker = dynamic_cast<IItemSelect*>(script); asker && chosen) {
            // ID and data are copied before the unit is removed, because the script gets them
            // afterwards.
            const int id = chosen->item.ID;
            const CustomItemData data = chosen->customData;
            RemoveSlotItem(slotID, false);
            asker->OnItemSelect(id, data);
            selectedScript.Reset();
            itemSelectOpen = false;
            if (Vrex_GameManager* gm = gameManager.Get()) gm->ShowInventory(false);
        }
        EndModes();
        return;
    }
    // Prefers the source that CombineItem stored and falls back to the selection if none is
    // stored.
    const int source = combineSourceSlot >= 0 ? combineSourceSlot : selectedSlotID;
    if (source == -1) {
        Log::Error("Selected Slot ID cannot be null!");
        EndModes();
        return;
    }
    InventoryItemData* firstWidget = GetSlotItemData(source);
    if (slotID == source || !firstWidget) {
        EndModes();
        return;
    }
    const Item first = firstWidget->item;
    // -1 stands for no result, no held item and no partner. The loop does not stop at a match, so
    // with two recipes for the same partner the last one counts.
    int result = -1, switcherID = -1, partner = -1;
    for (const CombineSettings& c : first.combineSettings)
        if (c.combineWithID == SecondItem.ID) {
            result = c.resultCombineID;
            switcherID = c.combineSwitcherID;
            partner = c.combineWithID;
        }
    for (int i = 0; i < static_cast<int>(Slots.size()); ++i)
        if (InventorySlot* slot = SlotAt(i)) {
            slot->isCombining = slot->isCombinable = false;
            if (auto* image = slot->GetComponent<engine::Image>()) image->SetColor(engine::Color::White());
        }
    // Both amounts are read now, before the actions and removals below can change them.
    const int a1 = firstWidget->m_amount;
    const int a2 = GetSlotItemData(slotID) ? GetSlotItemData(slotID)->m_amount : 0;
    // An item is not used up here if it is marked to stay or if its own action removes it.
    // Removing it here too would take an item that is meant to last until its count reaches the
    // trigger.
    const bool firstKept = first.combineNoRemove || first.customActions.actionRemove;
    const bool secondKept = SecondItem.combineNoRemove || SecondItem.customActions.actionRemove;

    // A result needs a combinable first item with a valid result ID that asks for one. Item parts
    // are left out because they refill something instead.
    const bool makesResult =
        first.isCombinable && first.itemType != ItemType::ItemPart && result != -1 && first.combineGetItem;
    // Where the result goes is settled before anything is used up: a slot that frees, a stack
    // that takes it, a free slot, or a refusal that leaves both items.
    int waitSlot = -1;
    bool addNow = false;
    if (makesResult) {
        std::optional<Item> made = GetItem(result);
        const bool stacks = made && made->isStackable && CheckItemInventory(result);
        // Only a slot whose last unit goes can take the result. With 3 and 1 units and neither
        // kept, the second slot is chosen; with 2 and 2 no slot frees and the result needs other
        // room.
        if (!firstKept || !secondKept) {
            if (!secondKept && a2 <= 1)
                waitSlot = slotID;
            else if (!firstKept && a1 <= 1)
                waitSlot = source;
        }
        if (waitSlot < 0) {
            // Returning here, ahead of the sounds, actions and removals below, is what leaves both
            // items untouched.
            if (!CheckInventorySpace() && !stacks) {
                if (Vrex_GameManager* gm = gameManager.Get())
                    gm->AddSingleMessage("No Inventory Space!", "inv_space", true);
                EndModes();
                return;
            }
            addNow = true;
        }
    }

    // The first item's sound wins; if it has none, the second one's is played at its own volume.
    engine::AudioClip* sound = first.combineSound.Get();
    float volume = first.soundVolume;
    if (!sound) {
        sound = SecondItem.combineSound.Get();
        volume = SecondItem.soundVolume;
    }
    if (sound)
        if (engine::Camera* cam = Brackwell::Utility::Tools::MainCamera())
            Brackwell::Utility::Tools::PlayOneShot2D(cam->transform().Position(), sound, volume);
    // The actions run while both widgets are still whole, so each can read and change its stored
    // value before units are removed below.
    if (first.doActionCombine) TriggerItemAction(source, switcherID);
    if (SecondItem.doActionCombine) TriggerItemAction(slotID, switcherID);

    if (first.itemType == ItemType::ItemPart) {
        // Reload removes the part itself, and only if the refill happens, so this branch ends
        // without the removals below.
        if (first.isCombinable) Reload(first, partner, source);
        EndModes();
        return;
    }
    if (first.isCombinable) {
        if (switcherID != -1 && first.combineGetSwItem) SwitcherSelect(switcherID);
        if (addNow) AddItem(result, 1);
        // The result is queued while its slot is still filled; PendingAddsStep places it once the
        // used-up widget is gone.
        if (waitSlot >= 0) WaitForRemoveAddItem(waitSlot, result);
        if (!firstKept) RemoveSlotItem(source, false);
        if (!secondKept) RemoveSlotItem(slotID, false);
    }
    EndModes();
}

// Finds the held item behind the partner, refills it and spends one unit of the part. On every way
// out that does not refill, the part stays.
void Inventory::Reload(const Item& part, int partnerID, int partSlot) {
    // The part refills the held item of the partner the player clicked.
    std::optional<Item> target = GetItem(
        partnerID >= 0 ? partnerID
                       : (part.combineSettings.empty() ? -1 : part.combineSettings.front().combineWithID));
    if (!target) return;
    GameObject* held = SwitcherItemObject(target->useSwitcherID);
    if (!held) {
        Log::Error(std::string(logTag) + "no held item " + std::to_string(target->useSwitcherID) +
                   " to refill");
        return;
    }
    auto* reloadable = held->GetComponent<IReloadable>();
    if (!reloadable) {
        Log::Info(held->Name() + " object does not have script with CanReload property!");
        return;
    }
    // A held item answers "Reload" only while it is in the hands (its model, the first child,
    // shown); a part offered to a light that is put away would be used up for nothing.
    engine::Transform* model = held->transform().ChildCount() > 0 ? held->transform().GetChild(0) : nullptr;
    const bool inHand = model && model->gameObject().ActiveSelf() && held->ActiveInHierarchy();
    // Both must hold: the item's own answer and its model being visible in the hands.
    if (reloadable->ReadyToReload() && inHand) {
        reloadable->Reload();
        RemoveSlotItem(partSlot, false);
        return;
    }
    if (Vrex_GameManager* gm = gameManager.Get()) gm->AddMessage("Cannot reload yet!");
    // Combining has blocked deselection, so the block is lifted first or the next call would do
    // nothing.
    canDeselect = true;
    DeselectSelected();
}

void Inventory::WaitForRemoveAddItem(int oldItemSlot, int newItem, const CustomItemData* data) {
    // Adds one newItem once the widget in oldItemSlot has gone. It must be told the slot that is
    // about to be freed.
    InventoryItemData* w = GetSlotItemData(oldItemSlot);
    // With two or more units the slot will not become free, so waiting would not end; the item is
    // added at once instead.
    if (w && w->m_amount >= 2) {
        AddItem(newItem, 1, data);
        return;
    }
    // The flag beside the data records whether any was passed, so the later add can pass null
    // again.
    pendingAdds.push_back({oldItemSlot, newItem, data ? *data : CustomItemData(), data != nullptr});
}

// ---- drop and examine ----------------------------------------------------------------------------------

GameObject* Inventory::GetDropObject(const Item& item) const {
    // Looks in the list made in Awake and gives the drop object of the first entry with this ID,
    // or null if the ID is not there.
    for (const Item& i : AllItems)
        if (i.ID == item.ID) return i.dropObject.Get();
    return nullptr;
}

void Inventory::ApplyTexture(GameObject& object, const std::string& path) const {
    // An empty path means that the object keeps its own texture.
    if (path.empty()) return;
    // A path from a save file names a texture of the game's own assets and nothing else.
    if (path.front() == '/' || path.front() == '\\' || path.find("..") != std::string::npos ||
        path.find(':') != std::string::npos) {
        Log::Error(std::string(logTag) + "the texture path \"" + path +
                   "\" is not a path of the game's assets");
        return;
    }
    auto* texture = engine::Runtime::Current().Assets().Load<engine::Texture>(path, false);
    if (!texture) {
        Log::Error(std::string(logTag) + "there is no texture \"" + path + "\"");
        return;
    }
    if (auto* renderer = object.GetComponentInChildren<engine::MeshRenderer>(true))
        if (engine::Material* m = renderer->GetMaterial()) m->SetMainTexture(texture);
}

void Inventory::DropItemGround() {
    // Puts the selected stack into the world as one object and then removes it from the slot. The
    // returns above the removal leave the stack in the inventory.
    InventoryItemData* w = GetSlotItemData(selectedSlotID);
    if (!w || w->IsDestroyPending()) return;
    const Item item = w->item;
    const CustomItemData data = w->customData;
    PlayerController* player = PlayerController::IsInitialized() ? PlayerController::Instance() : nullptr;
    // The drop point belongs to the player's functions, which may sit on an inactive child.
    if (!player) player = engine::FindObjectOfType<PlayerController>();
    PlayerFunctions* functions =
        player ? player->gameObject().GetComponentInChildren<PlayerFunctions>(true) : nullptr;
    engine::Transform* dropPos = functions ? functions->inventoryDropPos.Get() : nullptr;
    GameObject* single = GetDropObject(item);
    // Checked ahead of any change, so an item that cannot be dropped is neither put away nor
    // removed.
    if (!dropPos || !single) {
        Log::Error(std::string(logTag) + "cannot drop " + item.Title + ": no drop point or no drop object");
        return;
    }
    // An item in the hands is hidden first, or the player would go on holding what lies on the
    // ground.
    if ((item.itemType == ItemType::Weapon || item.useItemSwitcher) &&
        selectedSwitcherID == item.useSwitcherID && item.useSwitcherID >= 0)
        if (ItemSwitcher* sw = switcher.Get()) sw->DisableItems();
    if (ItemSwitcher* sw = switcher.Get();
        sw && item.itemType == ItemType::Light && sw->currentLightObject == item.useSwitcherID)
        sw->currentLightObject = -1;
    // The stack in this slot, not the first stack of the item.
    const int amount = w->m_amount;
    engine::Transform* parent = objectSpwnParent ? &objectSpwnParent->transform() : nullptr;
    GameObject* dropped = nullptr;
    // One unit, or a weapon whatever its amount, uses the item's own drop object; a stack of 5 of
    // another item becomes a single pack.
    if (amount == 1 || item.itemType == ItemType::Weapon) {
        dropped = engine::Instantiate(*single, dropPos->Position(), dropPos->Rotation(), parent);
        dropped->SetName("Drop_" + single->Name());
        ApplyTexture(*dropped, data.storedTexPath);
    } else {
        GameObject* pack = item.packDropObject.Get();
        if (!pack) {
            Log::Error(std::string(logTag) + "cannot drop the stack of " + item.Title +
                       ": no pack drop object");
            return;
        }
        dropped = engine::Instantiate(*pack, dropPos->Position(), dropPos->Rotation(), parent);
        dropped->SetName("PackDrop_" + single->Name());
        if (auto* world = dropped->GetComponent<InteractiveItem>()) {
            // Only empty texts are filled in, so a pack that has its own name or message keeps it.
            if (world->ItemName.empty()) world->ItemName = "Sack of " + item.Title;
            if (world->messageType != InteractiveItem::MessageType::None && world->Message.empty())
                world->Message = "Sack of " + item.Title;
            // Makes the pack an inventory item with this ID, so that Interact adds it back through
            // AddItem.
            world->ItemType = InteractiveItem::Type::InventoryItem;
            world->InventoryID = item.ID;
        } else {
            Log::Error("[Inventory Drop] " + dropped->Name() + " does not have InteractiveItem script");
        }
    }
    auto* world = dropped->GetComponent<InteractiveItem>();
    // Tag, stored value and texture path travel with the object and can come back when it is
    // picked up.
    if (world) world->customData = data;
    if (auto* body = dropped->GetComponent<engine::Rigidbody>()) {
        // Continuous detection keeps a small, fast body from passing through thin walls between
        // two physics steps.
        body->collisionDetectionMode = engine::CollisionDetectionMode::ContinuousDynamic;
        // The push goes where the camera looks; an itemDropStrenght of 10 gives a force of 100.
        if (engine::Camera* cam = Brackwell::Utility::Tools::MainCamera())
            body->AddForce(cam->transform().Forward() * static_cast<float>(itemDropStrenght * 10));
    }
    // The object appears close to the player, so collisions between it and the collider on the
    // camera's root are turned off to keep them from pushing each other.
    if (engine::Camera* cam = Brackwell::Utility::Tools::MainCamera()) {
        engine::Transform& root = cam->transform().Root();
        auto* own = dropped->GetComponent<engine::Collider>();
        auto* mover = root.gameObject().GetComponent<engine::Collider>();
        if (own && mover) engine::Physics::IgnoreCollision(*own, *mover);
    }
    if (world) {
        world->disableType = InteractiveItem::DisableType::Destroy;
        // The amount goes with the object, so that picking it up returns the whole stack.
        if (amount > 1) world->Amount = amount;
    }
    if (auto* saved = dropped->GetComponent<SaveObject>()) engine::Destroy(saved);
    if (amount < 2 || item.useItemSwitcher || item.itemType == ItemType::Bullets)
        ShowContexMenu(false, nullptr, -1);
    // Last step: all is true because the object in the world now stands for the whole stack.
    RemoveSelectedItem(true);
}

// Examines a copy of the item's drop object, so the carried item stays in its slot.
void Inventory::ExamineItem() {
    Vrex_GameManager* gm = gameManager.Get();
    InventoryItemData* w = GetSlotItemData(selectedSlotID);
    if (!w) return;
    const Item item = w->item;
    const CustomItemData data = w->customData;
    if (gm) {
        SetActive(gm->GameplayButtonsPanel, false);
        SetActive(gm->TabButtonPanel, false);
        gm->ShowCursor(false);
    }
    GameObject* drop = GetDropObject(item);
    if (!drop || !drop->GetComponent<InteractiveItem>()) return;
    GameObject* copy = engine::Instantiate(*drop);
    // The copy gets the texture stored with this item, so it looks like the one that is carried.
    ApplyTexture(*copy, data.storedTexPath);
    ScriptManager* registry = ScriptManager::IsInitialized() ? ScriptManager::Instance() : nullptr;
    ExamineManager* examine = registry ? registry->GetComponent<ExamineManager>() : nullptr;
    if (!examine) {
        Log::Error(std::string(logTag) + "nothing can examine " + item.Title + " now");
        // Without an examiner nothing would take the copy over, so it must not be left in the
        // world.
        engine::Destroy(copy);
        return;
    }
    examine->ExamineObject(copy);
}

// ---- shortcuts ------------------------------------------------------------------------------------------

void Inventory::BindShortcutItem() {
    // Starts waiting for a number key for the selected slot; ShortcutStep reads the key and
    // ShortcutBind ends the wait.
    for (int i = 0; i < static_cast<int>(Slots.size()); ++i)
        if (InventorySlot* slot = SlotAt(i)) slot->isSelected = slot->contexVisible = false;
    ShowContexMenu(false, nullptr, -1);
    ShowNotificationFixed("Select 1, 2, 3, 4 to bind item to a shortcut key.");
    canDeselect = false;
    shortcutBind = true;
    // The slot is remembered so that ShortcutStep can notice when the player selects another one.
    selectedBind = selectedSlotID;
}

// The number serves as the badge on the widget; -1 stands for no shortcut.
int Inventory::ShortcutKeyToInt(KeyCode kcode) {
    switch (kcode) {
    case KeyCode::Alpha1:
        return 1;
    case KeyCode::Alpha2:
        return 2;
    case KeyCode::Alpha3:
        return 3;
    case KeyCode::Alpha4:
        return 4;
    default:
        return -1;
    }
}

void Inventory::ShortcutStep() {
    // While a key is awaited the method returns early, so pressing 1 binds the item and does not
    // use the one already bound to 1.
    if (shortcutBind && selectedBind >= 0 && selectedBind == selectedSlotID) {
        for (KeyCode key : {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4})
            if (engine::Input::GetKeyDown(key))
                if (InventoryItemData* w = GetSlotItemData(selectedSlotID)) {
                    ShortcutBind(w->itemID, w->slotID, key);
                    break;
                }
        return;
    }
    if (shortcutBind) {
        // The bind was abandoned (another slot was chosen): its notice and its hold on
        // deselection end with it.
        fader.fadeOut = true;
        canDeselect = true;
    }
    for (std::size_t i = 0; i < Shortcuts.size(); ++i) {
        const ShortcutModel& s = Shortcuts[i];
        InventoryItemData* w = GetSlotItemData(s.slot);
        // A shortcut goes when its item does. During a drag the widget may be away from its slot
        // for a while, so nothing is dropped then.
        if ((!w || w->IsDestroyPending()) && !isDragging) {
            Shortcuts.erase(Shortcuts.begin() + static_cast<std::ptrdiff_t>(i));
            // Erasing moves the later entries and leaves s pointing at something else, so the loop
            // stops; further dead entries go in the next frames.
            break;
        }
        if (engine::Input::GetKeyDown(s.shortcutKey)) {
            UseItem(s.slot);
            // One shortcut per frame is enough, and using the item may change what the list was
            // checked against.
            break;
        }
    }
    shortcutBind = false;
    selectedBind = -1;
}

// Binds a key to a slot and keeps one shortcut per key and per slot. Loading uses it too, so it
// ends the bind mode in either case, even when the binding is refused.
void Inventory::ShortcutBind(int itemID, int slotID, KeyCode kcode) {
    std::optional<Item> item = GetItem(itemID);
    auto badge = [&](int slot, int number) {
        if (InventoryItemData* w = GetSlotItemData(slot)) w->shortKey = number;
    };
    if (!item || !IsShortcutKey(kcode) || !GetSlotItemData(slotID)) {
        Log::Error(std::string(logTag) + "cannot bind a shortcut to slot " + std::to_string(slotID));
    } else {
        auto bySlot =
            std::find_if(Shortcuts.begin(), Shortcuts.end(), [&](auto& s) { return s.slot == slotID; });
        auto byKey =
            std::find_if(Shortcuts.begin(), Shortcuts.end(), [&](auto& s) { return s.shortcutKey == kcode; });
        // Key and slot are both new, so an entry is added.
        if (bySlot == Shortcuts.end() && byKey == Shortcuts.end()) {
            Shortcuts.push_back({*item, slotID, kcode});
            badge(slotID, ShortcutKeyToInt(kcode));
        } else if (bySlot == Shortcuts.end()) {
            // The key belonged to another slot: that slot loses its badge, and the entry moves
            // over instead of being doubled.
            badge(byKey->slot, -1);
            badge(slotID, ShortcutKeyToInt(kcode));
            byKey->slot = slotID;
            byKey->item = *item;
        } else {
            // The slot already has a key, so keys are swapped: if slot 2 has key 1 and slot 5 has
            // key 3, binding slot 2 to key 3 gives key 1 to slot 5.
            const KeyCode old = bySlot->shortcutKey;
            for (auto& s : Shortcuts)
                if (s.shortcutKey == kcode && s.slot != slotID) {
                    s.shortcutKey = old;
                    badge(s.slot, ShortcutKeyToInt(old));
                }
            bySlot->shortcutKey = kcode;
            badge(slotID, ShortcutKeyToInt(kcode));
        }
    }
    // Must be true before DeselectSelected, which would otherwise do nothing; fadeOut then
    // releases the fixed notice.
    canDeselect = true;
    DeselectSelected();
    fader.fadeOut = true;
    shortcutBind = false;
}

// Points the shortcut with this key number to another slot, as when its item has moved. The number
// is that of ShortcutKeyToInt, not a key code.
void Inventory::UpdateShortcut(int kcode, int slotID) {
    for (auto& s : Shortcuts)
        if (ShortcutKeyToInt(s.shortcutKey) == kcode) s.slot = slotID;
}

// ---- containers
// ---------------------------------------------------------------------------------------------

ContainerItem* Inventory::MakeContainerRow(const ContainerItemData& data, InventoryContainer* owner) {
    // Makes one row and appends it to ContainterItemsCache. The caller must add rows in the order
    // of its stacks, since a row's index is used to find its stack.
    GameObject* original = containerItem.Get();
    GameObject* content = ContainterContent.Get();
    if (!original || !content) {
        Log::Error(std::string(logTag) + "no container row template or no row content");
        return nullptr;
    }
    GameObject* rowObject = engine::Instantiate(*original, &content->transform());
    std::string name = "CoItem_";
    // "Oil Can" gives the object name "CoItem_OilCan".
    for (char c : data.item.Title)
        if (c != ' ') name += c;
    rowObject->SetName(name);
    auto* row = rowObject->GetComponent<ContainerItem>();
    if (!row) row = rowObject->AddComponent<ContainerItem>();
    row->item = data.item;
    row->amount = data.amount;
    row->customData = data.customData;
    row->inventoryContainer.Reset(owner);
    row->inventory.Reset(this);
    if (auto* rect = rowObject->GetComponent<engine::RectTransform>()) {
        // Rows hang from the top of the content with a gap of 6. For rows 40 high in a content 300
        // high, the first sits at 150 - 20 = 130 and the second at 130 - 46 = 84. The list size is
        // the row's number, so the row is appended afterwards.
        const float height = rect->SizeDelta().y + 6;
        const float top = content->GetComponent<engine::RectTransform>()
                              ? content->GetComponent<engine::RectTransform>()->SizeDelta().y / 2
                              : 0;
        rect->SetAnchoredPosition(
            {0, top - rect->SizeDelta().y / 2 - height * static_cast<float>(ContainterItemsCache.size())});
    }
    row->Refresh();
    ContainterItemsCache.emplace_back(row);
    return row;
}

// The place of a row in the list, or -1. For the fixed container the same index names the stack in
// FixedContainerData.
int Inventory::RowIndex(const ContainerItem* row) const {
    for (std::size_t i = 0; i < ContainterItemsCache.size(); ++i)
        if (ContainterItemsCache[i].Get() == row) return static_cast<int>(i);
    return -1;
}

void Inventory::ShowInventoryContainer(InventoryContainer* container,
                                       const std::vector<ContainerItemData>& items, const std::string& name) {
    // Fills the panel with the container's stacks and opens the view in storing mode. The stacks
    // are only shown; the container remains their owner.
    SetText(ContainerNameText, name.empty() ? "CONTAINER" : Upper(name));
    if (items.empty()) {
        SetText(ContainerEmptyText, Brackwell::Utility::Tools::TitleCase(name) + " is Empty!");
        SetActive(ContainerEmptyText, true);
    } else {
        SetActive(ContainerEmptyText, false);
        for (const auto& stack : items)
            MakeContainerRow(stack, nullptr);
    }
    // An open container and the fixed mode exclude each other, so one is cleared as the other is
    // set.
    isFixed = false;
    currentContainer.Reset(container);
    if (ObjectiveManager* list = objectives.Get()) list->ShowObjectives(false);
    SetActive(ContainterPanel, true);
    // Opened in the same frame, or ClosedViewStep would forget the container again.
    if (Vrex_GameManager* gm = gameManager.Get()) gm->ShowInventory(true);
    isStoring = true;
}

void Inventory::ShowFixedInventoryContainer(const std::string& name) {
    // The rows are counted from zero again, so that their indexes match FixedContainerData.
    ContainterItemsCache.clear();
    SetText(ContainerNameText, name.empty() ? "CONTAINER" : Upper(name));
    // All fixed containers share this one list; the name passed in only changes the titles.
    if (FixedContainerData.empty()) {
        SetText(ContainerEmptyText, Brackwell::Utility::Tools::TitleCase(name) + " is Empty!");
        SetActive(ContainerEmptyText, true);
    } else {
        SetActive(ContainerEmptyText, false);
        for (const auto& stack : FixedContainerData)
            MakeContainerRow(stack, nullptr);
    }
    isFixed = true;
    if (ObjectiveManager* list = objectives.Get()) list->ShowObjectives(false);
    SetActive(ContainterPanel, true);
    if (Vrex_GameManager* gm = gameManager.Get()) gm->ShowInventory(true);
    isStoring = true;
}

void Inventory::ContainerStep() {
    // Keeps the selected row, the take-back button and the texts up to date. The selection comes
    // from the rows themselves for the fixed container and from the container object otherwise.
    ContainerItem* selected = nullptr;
    if (isFixed && !currentContainer) {
        for (auto& row : ContainterItemsCache)
            if (ContainerItem* r = row.Get(); r && r->hold) selected = r;
    } else if (InventoryContainer* open = currentContainer.Get()) {
        selected = open->selectedItem.Get();
    }
    selectedCoItem.Reset(selected);
    if (selected) {
        if (engine::Button* button = TakeBackButton.Get()) {
            button->gameObject().SetActive(true);
            // Only the height follows the selected row; the button keeps its column.
            engine::Vector3 p = button->transform().Position();
            button->transform().SetPosition({p.x, selected->transform().Position().y, p.z});
        }
        // With the left mouse button as the key, the click that selects a row must be released
        // first, or it would take the stack back as well. Other keys are ready at once.
        if (TakeBackKey != KeyCode::Mouse0)
            isKeyUp = true;
        else if (engine::Input::GetKeyUp(TakeBackKey))
            isKeyUp = true;
        if (engine::Input::GetKeyDown(TakeBackKey)) {
            if (isKeyUp && !isPressed) {
                // One press takes once: isKeyUp and isPressed have to be set back before the next
                // press counts.
                TakeBackToInventory();
                isPressed = true;
                isKeyUp = false;
            } else if (isPressed) {
                isPressed = false;
            }
        } else {
            isPressed = false;
        }
    } else {
        engine::Button* button = TakeBackButton.Get();
        auto* over = button ? button->GetComponent<UIRaycastEvent>() : nullptr;
        // The button stays while the pointer is on it, even if the row has lost its selection.
        if (button && !(over && over->pointerEnter)) button->gameObject().SetActive(false);
        isKeyUp = false;
    }
    if (isFixed && !currentContainer) {
        SetText(ContainerCapacityText, fmt::format("Items Count: {}", FixedContainerData.size()));
        if (FixedContainerData.empty()) SetActive(ContainerEmptyText, true);
    } else if (InventoryContainer* open = currentContainer.Get()) {
        SetText(ContainerCapacityText,
                fmt::format("Capacity {}/{}", open->GetContainerCount(), open->containerSpace));
        if (open->GetContainerCount() == 0) {
            SetText(ContainerEmptyText,
                    Brackwell::Utility::Tools::TitleCase(open->containerName) + " is Empty!");
            SetActive(ContainerEmptyText, true);
        }
    }
}

void Inventory::StoreSelectedItem() {
    // Moves the selected stack into the open container or the fixed one. The stack leaves the
    // inventory only after the container has taken it.
    InventoryItemData* w = GetSlotItemData(selectedSlotID);
    if (!w || w->IsDestroyPending()) return;
    const Item item = w->item;
    const int amount = w->m_amount;
    const CustomItemData data = w->customData;
    InventoryContainer* open = currentContainer.Get();
    if (isFixed && !open) {
        auto same = [&](const ContainerItemData& s) { return s.item.ID == item.ID; };
        if (item.isStackable && std::any_of(FixedContainerData.begin(), FixedContainerData.end(), same)) {
            for (std::size_t i = 0; i < FixedContainerData.size(); ++i)
                if (same(FixedContainerData[i])) {
                    FixedContainerData[i].amount += amount;
                    if (i < ContainterItemsCache.size())
                        if (ContainerItem* row = ContainterItemsCache[i].Get()) row->amount += amount;
                }
            RemoveSelectedItem(true);
            return;
        }
        SetActive(ContainerEmptyText, false);
        StoreFixedContainerItem(item, amount, data);
    } else {
        if (!open) return;
        // Joining an existing stack needs no free place, which is why this comes before the
        // capacity check.
        if (open->ContainsItemID(item.ID) && item.isStackable) {
            open->AddItemAmount(item, amount);
            RemoveSelectedItem(true);
            return;
        }
        if (open->GetContainerCount() >= open->containerSpace) {
            ShowNotification("No Space in Container!");
            DeselectSelected();
            return;
        }
        SetActive(ContainerEmptyText, false);
        open->StoreItem(item, amount, data);
    }
    // An item in the hands is put away as it goes into the container.
    if (item.useSwitcherID >= 0 && selectedSwitcherID == item.useSwitcherID)
        if (ItemSwitcher* sw = switcher.Get()) sw->DeselectItems();
    RemoveSelectedItem(true);
}

// Stack and row are appended together, which keeps both lists in the same order.
void Inventory::StoreFixedContainerItem(const Item& item, int amount, const CustomItemData& custom) {
    FixedContainerData.push_back({item, amount, custom});
    MakeContainerRow(FixedContainerData.back(), nullptr);
}

void Inventory::TakeBackToInventory() {
    if (InventoryContainer* open = currentContainer.Get()) {
        // An open container handles the move itself; true asks for the whole stack.
        open->TakeBack(!ContainerTakeBackOne);
    } else if (isFixed) {
        ContainerItem* r = selectedCoItem.Get();
        const int index = RowIndex(r);
        // The row may have gone since it was selected, so its index is tested before it is used on
        // the data.
        if (r && index >= 0 && index < static_cast<int>(FixedContainerData.size())) {
            // A copy, because the entry may be erased below.
            const ContainerItemData stack = FixedContainerData[static_cast<std::size_t>(index)];
            // Room means a free slot or a stack that can take more. Without it the stack stays
            // where it is, and the player gets a notice.
            const bool room =
                CheckInventorySpace() || (stack.item.isStackable && CheckItemInventory(stack.item.ID));
            if (!room) {
                DeselectSelected();
                ShowNotification("No Space in Inventory!");
            } else {
                // Data and row are erased at the same index, so that the two lists keep matching.
                auto removeAt = [&](int i) {
                    FixedContainerData.erase(FixedContainerData.begin() + i);
                    if (ContainerItem* row = ContainterItemsCache[static_cast<std::size_t>(i)].Get())
                        engine::Destroy(&row->gameObject());
                    ContainterItemsCache.erase(ContainterItemsCache.begin() + i);
                };
                // Weapons and bullets go over whole even when ContainerTakeBackOne is set. Another
                // stack of 5 then gives 1 unit and keeps 4, in the data and in the row.
                const bool whole = !ContainerTakeBackOne || stack.item.itemType == ItemType::Weapon ||
                                   stack.item.itemType == ItemType::Bullets || stack.amount <= 1;
                if (whole) {
                    AddItem(stack.item.ID, stack.amount, &stack.customData);
                    removeAt(index);
                } else {
                    AddItem(stack.item.ID, 1, &stack.customData);
                    --FixedContainerData[static_cast<std::size_t>(index)].amount;
                    --r->amount;
                }
            }
        }
    }
    if (engine::Button* button = TakeBackButton.Get()) {
        button->gameObject().SetActive(false);
        // The hidden button may get no event for the pointer leaving it, so the flag is cleared by
        // hand; ContainerStep would otherwise keep the button on display.
        if (auto* over = button->GetComponent<UIRaycastEvent>()) over->pointerEnter = false;
    }
}

// Gives the first row with this item ID; a miss is logged and gives null, so the caller has to
// test the result.
ContainerItem* Inventory::GetContainerItem(int id) const {
    for (auto& row : ContainterItemsCache)
        if (ContainerItem* r = row.Get(); r && r->item.ID == id) return r;
    Log::Error(fmt::format("Item with ID ({}) does not found!", id));
    return nullptr;
}

void Inventory::DeselectContainerItem() {
    if (InventoryContainer* open = currentContainer.Get(); open && open->IsSelecting())
        for (auto& row : ContainterItemsCache)
            if (ContainerItem* r = row.Get()) r->Deselect();
}

// ---- saves ------------------------------------------------------------------------------------------------

Json Inventory::WriteStacks(const std::vector<ContainerItemData>& stacks) {
    // One entry per stack, so that two stacks of one item are both kept.
    Json list = Json::array();
    for (const auto& s : stacks)
        list.push_back(Json{{"itemID", s.item.ID},
                            {"item_amount", s.amount},
                            {"item_custom", Json{{"itemTag", s.customData.itemTag},
                                                 {"storedValue", s.customData.storedValue},
                                                 {"storedTexPath", s.customData.storedTexPath},
                                                 {"canUse", s.customData.canUse},
                                                 {"canCombine", s.customData.canCombine}}}});
    return list;
}

namespace {
// A null block gives default data, and a missing member keeps its default. A member of the wrong
// type makes the result nullopt, so the caller skips the entry instead of loading half of it.
std::optional<CustomItemData> ReadCustom(const Json* j) {
    CustomItemData d;
    if (!j || j->is_null()) return d;
    if (!j->is_object()) return std::nullopt;
    auto text = [&](const char* key, std::string& out) {
        if (auto it = j->find(key); it != j->end()) {
            if (!it->is_string()) return false;
            out = it->get<std::string>();
        }
        return true;
    };
    auto flag = [&](const char* key, bool& out) {
        if (auto it = j->find(key); it != j->end()) {
            if (!it->is_boolean()) return false;
            out = it->get<bool>();
        }
        return true;
    };
    if (!text("itemTag", d.itemTag) || !text("storedValue", d.storedValue) ||
        !text("storedTexPath", d.storedTexPath) || !flag("canUse", d.canUse) ||
        !flag("canCombine", d.canCombine))
        return std::nullopt;
    return d;
}
// Accepts whole numbers from 1 to 1000000. The value is read as long long and tested before it is
// narrowed, so a huge number is refused instead of wrapping round.
std::optional<int> ReadCount(const Json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
    auto v = it->get<long long>();
    if (v < 1 || v > 1000000) return std::nullopt;
    return static_cast<int>(v);
}
} // namespace

// Turns a saved block back into stacks, in the order they are stored. An entry that cannot be read
// is logged and skipped, and the others are still restored.
std::vector<ContainerItemData> Inventory::ReadStacks(const Json& block, const std::string& where) const {
    std::vector<ContainerItemData> out;
    auto one = [&](const std::string& key, int id, const Json& entry) {
        // The item is built from the current database, so a stack whose ID is no longer there is
        // skipped.
        std::optional<Item> item = GetItem(id);
        std::optional<int> amount = entry.is_object() ? ReadCount(entry, "item_amount") : std::nullopt;
        auto custom = entry.is_object() && entry.contains("item_custom") ? ReadCustom(&entry["item_custom"])
                                                                         : std::optional<CustomItemData>();
        if (!item || !amount || !custom) {
            Log::Error(std::string(logTag) + where + ": the stored stack \"" + key +
                       "\" is damaged; skipped");
            return;
        }
        out.push_back({*item, *amount, *custom});
    };
    // Two forms are read: the list that WriteStacks makes, with the ID inside each entry, and a
    // table whose keys are the item IDs, such as "12".
    if (block.is_array()) {
        for (std::size_t i = 0; i < block.size(); ++i) {
            const Json& entry = block[i];
            auto id = entry.is_object() && entry.contains("itemID") && entry["itemID"].is_number_integer()
                          ? std::optional<long long>(entry["itemID"].get<long long>())
                          : std::nullopt;
            // INT32_MIN stands for an ID that is missing or does not fit an int, so that the
            // lookup fails and the entry is reported as damaged.
            one(std::to_string(i),
                id && *id >= INT32_MIN && *id <= INT32_MAX ? static_cast<int>(*id) : INT32_MIN, entry);
        }
    } else if (block.is_object()) {
        for (const auto& [key, entry] : block.items()) {
            auto id = ParseInt(key);
            one(key, id ? *id : INT32_MIN, entry);
        }
    } else if (!block.is_null()) {
        Log::Error(std::string(logTag) + where + " is not a list of stacks; nothing restored from it");
    }
    return out;
}

Json Inventory::GetFixedContainerData() const {
    return WriteStacks(FixedContainerData);
}

Json Inventory::SaveInventoryData() const {
    Json slots = Json::object();
    for (int i = 0; i < static_cast<int>(Slots.size()); ++i) {
        InventoryItemData* w = GetSlotItemData(i);
        // Widgets waiting for destruction are saved as empty, since their units have already been
        // removed.
        if (!w || w->IsDestroyPending() || w->item.ID == -1) {
            // Empty slots are written as the text "null", which LoadInventoryData recognises and
            // passes over without an error.
            slots["inv_slot_" + std::to_string(i)] = "null";
            continue;
        }
        slots["inv_slot_" + std::to_string(i)] =
            Json{{"slotID", i},
                 {"itemID", w->item.ID},
                 {"itemAmount", w->m_amount},
                 {"itemData", Json{{"itemTag", w->customData.itemTag},
                                   {"storedValue", w->customData.storedValue},
                                   {"storedTexPath", w->customData.storedTexPath},
                                   {"canUse", w->customData.canUse},
                                   {"canCombine", w->customData.canCombine}}}};
    }
    Json block{{"inv_slots_count", static_cast<int>(Slots.size())}, {"slotsData", slots}};
    // Shortcuts and the fixed container are written only if there are any; loading treats a
    // missing member as nothing to restore.
    if (!Shortcuts.empty()) {
        Json shortcuts = Json::object();
        for (const auto& s : Shortcuts)
            shortcuts["shortcut_" + std::to_string(s.slot)] =
                Json{{"itemID", s.item.ID}, {"shortcutKey", engine::KeyCodeName(s.shortcutKey)}};
        block["shortcutsData"] = shortcuts;
    }
    if (!FixedContainerData.empty()) block["fixedContainerData"] = GetFixedContainerData();
    return block;
}

// Restores slots, items, shortcuts and the fixed container, in that order: items need their slots
// to exist, and a shortcut needs the widget it points to. A bad entry is logged and skipped.
void Inventory::LoadInventoryData(const Json& data) {
    if (!data.is_object()) {
        Log::Error(std::string(logTag) + "the saved inventory is not a table; nothing restored");
        return;
    }
    if (auto it = data.find("inv_slots_count"); it != data.end()) {
        // Tested against maxSlots before use. With 8 slots and a saved count of 12, four are
        // added; a smaller saved count leaves the slots as they are.
        if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > maxSlots)
            Log::Error(std::string(logTag) +
                       "the saved slot count is out of range; the slots stay as they are");
        else if (const int count = it->get<int>(); count > slotAmount)
            ExpandSlots(count - slotAmount);
    }
    if (auto it = data.find("slotsData"); it != data.end() && it->is_object()) {
        for (const auto& member : it->items()) {
            // Named copies: a lambda cannot capture structured bindings on every compiler we use.
            const std::string key = member.key();
            const Json& entry = member.value();
            if (entry.is_string() && entry.get<std::string>() == "null") continue;
            auto bad = [&](const char* why) {
                Log::Error(std::string(logTag) + "the saved slot \"" + key + "\" " + why + "; skipped");
            };
            if (!entry.is_object()) {
                bad("is not a slot");
                continue;
            }
            // A missing or wrong number becomes a value that the range and database checks below
            // refuse, so one path reports all of these cases.
            auto slot = entry.contains("slotID") && entry["slotID"].is_number_integer()
                            ? entry["slotID"].get<long long>()
                            : -1;
            auto id = entry.contains("itemID") && entry["itemID"].is_number_integer()
                          ? entry["itemID"].get<long long>()
                          : INT32_MIN;
            std::optional<int> amount = ReadCount(entry, "itemAmount");
            auto custom =
                entry.contains("itemData") ? ReadCustom(&entry["itemData"]) : std::optional<CustomItemData>();
            if (slot < 0 || slot >= static_cast<long long>(Slots.size())) {
                bad("names a slot the inventory does not have");
                continue;
            }
            if (id < INT32_MIN || id > INT32_MAX || !GetItem(static_cast<int>(id))) {
                bad("names an item the database does not have");
                continue;
            }
            if (!amount || !custom) {
                bad("has a bad amount or item data");
                continue;
            }
            // The first entry for a slot wins. A slot that was filled before loading also keeps
            // its item, so the load expects empty slots.
            if (HasSlotItem(static_cast<int>(slot))) {
                bad("names a slot that is already filled");
                continue;
            }
            AddItemToSlot(static_cast<int>(slot), static_cast<int>(id), *amount, &*custom);
        }
    }
    if (auto it = data.find("shortcutsData"); it != data.end() && it->is_object()) {
        for (const auto& [key, entry] : it->items()) {
            // The slot comes from the member's name, not from the entry, and the key is stored by
            // its name.
            const int slot = ShortcutSlot(key);
            std::optional<KeyCode> code;
            if (entry.is_object() && entry.contains("shortcutKey") && entry["shortcutKey"].is_string())
                code = engine::KeyCodeFromName(entry["shortcutKey"].get<std::string>());
            InventoryItemData* w = slot >= 0 ? GetSlotItemData(slot) : nullptr;
            if (!w || !code || !IsShortcutKey(*code)) {
                Log::Error(std::string(logTag) + "the saved shortcut \"" + key + "\" is damaged; skipped");
                continue;
            }
            // Binding through ShortcutBind sets the badge and settles two saved entries that name
            // the same key, of which the later one wins.
            ShortcutBind(w->item.ID, slot, *code);
        }
    }
    if (auto it = data.find("fixedContainerData"); it != data.end())
        FixedContainerData = ReadStacks(*it, "fixedContainerData");
}
