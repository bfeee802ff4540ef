/*
 * Drives the widgets through a real runtime, from layout and value changes to clicks, scene
 * loading and the text view. Each test makes a UiFixture first, because its objects live in that
 * runtime, and works in pixels on an 800x600 screen whose origin is the bottom left. Listeners
 * record what they receive, so a test can check both the final value and how often it was
 * announced.
 */
#include "engine/core/reflect.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_test_support.h"
#include "engine/ui/ui_text_view.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

TEST(RectLayout, AnchorsPivotAndCornersInScreenPixels) {
    UiFixture f;
    GameObject* canvas = f.MakeCanvas("HUD");
    GameObject* go = GameObject::Create("Bar");
    go->transform().SetParent(&canvas->transform(), false);
    RectTransform& r = RectOf(*go);
    r.anchorMin = r.anchorMax = Vector2(0, 1); // top left corner of the screen
    r.pivot = Vector2(0, 1);
    r.sizeDelta = {200, 20};
    r.SetAnchoredPosition({10, -10});
    auto c = r.GetWorldCorners();
    // The anchor is at (0, 600), so the pivot lands at (10, 590). The rect reaches 20 down and 200
    // to the right of it, which puts corner 0 at the bottom left and corner 2 at the top right.
    EXPECT_EQ(Vector2(c[0]), Vector2(10, 570));
    EXPECT_EQ(Vector2(c[2]), Vector2(210, 590));
    // Offsets count from the anchor, not the screen: -10 - 20 = -30 for the lower edge, 10 + 200 =
    // 210 for the right one.
    EXPECT_EQ(r.OffsetMin(), Vector2(10, -30));
    EXPECT_EQ(r.OffsetMax(), Vector2(210, -10));

    // A move through the Transform is read back as the anchored position.
    go->transform().SetPosition({400, 300, 0});
    // (400, 300) less the anchor at (0, 600).
    EXPECT_EQ(r.AnchoredPosition(), Vector2(400, -300));

    // Stretched anchors follow the screen size.
    r.SetAnchors({0, 0}, {1, 1});
    // With the anchors at opposite corners, sizeDelta is what the rect adds to its parent's size,
    // so zero means exactly the parent's.
    r.SetSizeDelta({0, 0});
    EXPECT_FLOAT_EQ(r.Width(), 800);
    Screen::SetResolution(1000, 600);
    EXPECT_FLOAT_EQ(r.Width(), 1000);
}

TEST(Widgets, ValuesClampAndNotifyOnlyOnChange) {
    UiFixture f;
    GameObject* canvas = f.MakeCanvas("Menu");
    auto* slider = f.Make<Slider>("Volume", canvas, {400, 300}, {200, 20});
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider->SetValue(3.6f);
    slider->SetValue(4.2f); // rounds to 4: a change
    slider->SetValue(4.4f); // still 4: none
    slider->SetValue(25);   // clamped to 10
    // Changes the value but must leave no trace in the list.
    slider->SetValueWithoutNotify(1);
    EXPECT_EQ(seen, (std::vector<float>{4, 10}));
    EXPECT_FLOAT_EQ(slider->Value(), 1);

    auto* toggle = f.Make<Toggle>("Fullscreen", canvas, {400, 200}, {20, 20});
    int toggles = 0;
    toggle->onValueChanged.AddListener([&](bool) { ++toggles; });
    // A new toggle starts on, so this is no change and only the next call counts.
    toggle->SetIsOn(true); // already on
    toggle->SetIsOn(false);
    EXPECT_EQ(toggles, 1);

    auto* caption = f.Make<Text>("Caption", canvas, {400, 100}, {100, 20});
    auto* dropdown = f.Make<Dropdown>("Quality", canvas, {400, 100}, {100, 20});
    dropdown->captionText = caption;
    dropdown->AddOptions(std::vector<std::string>{"Low", "Medium", "High"});
    int chosen = -1;
    dropdown->onValueChanged.AddListener([&](int v) { chosen = v; });
    // Three options give the indices 0 to 2, so 7 is clamped to 2.
    dropdown->SetValue(7);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(caption->text, "High");
}

TEST(Widgets, ClickReachesListenersOnlyWhileInteractable) {
    UiFixture f;
    GameObject* canvas = f.MakeCanvas("Menu");
    auto* button = f.Make<Button>("Resume", canvas, {400, 300}, {100, 40});
    f.Make<Image>("Background", &button->gameObject(), {400, 300}, {100, 40});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Inside the button, which spans 350 to 450 across and 280 to 320 up, but off its exact
    // centre.
    f.Click({410, 305});
    EXPECT_EQ(clicks, 1) << "a click on the button's child image reaches the button";
    button->interactable = false;
    f.Click({410, 305});
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    // The button's own flag is on again, so only the group on the canvas can stop this click.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    f.Click({410, 305});
    EXPECT_EQ(clicks, 1) << "a group that is not interactable disables the button below it";
}

TEST(Widgets, TextViewShowsVisibleWidgetsOnly) {
    UiFixture f;
    GameObject* canvas = f.MakeCanvas("HUD");
    f.Make<Text>("Hint", canvas, {400, 300}, {100, 20})->text = "Press E";
    auto* hidden = f.Make<Text>("Secret", canvas, {400, 300}, {100, 20});
    hidden->text = "not shown";
    hidden->gameObject().AddComponent<CanvasGroup>()->alpha = 0;
    auto* fill = f.Make<Image>("Cooldown", canvas, {100, 100}, {50, 50});
    fill->type = ImageType::Filled;
    fill->SetFillAmount(0.25f);
    // No frame has run, so the widgets still wait for their start step; they show because no
    // script in the scene waits with them.
    std::string view = UiTextView::Render();
    EXPECT_NE(view.find("Canvas HUD"), std::string::npos) << view;
    EXPECT_NE(view.find("Hint: Text \"Press E\""), std::string::npos) << view;
    EXPECT_NE(view.find("Cooldown: Image fill 0.25"), std::string::npos) << view;
    EXPECT_EQ(view.find("not shown"), std::string::npos) << view;
}

TEST(Widgets, HudBuildsFromSceneData) {
    UiFixture f;
    // The listener names its target by the id of another object in the same data, and the
    // alignment is given by its enum name, so loading exercises both lookups.
    Json scene = Json::parse(R"({"objects": [
        {"id": "canvas", "name": "HUD", "components": [{"type": "Canvas"}], "children": [
            {"id": "label", "name": "Label", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [120, 30]}},
                {"type": "Text", "fields": {"text": "Hello", "fontSize": 20, "alignment": "MiddleCenter"}}]},
            {"id": "slider", "name": "Volume", "components": [
                {"type": "RectTransform"},
                {"type": "Slider", "fields": {"maxValue": 10, "value": 5, "wholeNumbers": true,
                    "onValueChanged": [{"target": "@label", "component": "Text", "method": "SetEnabled"}]}}]}]}
    ]})");
    ASSERT_NE(f.rt.LoadSceneFromJson(scene, "hud", "hud.json"), nullptr) << f.log.Entries().size();
    EXPECT_EQ(f.log.Count(LogLevel::Error), 0) << (f.log.Entries().empty() ? "" : f.log.Entries()[0].text);
    auto* text = f.rt.Find("Label")->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Hello");
    EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
    auto* slider = f.rt.Find("Volume")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value, 5);
    // Counts the listener that came from the data.
    EXPECT_EQ(slider->onValueChanged.PersistentCount(), 1u);
}

namespace {
// Hides its template in its start step, as a manager does with the rows it clones.
class RowList : public Behaviour {
public:
    Handle<GameObject> rowTemplate;
    void Start() override {
        if (GameObject* t = rowTemplate.Get()) t->SetActive(false);
    }
};
} // namespace

VREX_REFLECT(RowList) {
    t.Base<Behaviour>();
}

TEST(Widgets, ATemplateHiddenInItsOwnersStartNeverShows) {
    UiFixture f;
    f.Frame();
    // Made in the middle of a running game, as a scene loaded at the end of a frame is: its
    // creation steps have run, its start steps wait for the next frame.
    GameObject* canvas = f.MakeCanvas("Hud");
    auto* row = f.Make<Text>("Row", canvas, {400, 300}, {200, 20});
    row->text = "template row";
    f.Make<Text>("Title", canvas, {400, 500}, {200, 20})->text = "Objectives";
    GameObject* owner = GameObject::Create("Manager");
    owner->AddComponent<RowList>()->rowTemplate = &row->gameObject();

    // The manager's start is still due, so the view leaves out what has not started either, the
    // row included.
    EXPECT_EQ(UiTextView::Render().find("template row"), std::string::npos) << UiTextView::Render();
    f.Frame();
    std::string view = UiTextView::Render();
    // By now the start step has deactivated the row, while the title, no longer held back,
    // appears.
    EXPECT_EQ(view.find("template row"), std::string::npos) << view;
    EXPECT_NE(view.find("Title: Text \"Objectives\""), std::string::npos) << view;
}
