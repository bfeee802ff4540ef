// The inventory in the sample house: the slot grid, use, combine, drop, shortcuts, the slot
// widgets and the containers, played on the real objects of the play scene.
#include "player/candle_item.h"
#include "player/container_item.h"
#include "player/examine_manager.h"
#include "player/flashlight_script.h"
#include "player/health_manager.h"
#include "player/i_item_select.h"
#include "player/i_item_value_provider.h"
#include "player/interact_manager.h"
#include "player/inventory.h"
#include "player/inventory_container.h"
#include "player/inventory_item_data.h"
#include "player/inventory_scriptable.h"
#include "player/inventory_slot.h"
#include "player/item_switcher.h"
#include "player/lantern_item.h"

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/text.h"
#include "framework/script_manager.h"
#include "framework/vrex_game_manager.h"
#include "world/interactive_item.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace engine;
using namespace engine::testing;

namespace {

// Item IDs of the sample's database.
enum Id {
    // Each value doubles as an index: Record uses it as a position in ItemDatabase, so the numbers
    // must follow the order of the database in data/demo. Key being 0 is why "nothing" is written
    // as -1 in these tests.
    Key = 0,
    Bandage = 1,
    Battery = 2,
    Ammo = 3,
    LampBase = 4,
    Wick = 5,
    OilLamp = 6,
    Matchbox = 7,
    LampOil = 9,
    Flashlight = 10,
    Lantern = 11,
    Candle = 12,
    Revolver = 14,
};

// One freshly loaded scene with its own fixture. inv and gm only borrow objects of that scene, so
// they must not be used once the House is gone. The fixture is the first member and therefore
// exists before the constructor body loads anything into it.
struct House {
    SceneFixture f{"data/demo"};
    Inventory* inv = nullptr;
    Vrex_GameManager* gm = nullptr;

    // The scene gets two frames before the two instances are fetched, so the start-up work of its
    // objects is done by then. A test that must act before the first frame cannot use House for
    // that reason.
    House() {
        f.rt->LoadSceneNow("GAMEPLAY");
        f.Frames(2);
        inv = Inventory::Instance();
        gm = Vrex_GameManager::Instance();
        // The player starts with the flashlight; these cases start from an empty bag.
        inv->RemoveItem(Flashlight, true);
        // Lets the removal finish, so slot 0 is free when a test adds its first item. Many tests
        // rely on this and address their items by slot number in the order they were added.
        f.Frames(1);
    }
    // Hands out a reference into the database, so a test can change an item's rules for its own
    // house. The ledger cases need such edits to end with the house: one makes Wick survive a
    // combine, and a later one expects Wick to be consumed.
    InventoryScriptable::ItemMapper& Record(int id) { return inv->inventoryDatabase->ItemDatabase[id]; }
    InventoryItemData* Widget(int slot) { return inv->GetSlotItemData(slot); }
    // An empty slot reads as 0, so a slot number can be queried without checking first that a
    // widget is there.
    int Amount(int slot) {
        InventoryItemData* w = Widget(slot);
        return w ? w->m_amount : 0;
    }
    // Returns -1 for an empty slot because 0 is a real item, the Key.
    int ItemAt(int slot) {
        InventoryItemData* w = Widget(slot);
        return w ? w->item.ID : -1;
    }
    void Open() {
        gm->ShowInventory(true);
        f.Frames(1);
    }
    // Calls the slot's click handling directly, without a pointer event, then runs a frame so that
    // whatever follows from the selection in Update is in place before the next step.
    void Select(int slot) {
        inv->SlotAt(slot)->IsClicked();
        f.Frames(1);
    }
    // Puts one unit into each slot from the given one up to the last. With the starting 8 slots,
    // Fill(Key, 1) occupies slots 1 to 7 and leaves slot 0 alone. Naming the slot bypasses the
    // search for a place, so the target slots should be empty.
    void Fill(int id, int from) {
        for (int i = from; i < inv->slotAmount; ++i)
            inv->AddItemToSlot(i, id, 1);
    }
    // The combine as the player does it: choose the first item, Combine, click the partner.
    void Combine(int first, int second) {
        // The order matters: CombineItem works on the current selection, and the click on the
        // partner only means "combine" once that mode is on.
        Select(first);
        inv->CombineItem();
        InventorySlot* slot = inv->SlotAt(second);
        // Stands in for the pointer resting on the slot, which no real pointer does here. It is
        // cleared again before the frame runs, so that Update does not see a slot that is still
        // hovered.
        slot->isTriggered = true;
        PointerEventData e;
        slot->OnPointerClick(e);
        slot->isTriggered = false;
        f.Frames(1);
    }
    // Every unit of every item: in the slots, the containers and the world items lying about.
    std::map<int, int> Totals() {
        // Sums units by item ID over the places an item can be, so moving one between them cancels
        // out and only a true gain or loss shows. Custom data is ignored: a matchbox with 3
        // matches and one with 2 both count as 1.
        std::map<int, int> t;
        // A widget marked for destruction can still sit in its slot until the frame ends. Counting
        // it would show a removed item as still held, or a moved one twice.
        for (int i = 0; i < static_cast<int>(inv->Slots.size()); ++i)
            if (InventoryItemData* w = Widget(i); w && !w->IsDestroyPending()) t[w->item.ID] += w->m_amount;
        // The fixed container's contents live in the inventory itself and not in an
        // InventoryContainer object, so the loop over containers below does not reach them.
        for (const auto& s : inv->FixedContainerData)
            t[s.item.ID] += s.amount;
        for (InventoryContainer* c : f.rt->FindObjectsOfType<InventoryContainer>(true))
            for (const auto& s : c->ContainterItemsData)
                t[s.item.ID] += s.amount;
        // Only objects that give an inventory item count; for other types the InventoryID and
        // Amount do not stand for units in the world. One just picked up may still await
        // destruction and is skipped, since its units are already in the bag.
        for (InteractiveItem* w : f.rt->FindObjectsOfType<InteractiveItem>())
            if (w->ItemType == InteractiveItem::Type::InventoryItem && !w->gameObject().IsDestroyPending())
                t[w->InventoryID] += w->Amount;
        // Drops zero entries so that an item with no units and an item never seen compare equal.
        std::erase_if(t, [](auto& p) { return p.second == 0; });
        return t;
    }
};

// Expects an occupied slot whose first child is the widget and whose first grandchild carries the
// text; the children are used unchecked. A missing Text component gives "?", which keeps it apart
// from the blank label of a single item.
std::string AmountText(House& h, int slot) {
    auto* text = h.inv->SlotAt(slot)->transform().GetChild(0)->GetChild(0)->gameObject().GetComponent<Text>();
    return text ? text->GetText() : "?";
}

// Computes after minus before for each ID. Since operator[] starts a missing entry at 0, an item
// present on one side only works too: 35 rounds before and 15 after give {Ammo: -20}. Unchanged
// items are erased, so an empty map means nothing was gained or lost.
std::map<int, int> Difference(const std::map<int, int>& before, const std::map<int, int>& after) {
    std::map<int, int> d;
    for (auto& [id, n] : after)
        d[id] += n;
    for (auto& [id, n] : before)
        d[id] -= n;
    std::erase_if(d, [](auto& p) { return p.second == 0; });
    return d;
}

} // namespace

// No operation loses or duplicates an item: each case changes the totals (inventory, containers
// and world items together) by exactly what it promises, and no more.
TEST(InventoryLedger, EveryOperationKeepsItsPromise) {
    // given prepares the house and runs before the totals are taken, so it may add freely; op is
    // the operation being measured. promised holds the net change by item ID, and an ID left out
    // of it must not change.
    struct Case {
        const char* name;
        std::function<void(House&)> given;
        std::function<void(House&)> op;
        std::map<int, int> promised;
    };
    // An empty promise covers two kinds of case: a refusal, where nothing happens, and a move
    // between bag, container and floor, where the units only change place.
    std::vector<Case> cases{
        {"add a new stack", [](House&) {}, [](House& h) { h.inv->AddItem(Bandage, 2); }, {{Bandage, 2}}},
        {"stack onto a held stack",
         [](House& h) { h.inv->AddItem(Bandage, 2); },
         [](House& h) { h.inv->AddItem(Bandage, 3); },
         {{Bandage, 3}}},
        {"a held single into a full grid is not added",
         [](House& h) { h.Fill(Key, 0); },
         [](House& h) { h.inv->AddItem(Key, 1); },
         {}},
        {"a stackable onto a full grid still stacks",
         [](House& h) {
             // The bandage takes slot 0 and the keys the rest, so no slot is free and the added
             // unit can only go onto the existing stack.
             h.inv->AddItem(Bandage, 1);
             h.Fill(Key, 1);
         },
         [](House& h) { h.inv->AddItem(Bandage, 1); },
         {{Bandage, 1}}},
        {"remove by amount across two stacks takes what it says",
         [](House& h) {
             // The 20 asked for is more than slot 0 holds, so a removal starting there has to go
             // on into slot 1: 5 + 15 taken, 15 left. The return value must be the number really
             // removed.
             h.inv->AddItemToSlot(0, Ammo, 5);
             h.inv->AddItemToSlot(1, Ammo, 30);
         },
         [](House& h) { EXPECT_EQ(h.inv->RemoveItemAmount(Ammo, 20), 20); },
         {{Ammo, -20}}},
        {"remove by amount past what is held takes what there is",
         [](House& h) { h.inv->AddItem(Ammo, 5); },
         [](House& h) { EXPECT_EQ(h.inv->RemoveItemAmount(Ammo, 50), 5); },
         {{Ammo, -5}}},
        {"use a match: one spent of three",
         [](House& h) {
             // The stored value counts the matches inside one box, while the totals count boxes.
             // Spending a match turns "3" into a lower value and leaves the amount at 1, hence the
             // empty promise.
             CustomItemData d;
             d.storedValue = "3";
             h.inv->AddItem(Matchbox, 1, &d);
         },
         [](House& h) { h.inv->UseItem(0); },
         {}},
        {"use the last match: the box goes",
         [](House& h) {
             CustomItemData d;
             d.storedValue = "1";
             h.inv->AddItem(Matchbox, 1, &d);
         },
         [](House& h) { h.inv->UseItem(0); },
         {{Matchbox, -1}}},
        {"use the last match on a full grid: the new item takes the freed slot",
         [](House& h) {
             // Makes the matchbox also give an oil lamp when used. With keys in slots 1 to 7, the
             // only place for the lamp is the slot of the box itself, so the box has to be gone
             // before room for the lamp is looked for.
             h.Record(Matchbox).useActionSettings.actionAddItem = true;
             h.Record(Matchbox).useActionSettings.triggerAddItem = OilLamp;
             CustomItemData d;
             d.storedValue = "1";
             h.inv->AddItem(Matchbox, 1, &d);
             h.Fill(Key, 1);
         },
         [](House& h) { h.inv->UseItem(0); },
         {{Matchbox, -1}, {OilLamp, 1}}},
        {"combine two singles",
         [](House& h) {
             // In an empty bag the two items land in slots 0 and 1, which is what Combine(0, 1)
             // counts on.
             h.inv->AddItem(LampBase, 1);
             h.inv->AddItem(Wick, 1);
         },
         [](House& h) { h.Combine(0, 1); },
         {{LampBase, -1}, {Wick, -1}, {OilLamp, 1}}},
        {"combine a selected stack with a single",
         [](House& h) {
             // One of the three bases is spent, so slot 0 stays occupied by the other two, while
             // the single wick is used up.
             h.Record(LampBase).itemToggles.isStackable = true;
             h.inv->AddItem(LampBase, 3);
             h.inv->AddItem(Wick, 1);
         },
         [](House& h) { h.Combine(0, 1); },
         {{LampBase, -1}, {Wick, -1}, {OilLamp, 1}}},
        {"combine two stacks on a full grid is refused",
         [](House& h) {
             // Each stack would keep one unit, so neither slot 0 nor slot 1 comes free and the
             // lamp has nowhere to go. The refusal must come before anything is taken, or a base
             // and a wick would be lost.
             h.Record(LampBase).itemToggles.isStackable = true;
             h.Record(Wick).itemToggles.isStackable = true;
             h.inv->AddItem(LampBase, 2);
             h.inv->AddItem(Wick, 2);
             h.Fill(Key, 2);
         },
         [](House& h) { h.Combine(0, 1); },
         {}},
        {"combine two stacks with room",
         [](House& h) {
             // Same stacks as in the refused case, but slots 2 to 7 are empty, so the lamp has
             // room although both stacks stay.
             h.Record(LampBase).itemToggles.isStackable = true;
             h.Record(Wick).itemToggles.isStackable = true;
             h.inv->AddItem(LampBase, 2);
             h.inv->AddItem(Wick, 2);
         },
         [](House& h) { h.Combine(0, 1); },
         {{LampBase, -1}, {Wick, -1}, {OilLamp, 1}}},
        {"combine a selected single with a stack on a full grid",
         [](House& h) {
             // The grid is full and the wick stack keeps its slot, yet the combine must work: the
             // single base leaves slot 0 and the lamp can go there. The check for room has to take
             // the slots about to be freed into account.
             h.Record(Wick).itemToggles.isStackable = true;
             h.inv->AddItem(LampBase, 1);
             h.inv->AddItem(Wick, 2);
             h.Fill(Key, 2);
         },
         [](House& h) { h.Combine(0, 1); },
         {{LampBase, -1}, {Wick, -1}, {OilLamp, 1}}},
        {"combine where the clicked item is kept",
         [](House& h) {
             // The kept wick holds slot 1 and the keys hold the rest, so the slot given up by the
             // base is the only room for the lamp.
             h.Record(Wick).itemToggles.CombineNoRemove = true;
             h.inv->AddItem(LampBase, 1);
             h.inv->AddItem(Wick, 1);
             h.Fill(Key, 2);
         },
         [](House& h) { h.Combine(0, 1); },
         {{LampBase, -1}, {OilLamp, 1}}},
        {"combine where the selected item is kept",
         [](House& h) {
             // The mirror of the case before, with the flag on the item chosen first. The two
             // cases together pin down that each item's own flag decides whether it is consumed.
             h.Record(LampBase).itemToggles.CombineNoRemove = true;
             h.inv->AddItem(LampBase, 1);
             h.inv->AddItem(Wick, 1);
         },
         [](House& h) { h.Combine(0, 1); },
         {{Wick, -1}, {OilLamp, 1}}},
        {"a combine result survives the view closing",
         [](House& h) {
             h.inv->AddItem(LampBase, 1);
             h.inv->AddItem(Wick, 1);
         },
         [](House& h) {
             // No frame runs between the combine and the closing of the view. Whatever part of the
             // result is still pending at that moment has to arrive anyway, or both ingredients
             // would be gone with nothing in return.
             h.Select(0);
             h.inv->CombineItem();
             h.inv->CombineWith(*h.inv->GetItem(Wick), 1);
             h.gm->ShowInventory(false);
         },
         {{LampBase, -1}, {Wick, -1}, {OilLamp, 1}}},
        {"drop a single",
         [](House& h) { h.inv->AddItem(Battery, 1); },
         [](House& h) {
             // The dropped unit turns into a world item, which the totals count by its Amount, so
             // bag minus one and world plus one cancel out.
             h.Select(0);
             h.inv->DropItemGround();
         },
         {}},
        {"drop the second of two stacks carries that stack",
         [](House& h) {
             // Two stacks of the same item with different amounts show which one was taken. If the
             // drop carried 3 but the stack of 2 left the bag, the totals would grow by one.
             h.inv->AddItemToSlot(0, Bandage, 2);
             h.inv->AddItemToSlot(1, Bandage, 3);
         },
         [](House& h) {
             h.Select(1);
             h.inv->DropItemGround();
         },
         {}},
        {"store in the drawer and take it back",
         [](House& h) { h.inv->AddItem(Battery, 3); },
         [](House& h) {
             // The drawer has to be open before StoreSelectedItem has a target, and the frame
             // after UseObject lets the container view appear.
             auto* drawer = h.f.rt->FindObjectOfType<InventoryContainer>();
             drawer->UseObject();
             h.f.Frames(1);
             h.Select(0);
             h.inv->StoreSelectedItem();
             h.f.Frames(1);
             // The row just stored is the last one in the cache. hold marks it as the chosen row,
             // and TakeBackToInventory is called a frame later so that the mark has been picked
             // up.
             h.inv->ContainterItemsCache.back()->hold = true;
             h.f.Frames(1);
             h.inv->TakeBackToInventory();
         },
         {}},
        {"store in a full drawer is refused",
         [](House& h) {
             h.inv->AddItem(Key, 1);
             // The drawer begins with a bandage in it, so a space of one is already used up and
             // the key must stay in the bag.
             h.f.rt->FindObjectOfType<InventoryContainer>()->containerSpace = 1;
         },
         [](House& h) {
             h.f.rt->FindObjectOfType<InventoryContainer>()->UseObject();
             h.f.Frames(1);
             h.Select(0);
             h.inv->StoreSelectedItem();
         },
         {}},
        {"store in the fixed container, take one back",
         [](House& h) {
             h.inv->AddItem(Battery, 3);
             // Three batteries go in and one comes out, so one is in the bag and two remain in the
             // fixed container. The totals still see three.
             h.inv->ContainerTakeBackOne = true;
         },
         [](House& h) {
             h.inv->ShowFixedInventoryContainer("storage chest");
             h.f.Frames(1);
             h.Select(0);
             h.inv->StoreSelectedItem();
             h.f.Frames(1);
             h.inv->ContainterItemsCache.back()->hold = true;
             h.f.Frames(1);
             h.inv->TakeBackToInventory();
         },
         {}},
        {"swap two slots with shortcuts",
         [](House& h) {
             h.inv->AddItem(Bandage, 2);
             h.inv->AddItem(Ammo, 4);
             h.inv->ShortcutBind(Bandage, 0, KeyCode::Alpha1);
             h.inv->ShortcutBind(Ammo, 1, KeyCode::Alpha2);
         },
         [](House& h) {
             PointerEventData e;
             // The drop handler learns what is being dropped from pointerDrag, so the event has to
             // name the widget's object. Slot 1 is occupied, which turns the drop into a swap.
             e.pointerDrag.Reset(&h.Widget(0)->gameObject());
             h.inv->SlotAt(1)->OnDrop(e);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new house for each case keeps grid, containers, world items and changed item records
        // from leaking into the next one.
        House h;
        h.Open();
        c.given(h);
        // Settles the preparation first, so its own pending work is not counted as part of the
        // operation.
        h.f.Frames(1);
        auto before = h.Totals();
        c.op(h);
        // Some results take more than the current frame, such as removed widgets going away or a
        // dropped object appearing, so the totals are compared only after a few frames.
        h.f.Frames(3);
        EXPECT_EQ(Difference(before, h.Totals()), c.promised);
        // Every held entry is a widget and every widget a held entry.
        int widgets = 0;
        for (int i = 0; i < static_cast<int>(h.inv->Slots.size()); ++i)
            widgets += h.Widget(i) ? 1 : 0;
        EXPECT_EQ(static_cast<int>(h.inv->ItemsCache.size()), widgets);
    }
}

TEST(InventoryModel, AddStackRemoveAndQuery) {
    House h;
    h.inv->AddItem(Bandage, 1);
    h.inv->AddItem(Bandage, 5); // past the carry limit: only the pick-up applies it
    h.inv->AddItem(Key, 1);
    h.inv->AddItem(Key, 1);
    h.f.Frames(1);
    EXPECT_EQ(h.Amount(0), 6);
    EXPECT_EQ(h.ItemAt(1), Key);
    EXPECT_EQ(h.ItemAt(2), Key);
    // Keys sit in slots 1 and 2; with the flag set the search returns the last of them.
    EXPECT_EQ(h.inv->GetItemSlotID(Key, true), 2);
    // An item not held gives -1, which keeps it apart from an amount of 0.
    EXPECT_EQ(h.inv->GetItemAmount(OilLamp), -1);
    // Sets the stack from 6 to 2 outright; the plain RemoveItem after it takes a single unit,
    // which leaves 1. A lone bandage shows no number, hence the blank text.
    h.inv->SetItemAmount(Bandage, 2);
    h.inv->RemoveItem(Bandage);
    h.f.Frames(1);
    EXPECT_EQ(h.Amount(0), 1);
    EXPECT_EQ(AmountText(h, 0), "");
    h.inv->RemoveItem(Bandage);
    EXPECT_TRUE(h.inv->CheckItemInventory(Key));
    h.f.Frames(1);
    EXPECT_EQ(h.Widget(0), nullptr);
    EXPECT_FALSE(h.inv->CheckItemInventory(Bandage));
    // With both flags set the last key goes, so slot 2 is emptied and slot 1 keeps its key.
    h.inv->RemoveItem(Key, true, true);
    h.f.Frames(1);
    EXPECT_EQ(h.ItemAt(1), Key);
    EXPECT_EQ(h.ItemAt(2), -1);
}

TEST(InventoryModel, BackpacksExpandAllOrNothing) {
    House h;
    h.inv->slotAmount = 8;
    EXPECT_TRUE(h.inv->ExpandSlots(6));
    // The ceiling is 16 slots. From 8, six more give 14; four more would make 18, and the request
    // is refused whole instead of being cut down to the two that fit. The request for two then
    // reaches 16 exactly.
    EXPECT_FALSE(h.inv->ExpandSlots(4));
    EXPECT_EQ(h.inv->Slots.size(), 14u);
    EXPECT_TRUE(h.inv->ExpandSlots(2));
    EXPECT_EQ(h.inv->Slots.size(), 16u);
    // Added slots carry on the numbering, so a slot's ID stays equal to its position in the grid.
    EXPECT_EQ(h.inv->SlotAt(15)->slotID, 15);
}

TEST(InventoryWidgets, AmountsAndTheValueInTheDescription) {
    House h;
    h.Open();
    h.inv->AddItem(Ammo, 1);
    h.inv->AddItem(Bandage, 1);
    CustomItemData d;
    d.storedValue = "37.6";
    h.inv->AddItem(Matchbox, 1, &d);
    h.f.Frames(2);
    EXPECT_EQ(AmountText(h, 0), "1"); // ammunition always shows its count
    EXPECT_EQ(AmountText(h, 1), "");
    struct Value {
        const char* stored;
        const char* shown;
    };
    // A numeric value is shown rounded to the nearest whole number, with ties going to the even
    // one: 2.5 gives 2 and 3.5 gives 4. Text that is not a number is shown as it is.
    for (Value v : std::vector<Value>{{"37.6", "Matches left: 38"},
                                      {"2.5", "Matches left: 2"},
                                      {"3.5", "Matches left: 4"},
                                      {"wet", "Matches left: wet"}}) {
        // The value is changed behind the view's back, and selecting the slot again is what
        // rebuilds the description from it.
        h.Widget(2)->customData.storedValue = v.stored;
        h.Select(2);
        EXPECT_EQ(h.inv->ItemDescription->GetText(), v.shown);
    }
    EXPECT_EQ(h.inv->ItemLabel->GetText(), "Matchbox");
}

TEST(InventoryShortcuts, BindingKeepsOneKeyPerSlotAndSwaps) {
    House h;
    h.Open();
    h.inv->AddItem(Bandage, 2);
    h.inv->AddItem(Ammo, 3);
    h.inv->AddItem(Matchbox, 1);
    h.inv->ShortcutBind(Bandage, 0, KeyCode::Alpha1);
    h.inv->ShortcutBind(Ammo, 1, KeyCode::Alpha2);
    // Key 2 onto the slot that has key 1, while slot 1 has key 2: the two slots exchange keys.
    h.inv->ShortcutBind(Bandage, 0, KeyCode::Alpha2);
    // shortKey holds the digit of the key, so Alpha2 reads as 2, and -1 means the widget has no
    // key.
    EXPECT_EQ(h.Widget(0)->shortKey, 2);
    EXPECT_EQ(h.Widget(1)->shortKey, 1);
    // Key 1 onto a slot without one moves it there.
    h.inv->ShortcutBind(Matchbox, 2, KeyCode::Alpha1);
    EXPECT_EQ(h.Widget(1)->shortKey, -1);
    EXPECT_EQ(h.Widget(2)->shortKey, 1);
    // Three items but two keys: a key has one entry, which moves with it and leaves none behind at
    // the old slot.
    EXPECT_EQ(h.inv->Shortcuts.size(), 2u);
    // A dragged widget takes its shortcut along to an empty slot.
    InventoryItemData* dragged = h.Widget(2);
    PointerEventData e;
    e.pointerDrag.Reset(&dragged->gameObject());
    // Begin, drop and end are called in the order a real drag delivers them. The drop moves the
    // existing widget to slot 5 and does not replace it, so the pointer can still be used for the
    // end of the drag.
    dragged->OnBeginDrag(e);
    EXPECT_TRUE(h.inv->isDragging);
    h.inv->SlotAt(5)->OnDrop(e);
    dragged->OnEndDrag(e);
    h.f.Frames(1);
    EXPECT_EQ(h.Widget(5)->shortKey, 1);
    EXPECT_EQ(h.inv->Shortcuts.size(), 2u);
    // A shortcut whose slot was emptied goes on the next frame.
    h.inv->RemoveSlotItem(5, true);
    h.f.Frames(2);
    EXPECT_EQ(h.inv->Shortcuts.size(), 1u);
}

TEST(InventoryModes, EveryExitGivesDeselectionBack) {
    House h;
    h.Open();
    // With stacks of two and the rest of the grid filled, neither ingredient frees a slot, which
    // forces the refusal below. Combine mode has to end on that path as well as on success.
    h.Record(LampBase).itemToggles.isStackable = true;
    h.Record(Wick).itemToggles.isStackable = true;
    h.inv->AddItem(LampBase, 2);
    h.inv->AddItem(Wick, 2);
    h.Fill(Key, 2);
    h.f.Frames(1);
    h.Combine(0, 1); // refused: no room for the result
    EXPECT_TRUE(h.f.log.Contains("No Inventory Space!") || h.gm->Notifications.size() > 0);
    EXPECT_TRUE(h.inv->canDeselect);
    // Bind mode abandoned by choosing another slot.
    h.Select(0);
    // Waiting for a key locks the selection by clearing canDeselect. If leaving the mode did not
    // set it again, the player could no longer clear a selection.
    h.inv->BindShortcutItem();
    EXPECT_FALSE(h.inv->canDeselect);
    h.Select(1);
    h.f.Frames(1);
    EXPECT_TRUE(h.inv->canDeselect);
    EXPECT_TRUE(h.inv->fader.fadeOut);
    // Combine mode ended by closing the view.
    h.Select(0);
    // The mode is left without a partner being clicked, so closing the view has to undo the lock
    // on its own.
    h.inv->CombineItem();
    h.gm->ShowInventory(false);
    h.f.Frames(1);
    EXPECT_TRUE(h.inv->canDeselect);
}

TEST(InventoryContainers, NamesAndTheEmptyNotice) {
    House h;
    auto* drawer = h.f.rt->FindObjectOfType<InventoryContainer>();
    // Removes the starting contents so that the notice for an empty container appears. The title
    // shows the name in capitals, while the notice capitalises each word.
    drawer->ContainterItemsData.clear();
    drawer->containerName = "oak chest";
    drawer->UseObject();
    h.f.Frames(1);
    EXPECT_EQ(h.inv->ContainerNameText->GetText(), "OAK CHEST");
    EXPECT_EQ(h.inv->ContainerEmptyText->GetText(), "Oak Chest is Empty!");
    EXPECT_TRUE(h.inv->ContainerEmptyText->gameObject().ActiveSelf());
    EXPECT_EQ(h.inv->ContainerCapacityText->GetText(), "Capacity 0/3");
    // The view is closed first, so the second UseObject opens the drawer anew and reads the
    // changed name.
    h.gm->ShowInventory(false);
    h.f.Frames(1);
    drawer->containerName = "";
    drawer->UseObject();
    h.f.Frames(1);
    EXPECT_EQ(h.inv->ContainerNameText->GetText(), "CONTAINER");
}

TEST(InventoryContainers, TakeBackOneAtATimeKeepsAmmunitionWhole) {
    House h;
    h.inv->ContainerTakeBackOne = true;
    // The order of the entries sets the order of the rows: ammunition is row 0 and the batteries
    // are row 1 until the first is taken.
    h.inv->FixedContainerData = {{*h.inv->GetItem(Ammo), 3, {}}, {*h.inv->GetItem(Battery), 3, {}}};
    h.inv->ShowFixedInventoryContainer("storage chest");
    h.f.Frames(1);
    h.inv->ContainterItemsCache[0]->hold = true;
    h.f.Frames(1);
    h.inv->TakeBackToInventory();
    h.f.Frames(1);
    // Although one at a time is switched on, all 3 rounds come back together. The batteries below
    // follow the setting: 1 of 3 is taken and 2 stay in the row.
    EXPECT_EQ(h.inv->GetItemAmount(Ammo), 3);
    h.inv->ContainterItemsCache[0]->hold = true; // the batteries' row, now the first
    h.f.Frames(1);
    h.inv->TakeBackToInventory();
    h.f.Frames(1);
    EXPECT_EQ(h.inv->GetItemAmount(Battery), 1);
    ASSERT_EQ(h.inv->FixedContainerData.size(), 1u);
    EXPECT_EQ(h.inv->FixedContainerData[0].amount, 2);
    EXPECT_EQ(h.inv->ContainterItemsCache[0]->ItemCount->GetText(), "x2");
}

TEST(InventoryContainers, SavesEveryStackAndRestoresWithoutStartingItems) {
    // Declared outside the block because the house that writes the data is gone before another one
    // reads it, so nothing can carry over except through the saved data.
    Json saved;
    Json fixed;
    {
        House h;
        auto* drawer = h.f.rt->FindObjectOfType<InventoryContainer>();
        Item key = *h.inv->GetItem(Key);
        CustomItemData red;
        red.itemTag = "red";
        // Two entries of the same key that differ only in custom data. A save that merged or
        // indexed them by item ID would lose the red tag or one of the keys, and the count would
        // fall below three.
        drawer->ContainterItemsData = {{key, 1, red}, {key, 1, {}}, {*h.inv->GetItem(Ammo), 7, {}}};
        saved = *drawer->OnSave();
        h.inv->FixedContainerData = {{key, 1, red}, {key, 1, {}}};
        fixed = h.inv->SaveInventoryData();
        // An emptied drawer still saves, so that loading it does not refill it.
        drawer->ContainterItemsData.clear();
        EXPECT_TRUE(drawer->OnSave().has_value());
    }
    House h;
    auto* drawer = h.f.rt->FindObjectOfType<InventoryContainer>();
    // This drawer has already received its starting bandage, so three entries and not four show
    // that loading replaces the contents.
    drawer->OnLoad(saved);
    ASSERT_EQ(drawer->ContainterItemsData.size(), 3u);
    EXPECT_EQ(drawer->ContainterItemsData[0].customData.itemTag, "red");
    EXPECT_EQ(drawer->ContainterItemsData[2].amount, 7);
    h.inv->LoadInventoryData(fixed);
    EXPECT_EQ(h.inv->FixedContainerData.size(), 2u);
    // A drawer restored before the scene starts does not add its starting bandage.
    SceneFixture f("data/demo");
    // Uses a bare fixture because House would already have run two frames. Here the saved data
    // goes in between the scene load and the first frame, so the drawer's start-up comes after
    // OnLoad and must leave the restored contents alone.
    f.rt->LoadSceneNow("GAMEPLAY");
    auto* fresh = f.rt->FindObjectOfType<InventoryContainer>(true);
    fresh->OnLoad(saved);
    f.Frames(2);
    EXPECT_EQ(fresh->ContainterItemsData.size(), 3u);
}

TEST(InventorySave, SlotsRoundTripAndBadEntriesAreSkipped) {
    Json saved;
    {
        House h;
        CustomItemData d;
        d.storedValue = "3";
        h.inv->AddItem(Matchbox, 1, &d);
        h.inv->AddItem(Ammo, 12);
        h.inv->ShortcutBind(Ammo, 1, KeyCode::Alpha3);
        // Grows the grid from 8 to 12 slots, so the load also has to bring a new house of 8 slots
        // up to the saved count.
        h.inv->ExpandSlots(4);
        saved = h.inv->SaveInventoryData();
    }
    EXPECT_EQ(saved["inv_slots_count"], 12);
    EXPECT_EQ(saved["shortcutsData"]["shortcut_1"]["shortcutKey"], "Alpha3");
    // Three bad slot entries, each wrong in one way: a slot number beyond the 12 slots, an item ID
    // the database does not have, and a negative amount. Each is to be skipped and named in the
    // log, without stopping the good entries from loading.
    saved["slotsData"]["inv_slot_5"] = Json{{"slotID", 99}, {"itemID", 1}, {"itemAmount", 1}};
    saved["slotsData"]["inv_slot_6"] = Json{{"slotID", 6}, {"itemID", 4000}, {"itemAmount", 1}};
    saved["slotsData"]["inv_slot_7"] = Json{{"slotID", 7}, {"itemID", 1}, {"itemAmount", -3}};
    saved["shortcutsData"]["shortcut_x"] = Json{{"itemID", 1}, {"shortcutKey", "Escape"}};
    House h;
    h.inv->LoadInventoryData(saved);
    h.f.Frames(1);
    EXPECT_EQ(h.inv->Slots.size(), 12u);
    EXPECT_EQ(h.ItemAt(0), Matchbox);
    EXPECT_EQ(h.Widget(0)->customData.storedValue, "3");
    EXPECT_EQ(h.Amount(1), 12);
    // The key was saved by its name, "Alpha3", and comes back as the digit 3 on the widget in the
    // same slot.
    EXPECT_EQ(h.Widget(1)->shortKey, 3);
    EXPECT_EQ(h.ItemAt(6), -1);
    EXPECT_EQ(h.ItemAt(7), -1);
    EXPECT_TRUE(h.f.log.Contains("inv_slot_5"));
    EXPECT_TRUE(h.f.log.Contains("inv_slot_6"));
    EXPECT_TRUE(h.f.log.Contains("inv_slot_7"));
    EXPECT_TRUE(h.f.log.Contains("shortcut_x"));
}

TEST(InventoryDrop, ATexturePathFromASaveStaysInsideTheAssets) {
    House h;
    CustomItemData d;
    // A relative path that climbs out of the assets folder. It is expected to be turned down with
    // a log line while the drop itself goes on, so the battery still ends up in the world.
    d.storedTexPath = "../../etc/passwd";
    h.inv->AddItem(Battery, 1, &d);
    h.Open();
    h.Select(0);
    h.inv->DropItemGround();
    h.f.Frames(1);
    EXPECT_TRUE(h.f.log.Contains("is not a path of the game's assets"));
    EXPECT_NE(h.f.rt->Find("Drop_DropBattery"), nullptr);
}

namespace {
// Stands the player so that the centre ray meets the shelf object at x.
void FaceShelf(House& h, float x) {
    // Only x differs between calls; height and depth stay fixed so that the view ray runs along
    // the shelf. The frames let the interaction ray be cast again from the new place, so
    // RaycastObject is up to date on return.
    auto* player = h.f.rt->Find("Player");
    player->transform().SetPosition({x, 1.05f, 0});
    h.f.Frames(2);
}
InteractManager* Interaction(House& h) {
    return h.f.rt->FindObjectOfType<InteractManager>();
}
} // namespace

TEST(Interaction, AimedItemShowsItsPromptAndCrosshair) {
    House h;
    FaceShelf(h, 2.8f);
    InteractManager* im = Interaction(h);
    ASSERT_NE(im->RaycastObject.Get(), nullptr);
    EXPECT_EQ(im->RaycastObject->Name(), "Bandages");
    EXPECT_EQ(h.gm->Crosshair->Sprite()->Name(), "CrosshairHand");
    EXPECT_TRUE(h.gm->InteractUI->ActiveSelf());
    // With no object on the ray, the aimed handle has to be cleared too, or the use key would
    // still act on the bandages.
    FaceShelf(h, 10.0f); // nothing there
    EXPECT_EQ(im->RaycastObject.Get(), nullptr);
    EXPECT_EQ(h.gm->Crosshair->Sprite()->Name(), "CrosshairDot");
}

TEST(Interaction, PickUpTakesOnlyUpToTheCarryLimit) {
    House h;
    h.inv->AddItem(Bandage, 2); // the limit is 5
    FaceShelf(h, 2.8f);
    auto* pack = h.f.rt->Find("Bandages")->GetComponent<InteractiveItem>();
    pack->Amount = 5;
    // With 2 held and a limit of 5, three are taken from the pack of 5 and two stay in it. The
    // call returns false because the object was not used up, even though the bag did change.
    EXPECT_FALSE(Interaction(h)->Interact(&pack->gameObject()));
    h.f.Frames(1);
    EXPECT_EQ(h.inv->GetItemTotal(Bandage), 5);
    EXPECT_EQ(pack->Amount, 2);
    EXPECT_TRUE(pack->gameObject().ActiveInHierarchy());
    // At the limit a second try takes nothing: both the bag and the pack keep their amounts.
    EXPECT_FALSE(Interaction(h)->Interact(&pack->gameObject()));
    EXPECT_EQ(h.inv->GetItemTotal(Bandage), 5);
}

TEST(Interaction, ARefusedBackpackStaysInTheWorld) {
    House h;
    // Brings the grid to its maximum, so whatever number of slots the backpack offers cannot be
    // added.
    h.inv->ExpandSlots(h.inv->maxSlots - h.inv->slotAmount);
    GameObject* backpack = h.f.rt->Find("Backpack");
    EXPECT_FALSE(Interaction(h)->Interact(backpack));
    h.f.Frames(1);
    EXPECT_NE(h.f.rt->Find("Backpack"), nullptr);
    EXPECT_EQ(h.inv->Slots.size(), 16u);
}

TEST(Interaction, FullGridRefusesAndOnlyExamineIsNotTaken) {
    House h;
    // Keys in all slots and no wick held, so the wick has neither a free slot nor a stack to join.
    h.Fill(Key, 0);
    GameObject* wick = h.f.rt->Find("Wick");
    EXPECT_FALSE(Interaction(h)->Interact(wick));
    h.f.Frames(1);
    EXPECT_NE(h.f.rt->Find("Wick"), nullptr);
    EXPECT_TRUE(h.f.log.Contains("inventory full 1"));
    wick->GetComponent<InteractiveItem>()->ItemType = InteractiveItem::Type::OnlyExamine;
    EXPECT_FALSE(Interaction(h)->Interact(wick));
}

TEST(Interaction, AHintNamesTheBoundKey) {
    House h;
    auto* item = h.f.rt->Find("LampBase")->GetComponent<InteractiveItem>();
    item->messageType = InteractiveItem::MessageType::Hint;
    // Both placeholders are replaced, not just the first, and the result is written back into
    // Message. E is the key bound to Use in the sample.
    item->Message = "Press {Use} to light it, {Use} again to put it out";
    EXPECT_TRUE(Interaction(h)->Interact(&item->gameObject()));
    EXPECT_EQ(item->Message, "Press E to light it, E again to put it out");
}

namespace {
// The house's own held lights, with nothing in hand.
struct LitHouse : House {
    // These point into the loaded scene. The numbers used with ItemList are places in the
    // switcher: 0 flashlight, 1 lantern, 2 candle.
    ItemSwitcher* sw = nullptr;
    FlashlightScript* flashlight = nullptr;
    LanternItem* lantern = nullptr;

    // The base constructor has already loaded the scene, so inv is ready here. Putting an item
    // away takes time, and the second of play lets it finish so that tests start with currentItem
    // at -1.
    LitHouse() {
        sw = inv->GetSwitcher();
        flashlight = sw->ItemList[0]->GetComponent<FlashlightScript>();
        lantern = sw->ItemList[1]->GetComponent<LanternItem>();
        sw->DeselectItems();
        f.Seconds(1);
    }
};
} // namespace

TEST(InventoryUse, LightsWeaponsAndRefillsReachTheirHeldItems) {
    LitHouse h;
    ASSERT_TRUE(h.flashlight && h.lantern);
    ASSERT_EQ(h.sw->currentItem, -1);
    // Using the flashlight now only makes it the current light. The lantern keeps its own setting
    // and is drawn as well, so both paths are covered.
    h.Record(Flashlight).itemToggles.UseItemSwitcher = false;
    h.Open();
    // Items land in slots 0 to 4 in this order. UseItem and Combine below take these slot numbers,
    // while currentItem and IsShown use switcher numbers; the 4 of the revolver is both by
    // coincidence.
    h.inv->AddItem(Battery, 2);
    h.inv->AddItem(Flashlight, 1);
    h.inv->AddItem(Lantern, 1);
    h.inv->AddItem(LampOil, 2);
    h.inv->AddItem(Revolver, 1);
    h.f.Frames(1);
    // A light item marks its light; with useItemSwitcher it is drawn too.
    h.inv->UseItem(1);
    h.f.Seconds(1);
    EXPECT_EQ(h.sw->currentLightObject, 0);
    EXPECT_EQ(h.sw->currentItem, -1);
    h.inv->UseItem(2);
    h.f.Seconds(1.5f);
    EXPECT_EQ(h.sw->currentLightObject, 1);
    EXPECT_EQ(h.sw->currentItem, 1);
    EXPECT_TRUE(h.sw->IsShown(1));
    EXPECT_EQ(h.inv->GetItemAmount(Lantern), 1) << "a light drawn stays in the bag";

    // The part refills the light the player clicked, and only one that can take it now: a full
    // lantern keeps the oil, a flashlight put away keeps the battery.
    h.Combine(3, 2);
    EXPECT_FALSE(h.lantern->isReloading);
    EXPECT_EQ(h.Amount(3), 2);
    // Low on charge, so the flashlight could use the battery, but the lantern is the item in hand.
    // The refill is refused and both batteries stay.
    h.flashlight->batteryPercentage = 10;
    h.Combine(0, 1);
    EXPECT_FALSE(h.flashlight->isReloading);
    EXPECT_EQ(h.Amount(0), 2);
    EXPECT_TRUE(h.inv->canDeselect);
    // The same combine that was refused with a full lantern now goes through and spends one oil,
    // from 2 to 1.
    h.lantern->oilPercentage = 20;
    h.f.Frames(1);
    h.Combine(3, 2);
    EXPECT_TRUE(h.lantern->isReloading);
    EXPECT_EQ(h.Amount(3), 1);
    EXPECT_EQ(h.Amount(0), 2) << "the battery is not taken for the lantern";

    // A firearm is drawn and becomes the wheel's weapon.
    h.inv->UseItem(4);
    h.f.Seconds(2);
    EXPECT_EQ(h.sw->currentItem, 4);
    EXPECT_EQ(h.sw->weaponItem, 4);
    EXPECT_TRUE(h.sw->IsShown(4));
    EXPECT_FALSE(h.sw->IsShown(1));
}

TEST(InventorySelect, AWorldScriptGetsTheChosenItem) {
    class Asker : public Behaviour, public IItemSelect {
    public:
        // Starts at -1 because the expected ID, Key, is 0 and could not be told from an untouched
        // 0.
        int got = -1;
        std::string tag;
        void OnItemSelect(int ID, CustomItemData data) override {
            got = ID;
            tag = data.itemTag;
        }
    };
    House h;
    auto* asker = GameObject::Create("Recorder")->AddComponent<Asker>();
    // The bag is empty, so there is nothing to offer and the view must not open.
    h.inv->OnInventorySelect({}, {}, asker, "Select a tape", "You don't have any tapes!");
    h.f.Frames(1);
    EXPECT_FALSE(h.gm->TabButtonPanel->ActiveSelf());
    CustomItemData red;
    red.itemTag = "red";
    h.inv->AddItem(Key, 1);
    h.inv->AddItem(Key, 1, &red);
    h.inv->AddItem(Bandage, 1);
    // An item must match both lists. The key in slot 0 has the ID but not the tag, the one in slot
    // 1 has both, and the bandage has neither, so only slot 1 can be chosen.
    h.inv->OnInventorySelect({Key}, {"red"}, asker, "Select a tape", "");
    h.f.Frames(1);
    EXPECT_TRUE(h.gm->TabButtonPanel->ActiveSelf());
    EXPECT_FALSE(h.inv->SlotAt(0)->isCombinable);
    EXPECT_TRUE(h.inv->SlotAt(1)->isCombinable);
    EXPECT_FALSE(h.inv->SlotAt(2)->isCombinable);
    // Arriving over the slot selects it; the click hands the item over.
    InventorySlot* slot = h.inv->SlotAt(1);
    slot->isTriggered = true;
    // The slot reacts to the pointer in Update, so a frame must pass before the click or nothing
    // would be selected to hand over.
    h.f.Frames(1);
    PointerEventData e;
    slot->OnPointerClick(e);
    h.f.Frames(1);
    EXPECT_EQ(asker->got, Key);
    EXPECT_EQ(asker->tag, "red");
    // The chosen item leaves the bag when it is handed over, and the view closes with deselection
    // allowed again.
    EXPECT_EQ(h.Widget(1), nullptr);
    EXPECT_FALSE(h.gm->TabButtonPanel->ActiveSelf());
    EXPECT_TRUE(h.inv->canDeselect);
}

TEST(Interaction, AHeldUseKeyTakesOneThingPerPress) {
    House h;
    auto* input = InputSystem::Current();
    FaceShelf(h, 10.0f);
    // Pressed while nothing is aimed and held through both moves of the player, so everything up
    // to the release counts as one press.
    input->PressKey(KeyCode::E);
    h.f.Frames(2);
    // The key was down before anything was aimed: the first object aimed while it is held is
    // taken, the next one is not until the key is pressed again.
    FaceShelf(h, 4.4f);
    h.f.Frames(1);
    EXPECT_TRUE(h.inv->CheckItemInventory(Wick));
    FaceShelf(h, 5.2f);
    h.f.Frames(2);
    EXPECT_FALSE(h.inv->CheckItemInventory(Battery));
    // The frame after the release lets the interaction see the key up; without it the next press
    // would look like the old one still being held.
    input->ReleaseKey(KeyCode::E);
    h.f.Frames(1);
    input->PressKey(KeyCode::E);
    h.f.Frames(1);
    input->ReleaseKey(KeyCode::E);
    h.f.Frames(1);
    EXPECT_EQ(h.inv->GetItemAmount(Battery), 3);
}

TEST(InventoryUse, ABandageHealsAndIsSpentOnlyBelowFullHealth) {
    House h;
    HealthManager* health = h.gm->healthManager.Get();
    ASSERT_NE(health, nullptr);
    h.Open();
    h.inv->AddItem(Bandage, 3);
    // isMaximum is worked out during a frame, so one has to run after health is set, or the
    // bandage would be judged by the old state.
    health->Health = health->maximumHealth;
    h.f.Frames(1);
    ASSERT_TRUE(health->isMaximum);
    h.inv->UseItem(0);
    h.f.Frames(1);
    EXPECT_EQ(h.Amount(0), 3);
    EXPECT_EQ(health->Health, health->maximumHealth);
    health->Health = 50;
    h.f.Frames(1);
    h.Select(0);
    // Opens the context menu for the slot, since UseSelectedItem acts on the selection as the
    // menu's Use does.
    h.inv->SlotAt(0)->contexVisible = true;
    h.f.Frames(1);
    h.inv->UseSelectedItem();
    h.f.Frames(1);
    // The bandage restores 30, from 50 to 80, and one of the three is spent.
    EXPECT_EQ(health->Health, 80);
    EXPECT_EQ(h.Amount(0), 2);
    EXPECT_TRUE(h.inv->contexMenu->ActiveSelf()); // a stack keeps its menu open
}

// The candle's unit leaves the bag once, when drawn, with the wax its stored value names, and
// comes back once, blown out, with what is left of it.
TEST(InventoryUse, ACandleUsedFromTheBagIsDrawnWithItsWaxAndComesBackOnceBlownOut) {
    LitHouse h;
    // The candle is the third entry of the switcher, which is the 2 that currentItem and IsShown
    // are compared with below.
    auto* candle = h.sw->ItemList[2]->GetComponent<CandleItem>();
    ASSERT_NE(candle, nullptr);
    h.Open();
    CustomItemData half;
    half.storedValue = "50";
    h.inv->AddItem(Candle, 1, &half);
    h.f.Frames(1);
    h.inv->UseItem(0);
    // The view is closed before time passes so that play goes on and the candle can be drawn.
    h.gm->ShowInventory(false);
    h.f.Seconds(1.5f);
    EXPECT_EQ(h.sw->currentItem, 2);
    EXPECT_TRUE(h.sw->IsShown(2));
    EXPECT_EQ(h.sw->currentLightObject, 2);
    EXPECT_EQ(h.inv->GetItemTotal(Candle), 0) << "in hand, not in the bag";
    // The wax scale runs from 0.2 when burnt down to 1.0 when whole, so a stored 50 gives 0.2 +
    // 0.4 = 0.6. The tolerance leaves room for what burns while it is being drawn.
    EXPECT_NEAR(candle->WaxScale(), 0.2f + 0.8f * 0.5f, 0.01f);

    h.sw->DeselectItems();
    h.f.Seconds(1.5f);
    EXPECT_FALSE(h.sw->IsShown(2));
    EXPECT_EQ(h.inv->GetItemTotal(Candle), 1);
    InventoryItemData* back = h.inv->GetItemData(Candle);
    ASSERT_NE(back, nullptr);
    // Turns the scale back into a percentage: 0.6 gives (0.6 - 0.2) * 100 / 0.8 = 50. The stored
    // value must match the wax left now and not the 50 it was drawn with.
    EXPECT_NEAR(std::stof(back->customData.storedValue), (candle->WaxScale() - 0.2f) * 100 / 0.8f, 1e-3);

    // Drawn and blown out again: still one candle.
    h.Open();
    // The slot is looked up because the returned candle need not be in the slot it left.
    h.inv->UseItem(h.inv->GetItemSlotID(Candle));
    h.gm->ShowInventory(false);
    h.f.Seconds(1.5f);
    EXPECT_EQ(h.inv->GetItemTotal(Candle), 0);
    h.sw->DeselectItems();
    h.f.Seconds(1.5f);
    EXPECT_EQ(h.inv->GetItemTotal(Candle), 1);
}

// With two candles carried, the one drawn is the one chosen: the other keeps its own burn level.
TEST(InventoryUse, TheCandleChosenOfTwoIsTheOneDrawnAndTheOtherKeepsItsWax) {
    LitHouse h;
    auto* candle = h.sw->ItemList[2]->GetComponent<CandleItem>();
    ASSERT_NE(candle, nullptr);
    h.Open();
    CustomItemData tall, short_;
    tall.storedValue = "80";
    short_.storedValue = "25";
    // Separate slots keep the two candles apart, each with its own stored value.
    h.inv->AddItemToSlot(0, Candle, 1, &tall);
    h.inv->AddItemToSlot(1, Candle, 1, &short_);
    h.f.Frames(1);
    h.inv->UseItem(1);
    h.gm->ShowInventory(false);
    h.f.Seconds(1.5f);
    ASSERT_TRUE(h.sw->IsShown(2));
    // A stored 25 gives 0.4, while the tall candle would give 0.84, so the check tells clearly
    // which one was drawn.
    EXPECT_NEAR(candle->WaxScale(), 0.2f + 0.8f * 0.25f, 0.01f) << "the short one in hand";
    EXPECT_EQ(h.inv->GetItemTotal(Candle), 1);
    ASSERT_NE(h.inv->GetItemData(Candle), nullptr);
    EXPECT_EQ(h.inv->GetItemData(Candle)->customData.storedValue, "80") << "the tall one still in the bag";
}

// The menu's Examine: a copy of the item's world object is held before the camera with the view
// closed, and put away it is gone again, the item still in the bag and nothing left in the world.
TEST(InventoryExamine, TheMenusExamineHoldsACopyBeforeTheCameraAndPutsItAwayWithTheItemKept) {
    House h;
    auto* examine = h.f.rt->FindObjectOfType<ExamineManager>();
    Camera* cam = h.f.rt->FindObjectOfType<ScriptManager>()->MainCamera.Get();
    ASSERT_TRUE(examine && cam);
    h.inv->AddItem(Key, 1);
    h.Open();
    // World items are part of these totals, so a copy left behind, or the original being consumed,
    // would show up in the comparison at the end.
    const auto before = h.Totals();
    h.Select(0);
    h.inv->SlotAt(0)->contexVisible = true;
    h.f.Frames(1);
    ASSERT_TRUE(h.inv->contexExamine->gameObject().ActiveInHierarchy());
    h.inv->contexExamine->Press();
    h.f.Seconds(0.5f);
    GameObject* copy = h.f.rt->Find("Inspect: Cellar Key");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(examine->isObjectHeld);
    EXPECT_FALSE(h.gm->TabButtonPanel->ActiveSelf()) << "the view closes for the inspection";
    // The offset from the camera projected on its view direction, which is the distance in front
    // of it. A negative value would mean the copy is behind the camera.
    const float ahead =
        glm::dot(copy->transform().Position() - cam->transform().Position(), cam->transform().Forward());
    EXPECT_GT(ahead, 0.1f);
    EXPECT_LT(ahead, 1.5f);
    EXPECT_EQ(h.inv->GetItemAmount(Key), 1);

    // The key is held for one frame and up for one, so both the press and the release are seen and
    // two taps in a row stay separate.
    auto tap = [&](KeyCode key) {
        InputSystem::Current()->PressKey(key);
        h.f.Frames(1);
        InputSystem::Current()->ReleaseKey(key);
        h.f.Frames(1);
    };
    // The use key does not take the copy: it is the carried key, not another one.
    tap(KeyCode::E);
    EXPECT_EQ(h.inv->GetItemTotal(Key), 1);

    // The click puts the copy away; the wait lets that finish before the copy is looked for.
    tap(KeyCode::Mouse0);
    h.f.Seconds(0.6f);
    EXPECT_EQ(h.f.rt->Find("Inspect: Cellar Key"), nullptr);
    EXPECT_FALSE(examine->isObjectHeld);
    EXPECT_EQ(h.inv->GetItemAmount(Key), 1);
    EXPECT_EQ(h.Totals(), before);
}
