// The inventory in the sample house, played from data/demo/input/inventory.txt as a player
// would: picking up from the shelf, the slot grid by pointer, combine, use, a shortcut, a drop,
// the drawer and the storage chest.
#include "engine/core/scene.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"
#include "player/interact_manager.h"
#include "player/inventory.h"
#include "player/inventory_container.h"
#include "player/inventory_item_data.h"
#include "tests/scenario_run.h"
#include "world/interactive_item.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace engine;
using namespace engine::testing;

namespace {

struct Moment {
    float time;
    float x;
    std::string aimed;
    std::string view;
};

struct InventoryRun : ScenarioRun {
    std::vector<Moment> moments;

    void Play(float seconds) {
        Start("GAMEPLAY", "inventory.txt");
        if (::testing::Test::HasFatalFailure()) return;
        PlayFor(seconds, [this](int i) {
            auto* im = f.rt->FindObjectOfType<InteractManager>();
            auto* player = f.rt->Find("Player");
            ASSERT_TRUE(im && player);
            GameObject* aimed = im->RaycastObject.Get();
            moments.push_back({static_cast<float>(f.rt->unscaledTime), player->transform().Position().x,
                               aimed ? aimed->Name() : "", UiTextView::Render()});
            if (std::getenv("INVENTORY_TRACE") && i % 5 == 0)
                std::printf("%6.2f x %6.2f aim %s\n%s\n", moments.back().time, moments.back().x,
                            moments.back().aimed.c_str(), moments.back().view.c_str());
        });
    }
    const Moment& At(float time) const {
        for (const Moment& m : moments)
            if (m.time >= time - 1e-4f) return m;
        return moments.back();
    }
};

bool Shows(const std::string& view, const std::string& text) {
    return view.find(text) != std::string::npos;
}

// The lines of one slot in the view, from its own line to the next slot's.
std::string SlotLines(const std::string& view, int slot) {
    const auto from = view.find("Slot" + std::to_string(slot) + ":");
    if (from == std::string::npos) return {};
    return view.substr(from, view.find("    Slot", from + 1) - from);
}

} // namespace

TEST(InventoryScenario, ShelfGridCombineUseShortcutDropAndContainers) {
    InventoryRun run;
    run.Play(22);
    auto* inv = run.f.rt->FindObjectOfType<Inventory>();
    ASSERT_NE(inv, nullptr);
    // The aimed item shows its prompt and the interact crosshair; the use key takes it.
    EXPECT_EQ(run.At(1.52f).aimed, "Backpack");
    EXPECT_TRUE(Shows(run.At(1.52f).view, "Crosshair: Image CrosshairHand"));
    EXPECT_TRUE(Shows(run.At(1.52f).view, "Label: Text \"Take\""));
    EXPECT_TRUE(Shows(run.At(1.52f).view, "CapText: Text \"E\""));
    EXPECT_TRUE(Shows(run.At(2.02f).view, "Crosshair: Image CrosshairDot"));
    EXPECT_TRUE(Shows(run.At(2.02f).view, "THE BACKPACK GIVES ROOM FOR FOUR MORE THINGS"));
    EXPECT_TRUE(Shows(run.At(2.92f).view, "PICKED UP BANDAGE"));
    EXPECT_EQ(run.f.rt->Find("Bandages"), nullptr);
    // Everything on the shelf is in the grid of twelve slots, counted as it was picked up.
    const std::string& grid = run.At(9.62f).view;
    int frames = 0;
    for (auto at = grid.find("Frame: Image"); at != std::string::npos; at = grid.find("Frame: Image", at + 1))
        ++frames;
    EXPECT_EQ(frames, 12);
    for (const char* line : {"Flashlight: Image IconFlashlight", "Bandage: Image IconBandage",
                             "Lamp Base: Image", "Wick: Image", "Battery: Image", "Ammunition: Image",
                             "Matchbox: Image", "Amount: Text \"12\"", "Amount: Text \"3\""})
        EXPECT_TRUE(Shows(grid, line)) << line;
    // The pointer over the lamp base selects it and opens its menu; Combine, then the wick.
    EXPECT_TRUE(Shows(run.At(10.12f).view, "Slot2: Image SlotSelected"));
    EXPECT_TRUE(Shows(run.At(10.12f).view, "ItemLabel: Text \"Lamp Base\""));
    EXPECT_TRUE(Shows(run.At(10.12f).view, "Label: Text \"Combine\""));
    EXPECT_TRUE(Shows(run.At(10.42f).view, "Slot0: Image SlotFilled #808080FF")); // not a partner
    EXPECT_TRUE(Shows(run.At(10.92f).view, "Oil Lamp: Image IconOilLamp"));
    EXPECT_FALSE(Shows(run.At(10.92f).view, "Wick: Image"));
    EXPECT_FALSE(Shows(run.At(10.92f).view, "Lamp Base: Image"));
    // A match is struck: the description counts what is left.
    EXPECT_TRUE(Shows(run.At(11.62f).view, "ItemDescription: Text \"Matches left: 3\""));
    EXPECT_TRUE(Shows(run.At(12.12f).view, "ItemDescription: Text \"Matches left: 2\""));
    // The shortcut: the notice asks for a key, and the ammunition's slot shows 2.
    EXPECT_TRUE(Shows(run.At(12.82f).view, "Select 1, 2, 3, 4 to bind item to a shortcut key."));
    EXPECT_TRUE(Shows(run.At(13.12f).view, "Key: Text \"2\""));
    // The drop: the batteries leave the grid and lie in the house, all three in one sack.
    EXPECT_FALSE(Shows(run.At(13.92f).view, "Battery: Image"));
    GameObject* sack = run.f.rt->Find("PackDrop_DropBattery");
    ASSERT_NE(sack, nullptr);
    EXPECT_EQ(sack->GetComponent<InteractiveItem>()->Amount, 3);
    EXPECT_EQ(sack->GetComponent<InteractiveItem>()->ItemName, "Sack of Battery");
    // The drawer: its bandage shows, the oil lamp goes in, the bandage comes out onto the stack.
    EXPECT_TRUE(Shows(run.At(15.72f).view, "ContainerName: Text \"DRAWER\""));
    EXPECT_TRUE(Shows(run.At(15.72f).view, "ContainerCapacity: Text \"Capacity 1/3\""));
    EXPECT_TRUE(Shows(run.At(16.42f).view, "CoItem_OilLamp: Image"));
    EXPECT_TRUE(Shows(run.At(16.42f).view, "ContainerCapacity: Text \"Capacity 2/3\""));
    EXPECT_FALSE(Shows(run.At(16.42f).view, "Oil Lamp: Image IconOilLamp\n    Slot"));
    EXPECT_FALSE(Shows(run.At(17.12f).view, "CoItem_Bandage"));
    EXPECT_EQ(inv->GetItemAmount(1), 3);
    // The storage chest: empty at first, then it keeps the ammunition, and its shortcut goes.
    EXPECT_TRUE(Shows(run.At(18.92f).view, "ContainerName: Text \"STORAGE CHEST\""));
    EXPECT_TRUE(Shows(run.At(18.92f).view, "ContainerEmpty: Text \"Storage Chest is Empty!\""));
    EXPECT_TRUE(Shows(run.At(19.62f).view, "ContainerCapacity: Text \"Items Count: 1\""));
    EXPECT_TRUE(Shows(run.At(19.62f).view, "Count: Text \"x12\""));
    ASSERT_EQ(inv->FixedContainerData.size(), 1u);
    EXPECT_EQ(inv->FixedContainerData[0].amount, 12);
    EXPECT_FALSE(inv->CheckItemInventory(3));
    EXPECT_TRUE(inv->Shortcuts.empty());
    // The drag: the bandages are drawn above the grid, then swap slots with the matchbox; a
    // finger on the matchbox's new slot chooses it.
    EXPECT_TRUE(Shows(run.At(19.92f).view, "\n  Bandage: Image IconBandage"));
    EXPECT_TRUE(Shows(SlotLines(run.At(20.32f).view, 1), "Matchbox: Image"));
    EXPECT_TRUE(Shows(SlotLines(run.At(20.32f).view, 6), "Bandage: Image"));
    EXPECT_TRUE(Shows(SlotLines(run.At(20.32f).view, 6), "Amount: Text \"3\""));
    EXPECT_TRUE(Shows(run.At(20.82f).view, "ItemLabel: Text \"Matchbox\""));
    EXPECT_TRUE(Shows(run.At(20.82f).view, "ItemDescription: Text \"Matches left: 2\""));
    EXPECT_EQ(inv->GetItemSlotID(1), 6);
    // The drawer keeps the oil lamp after the view closes.
    auto* drawer = run.f.rt->FindObjectOfType<InventoryContainer>();
    ASSERT_EQ(drawer->ContainterItemsData.size(), 1u);
    EXPECT_EQ(drawer->ContainterItemsData[0].item.Title, "Oil Lamp");
}
