/*
 * Drives touches through whole UI frames and checks which trigger lists run, and in what order.
 */
#include "engine/ui/event_trigger.h"

#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test_support.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

TEST(EventTrigger, AFingerPressedDraggedAndLiftedRunsEachListInTurn) {
    UiFixture ui;
    GameObject* canvas = ui.MakeCanvas("UI");
    Image* pad = ui.Make<Image>("Pad", canvas, {200, 200}, {100, 100});
    auto* trigger = pad->gameObject().AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->onPointerDown.AddListener([&] { seen.push_back("down"); });
    trigger->onDrag.AddListener([&] { seen.push_back("drag"); });
    trigger->onPointerUp.AddListener([&] { seen.push_back("up"); });
    ui.Frame();

    ui.input.BeginTouch(0, {200, 200});
    ui.Frame();
    // A move of 40 pixels passes the default drag threshold of 10, so this frame already gives the
    // first "drag".
    ui.input.MoveTouch(0, {240, 200});
    ui.Frame();
    // The pad spans 150 to 250 on both axes, so this point lies outside it.
    ui.input.MoveTouch(0, {300, 260}); // off the pad: the drag stays with it
    ui.Frame();
    ui.input.EndTouch(0, {300, 260});
    ui.Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag", "drag", "up"}));

    seen.clear();
    // A press that starts off the pad must reach none of its lists.
    ui.input.BeginTouch(1, {600, 500}); // elsewhere
    ui.Frame();
    ui.input.EndTouch(1, {600, 500});
    ui.Frame();
    EXPECT_TRUE(seen.empty());
}
