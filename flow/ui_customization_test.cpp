/*
 * Drives the layout editor end to end in a hand-built scene and checks the live controls, the
 * draggable copies, the stored keys and the tutorial step. Each test builds an Editor rig, which
 * wires everything before the editor wakes, then calls the editor's methods or feeds pointer
 * events to the drag handles. Stored keys are read with a fallback that differs from the expected
 * value, so a missing key fails the check. Tests that cross a restart let the first rig go out of
 * scope before Restart and then build a second, so the layout can only come back through the
 * store.
 */
#include "engine/core/scene.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "flow/drag_window.h"
#include "flow/tutorial_manager.h"
#include "flow/ui_customization.h"
#include "framework/constants.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::GameObject;
using engine::StoredSettings;
using engine::Vector2;
using engine::Vector3;
using engine::testing::SceneFixture;

namespace {
// Two touch controls, each with a draggable copy (a highlight and an image under it), the two
// canvases, a colour picker, and the editor waking last, as in a play scene.
struct Editor {
    // Plain pointers into the scene; the rig does not own these objects. The vectors are indexed
    // by control number, 0 or 1.
    engine::Scene* scene = nullptr;
    UICustomization* editor = nullptr;
    std::vector<engine::RectTransform*> live, copies;
    std::vector<engine::Image*> liveImages, copyImages;
    std::vector<DragWindow*> handles;
    GameObject* editorCanvas = nullptr;
    GameObject* liveCanvas = nullptr;
    engine::ColorPicker* picker = nullptr;

    // The scene name decides which layout is loaded: "Tutorial" gives the default one, other names
    // used here give the stored one.
    explicit Editor(engine::Runtime& rt, const std::string& sceneName = "GAMEPLAY") {
        scene = &rt.CreateScene(sceneName);
        rt.SetActiveScene(*scene);
        liveCanvas = rt.CreateObject("Controls", scene);
        liveCanvas->AddComponent<engine::Canvas>();
        editorCanvas = rt.CreateObject("Editor", scene);
        editorCanvas->AddComponent<engine::Canvas>();
        editorCanvas->SetActive(false);
        // The holder stays inactive while the component is added and filled, because waking loads
        // the layout and needs the finished button list, canvases and picker.
        GameObject* holder = rt.CreateObject("Layout", scene);
        holder->SetActive(false);
        editor = holder->AddComponent<UICustomization>();
        picker = rt.CreateObject("Picker", scene)->AddComponent<engine::ColorPicker>();
        editor->fcp.Reset(picker);
        editor->drageableUICanvas.Reset(editorCanvas);
        editor->playerControllCanvas.Reset(liveCanvas);
        // Pure red, so a blue picked by a test cannot be mistaken for the colour the editor
        // started with.
        editor->color = engine::Color(1, 0, 0, 1);
        // Control 0 stands at (100, 50) and control 1 at (200, 50); the expected positions in the
        // tests are these plus the drag distance.
        for (int n = 0; n < 2; ++n) {
            GameObject* control = rt.CreateObject("Control" + std::to_string(n), scene);
            control->transform().SetParent(&liveCanvas->transform());
            live.push_back(control->AddComponent<engine::RectTransform>());
            GameObject* face = rt.CreateObject("Face", scene);
            face->transform().SetParent(&control->transform());
            liveImages.push_back(face->AddComponent<engine::Image>());
            GameObject* copy = rt.CreateObject("Copy" + std::to_string(n), scene);
            copy->transform().SetParent(&editorCanvas->transform());
            copies.push_back(copy->AddComponent<engine::RectTransform>());
            GameObject* highlight = rt.CreateObject("Highlight", scene);
            highlight->transform().SetParent(&copy->transform());
            highlight->SetActive(false);
            GameObject* image = rt.CreateObject("Image", scene);
            image->transform().SetParent(&copy->transform());
            copyImages.push_back(image->AddComponent<engine::Image>());
            handles.push_back(image->AddComponent<DragWindow>());
            handles.back()->dragRectTransform.Reset(copies.back());
            // Must equal the entry's place in uiButtons, since the editor resizes the copy that
            // its index selects.
            handles.back()->index = n;
            UICustomization::UIButtons b;
            b.controllButton.Reset(live.back());
            b.dragableButton.Reset(copies.back());
            // The default equals the starting place of both the control and its copy, so a
            // difference seen later comes from an edit or a load.
            b.vectorPosition = {100.0f * static_cast<float>(n + 1), 50, 0};
            editor->uiButtons.push_back(b);
            live.back()->SetAnchoredPosition({100.0f * static_cast<float>(n + 1), 50});
            copies.back()->SetAnchoredPosition({100.0f * static_cast<float>(n + 1), 50});
        }
        // Wakes the editor; a test that prepares the store has to do so before building the rig.
        holder->SetActive(true);
    }
    // Plays a whole gesture with one event, in the order a pointer would cause it. The distance
    // counts once, and the drag also selects copy n for a later ButtonSize. n must be 0 or 1.
    void Drag(int n, Vector2 delta) {
        engine::PointerEventData e;
        e.delta = delta;
        handles[static_cast<std::size_t>(n)]->OnPointerDown(e);
        handles[static_cast<std::size_t>(n)]->OnBeginDrag(e);
        handles[static_cast<std::size_t>(n)]->OnDrag(e);
        handles[static_cast<std::size_t>(n)]->OnEndDrag(e);
    }
};
} // namespace

// Move, resize and recolour the copies; Save puts them on the live controls and into the store,
// and a restart brings the layout back.
TEST(UICustomization, SavedLayoutReachesTheControlsAndComesBackAfterARestart) {
    SceneFixture f;
    {
        Editor e(*f.rt);
        // With an empty store there is nothing to load, and the wake reports that.
        EXPECT_TRUE(f.log.Contains("Can't Load Customization"));
        e.editor->CustomizeControll();
        EXPECT_TRUE(e.editorCanvas->ActiveSelf());
        EXPECT_FALSE(e.liveCanvas->ActiveSelf());
        e.Drag(1, {30, -20});
        // Lands on copy 1, which the drag has just selected.
        e.editor->ButtonSize(1.5f);
        e.picker->SetColor(engine::Color(0, 0, 1, 0.5f));
        e.editor->SaveData();
        EXPECT_FALSE(e.editorCanvas->ActiveSelf());
        EXPECT_TRUE(e.liveCanvas->ActiveSelf());
        // 200 + 30 and 50 - 20; control 0 was not dragged and has to keep its place.
        EXPECT_EQ(e.live[1]->anchoredPosition, Vector2(230, 30));
        EXPECT_EQ(e.live[1]->transform().LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
        EXPECT_EQ(e.live[0]->anchoredPosition, Vector2(100, 50));
        EXPECT_FLOAT_EQ(e.liveImages[1]->color.b, 1.0f);
        EXPECT_EQ(StoredSettings::GetInt("IsPositionChanged", 0), 1);
        EXPECT_FLOAT_EQ(StoredSettings::GetFloat("1positionX", 0), 230);
        EXPECT_FLOAT_EQ(StoredSettings::GetFloat("1scaleY", 0), 1.5f);
        // Eight hex digits, alpha last: 0.5 of 255 is 127.5, stored as 128, which is 80 in hex.
        EXPECT_EQ(StoredSettings::GetString("ColorTransparency", ""), "0000FF80");
    }
    f.Restart();
    // The new rig starts control 1 at (200, 50) again, so (230, 30) can only have been read from
    // the store.
    Editor e(*f.rt);
    EXPECT_EQ(e.live[1]->anchoredPosition, Vector2(230, 30));
    EXPECT_EQ(e.copies[1]->anchoredPosition, Vector2(230, 30));
    EXPECT_EQ(e.live[1]->transform().LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    // Alpha comes back as 128 / 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(e.picker->CurrentColor().a, 0.5f, 0.01f);
    // Control 0 was never dragged or resized, yet it is blue too: position and size belong to one
    // control, the colour to the whole layout.
    EXPECT_NEAR(e.liveImages[0]->color.b, 1.0f, 0.01f);
}

// Exit throws every edit away, sizes included: an act's end, which saves the layout, then
// stores the live layout unchanged.
TEST(UICustomization, ExitDiscardsMovesAndSizesSoALaterSaveKeepsTheLiveLayout) {
    SceneFixture f;
    Editor e(*f.rt);
    e.editor->CustomizeControll();
    e.Drag(0, {-40, 0});
    e.editor->ButtonSize(2.0f);
    // Selects the other copy by hand, so that both copies carry a changed size when Exit runs.
    e.editor->index = 1;
    e.editor->ButtonSize(0.5f);
    e.editor->Exit();
    EXPECT_EQ(e.copies[0]->anchoredPosition, Vector2(100, 50));
    EXPECT_EQ(e.copies[0]->transform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(e.copies[1]->transform().LocalScale(), Vector3(1, 1, 1));
    // Saves straight after Exit. A copy still at 2.0 or 0.5 would now reach the live control and
    // the store.
    e.editor->SaveData();
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("0scaleX", 0), 1.0f);
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("1scaleX", 0), 1.0f);
    EXPECT_EQ(e.live[0]->transform().LocalScale(), Vector3(1, 1, 1));
}

// The tutorial scene shows the default layout without touching the player's saved one.
TEST(UICustomization, TheTutorialSceneLeavesTheSavedLayoutStored) {
    SceneFixture f;
    {
        Editor e(*f.rt);
        // 100 + 500 and 50 + 300 give the saved place (600, 350). The editor canvas need not be
        // open for a drag or a save.
        e.Drag(0, {500, 300});
        e.editor->SaveData();
    }
    f.Restart();
    {
        Editor e(*f.rt, "Tutorial");
        EXPECT_TRUE(f.log.Contains("Ressetting control prefs for tutorial only"));
        EXPECT_EQ(e.live[0]->anchoredPosition, Vector2(100, 50)) << "the default layout in the tutorial";
        EXPECT_FLOAT_EQ(e.liveImages[0]->color.r, 1.0f);
    }
    // The store still has the player's place, although the tutorial scene showed the default one.
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("0positionX", 0), 600);
    EXPECT_EQ(StoredSettings::GetInt("IsPositionChanged", 0), 1);
    f.Restart();
    Editor e(*f.rt);
    EXPECT_EQ(e.live[0]->anchoredPosition, Vector2(600, 350)) << "the player's layout in the house";
}

// A damaged store (a colour that is no colour, a place that is not a number) gives the defaults
// and is mended.
TEST(UICustomization, ADamagedStoredLayoutFallsBackToTheDefaults) {
    SceneFixture f;
    // Marks the store as holding a layout; the broken values below are then really read instead of
    // being passed over.
    StoredSettings::SetInt("IsPositionChanged", 1);
    StoredSettings::SetString("ColorTransparency", "not a colour");
    // Control 0 gets a place that is not a number and a finite but absurd scale, two different
    // ways for a value to be unusable.
    StoredSettings::SetFloat("0positionX", std::nanf(""));
    StoredSettings::SetFloat("0scaleX", 1e30f);
    // Control 1 gets a complete and sound set, to show that damage to one control does not cost
    // the other its layout.
    StoredSettings::SetFloat("1positionX", 40);
    StoredSettings::SetFloat("1positionY", 60);
    for (const char* k : {"1scaleX", "1scaleY", "1scaleZ"})
        StoredSettings::SetFloat(k, 1.25f);
    Editor e(*f.rt);
    EXPECT_TRUE(f.log.Contains("is not a colour"));
    EXPECT_EQ(StoredSettings::GetString("ColorTransparency", ""), "489397");
    EXPECT_EQ(e.live[0]->anchoredPosition, Vector2(100, 50));
    EXPECT_EQ(e.live[0]->transform().LocalScale(), Vector3(1, 1, 1));
    // The fallback of -1 shows that the default was written back to the store, not just used on
    // screen.
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("0positionX", -1), 100);
    EXPECT_EQ(e.live[1]->anchoredPosition, Vector2(40, 60));
}

TEST(DragWindow, TheLockKeepsACopyAboveItsLowestPlace) {
    SceneFixture f;
    Editor e(*f.rt);
    e.handles[0]->isLockAcnhorPosition = true;
    // The lowest y the copy may take while the lock is on.
    e.handles[0]->LockIndexValue = 20;
    e.Drag(0, {10, -100});
    // y would be 50 - 100 = -50 and is held at 20; x is not limited and moves to 110.
    EXPECT_EQ(e.copies[0]->anchoredPosition, Vector2(110, 20));
    EXPECT_EQ(e.editor->index, 0);
}

// Each editor action is the tutorial step the table gives it; a save at step 8 reaches 9 only.
TEST(UICustomization, EditorActionsAreTutorialSteps6To10) {
    SceneFixture f;
    Constants::SetCurrentActPlaying(-1);
    Editor e(*f.rt);
    auto* tm = f.rt->CreateObject("GameManager", e.scene)->AddComponent<TutorialManager>();
    // Gives the step list indices 0 to 11, beyond the highest step reached here, which is 10.
    for (int i = 0; i < 12; ++i)
        tm->GameplayUI.emplace_back();
    // Puts the tutorial just before the first editor step, so that opening the editor is the next
    // one due.
    tm->currentIndex = 5;
    Constants::SetCurrentActPlaying(-1);
    tm->StartTutorial(); // asks for step 0, which is behind: ignored
    f.Frames(2);
    EXPECT_EQ(tm->currentIndex, 5);
    e.editor->CustomizeControll();
    f.Frames(2);
    EXPECT_EQ(tm->currentIndex, 6);
    e.Drag(0, {5, 5});
    // The drag and resize steps are given 1.6 seconds to arrive; opening and saving are checked
    // after two frames.
    f.Seconds(1.6f);
    EXPECT_EQ(tm->currentIndex, 7);
    e.editor->ButtonSize(1.2f);
    f.Seconds(1.6f);
    EXPECT_EQ(tm->currentIndex, 8);
    e.editor->SaveData();
    f.Frames(2);
    EXPECT_EQ(tm->currentIndex, 9) << "9 accepted, 10 refused while 9 is under way";
    // Step 9 is behind by now, so the same call moves the tutorial on to 10.
    e.editor->SaveData();
    f.Frames(2);
    EXPECT_EQ(tm->currentIndex, 10);
}
