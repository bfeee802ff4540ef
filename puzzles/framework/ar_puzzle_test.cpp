// The kit's designer and demo aids in the kit's small scene: the tracked-image puzzle, the
// access re-test key, the manual activation, the example save extension, the debug texts and
// the demo loader.
#include "puzzles/framework/ar_puzzle.h"

#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "puzzles/framework/call_methods_jx.h"
#include "puzzles/framework/is_object_activated_jx.h"
#include "puzzles/framework/puzzle_test_support.h"
#include "puzzles/framework/qv_display_debug_text.h"
#include "puzzles/framework/qv_example_ar_jx.h"
#include "puzzles/framework/qv_tuto_extend_save.h"
#include "puzzles/framework/qv_update_puzzle_access.h"

using namespace engine;
using Json = engine::Json;

namespace {
// Adds the objects the aids work on to the kit's scene. The image's renderer and the overlay start
// switched off, so a test that sees them on knows its own steps did it. The door's two method
// lists connect its save record to the extension: one is called when saving, the other when
// loading.
Json Aids() {
    auto call = [](const std::string& type, const std::string& method) {
        return Json::array({{{"obj", "@door"}, {"scriptRef", type}, {"methodInfoName", method}}});
    };
    return Json::array(
        {{{"name", "TrackedImage"}, {"components", {{{"type", "MeshRenderer"}, {"enabled", false}}}}},
         {{"name", "Overlay"}, {"active", false}},
         {{"name", "Aids"},
          {"components",
           {{{"type", "AR_Puzzle"},
             {"fields", {{"refObjectChecked", "@/TrackedImage"}, {"refObjectToActivate", "@/Overlay"}}}},
            {{"type", "Qv_UpdatePuzzleAccess"}, {"fields", {{"ObjectToActivate", "@/Overlay"}}}},
            {{"type", "Qv_ExampleAR_Jx"}},
            {{"type", "Qv_DisplayDebugText"}}}}},
         {{"name", "Door"},
          {"id", "door"},
          {"components",
           {{{"type", "Qv_TutoExtendSave"}},
            {{"type", "isObjectActivated_Jx"},
             {"fields",
              {{"methodsListSaveExtend", call("Qv_TutoExtendSave", "Qv_sExtendSave")},
               {"methodsListSaveExtendLoadProcess", call("Qv_TutoExtendSave", "Qv_UpdateThisObject")}}}}}}}});
}

// The detector and the access conditions belong to the base scene, so they are wired here in code
// and not in the JSON above. The two frames let the new components run before a test begins.
struct AidsScene : PuzzleKitScene {
    explicit AidsScene(bool aids = false) : PuzzleKitScene(aids, Aids()) {
        Ar()->qV_PuzzleDetector = Detector();
        Obj("Aids")->GetComponent<Qv_UpdatePuzzleAccess>()->_condition = Access();
        Obj("Aids")->GetComponent<Qv_ExampleAR_Jx>()->puzzleCondition = Access();
        f.Frames(2);
    }
    AR_Puzzle* Ar() { return Obj("Aids")->GetComponent<AR_Puzzle>(); }
    // Plays the part of the tracker by switching the renderer, then runs the frames. At 0.02 s a
    // frame, the frame count sets how much time is lost.
    void Tracked(bool seen, int frames) {
        Obj("TrackedImage")->GetComponent<MeshRenderer>()->SetEnabled(seen);
        f.Frames(frames);
    }
    bool Active() { return Access()->b_PuzzleIsActivated; }
};
} // namespace

TEST(KitAids, TheTrackedImagePuzzlePlaysWhileSeenAndStopsAfterItsLossesAddUpToTheTimer) {
    AidsScene s;
    // Finding the image also resets the count, so the unseen frames run by the constructor do not
    // add to the losses measured below.
    s.Tracked(true, 1);
    EXPECT_TRUE(s.Active());
    EXPECT_TRUE(s.Access()->b_PuzzleStateButtons);
    EXPECT_TRUE(s.Obj("Overlay")->ActiveSelf());
    EXPECT_EQ(s.Manager()->currentPuzzleWithNoFocus.Get(), s.Detector());
    EXPECT_TRUE(s.f.log.Contains("Activate the puzzle"));

    // Two short losses of two frames each (0.04 s of 0.1) leave it on; a third reaches 0.1.
    s.Tracked(false, 2);
    EXPECT_TRUE(s.Active());
    // The puzzle is still on, so this sighting does not go through ImageFound and the 0.04 s
    // already lost stays.
    s.Tracked(true, 1);
    s.Tracked(false, 2);
    EXPECT_TRUE(s.Active()) << "0.08 s lost in all";
    EXPECT_NEAR(s.Ar()->currentTimer, 0.08f, 1e-5f) << "seen again, the loss is kept";
    s.Tracked(true, 1);
    // One frame brings 0.08 to 0.1; the second leaves room for float rounding.
    s.Tracked(false, 2); // the third loss reaches 0.1 s
    EXPECT_FALSE(s.Active());
    EXPECT_FALSE(s.Ar()->b_PuzzleIsActivated);
    EXPECT_FALSE(s.Obj("Overlay")->ActiveSelf());
    EXPECT_TRUE(s.f.log.Contains("Deactivate"));
}

TEST(KitAids, WithoutADetectorTheTrackedImageStillShowsAndHidesItsObject) {
    AidsScene s;
    s.Ar()->qV_PuzzleDetector.Reset();
    // A detector is planted here so that the null found below proves the sighting cleared it, and
    // not that it was empty all along.
    s.Manager()->currentPuzzleWithNoFocus = s.Detector();
    s.Tracked(true, 1);
    EXPECT_TRUE(s.Obj("Overlay")->ActiveSelf());
    EXPECT_EQ(s.Manager()->currentPuzzleWithNoFocus.Get(), nullptr);
    EXPECT_FALSE(s.Active());
    // Six frames make 0.12 s, one frame more than the 0.1 s timer needs.
    s.Tracked(false, 6);
    EXPECT_FALSE(s.Obj("Overlay")->ActiveSelf());
}

TEST(KitAids, TheAccessKeyActsOnlyWhereDeveloperAidsAreOn) {
    for (bool aids : {false, true}) {
        AidsScene s(aids);
        // The overlay is shared with the tracked-image puzzle, which would keep switching it off
        // while the image is unseen and so hide what the key did.
        s.Obj("Aids")->GetComponent<AR_Puzzle>()->SetEnabled(false);
        s.Tap(KeyCode::Y);
        EXPECT_EQ(s.Obj("Overlay")->ActiveSelf(), aids) << (aids ? "aids on" : "aids off");
    }
    AidsScene s;
    GameObject* overlay = s.Obj("Overlay");
    overlay->SetActive(true);
    auto* renderer = overlay->AddComponent<MeshRenderer>();
    renderer->SetEnabled(false);
    // Called directly and checked with no frame in between, so the tracked-image puzzle, still
    // enabled in this scene, cannot touch the overlay first.
    s.Obj("Aids")->GetComponent<Qv_UpdatePuzzleAccess>()->UpdatePuzzleAccess();
    EXPECT_TRUE(renderer->Enabled()) << "an object with a renderer is shown through it";
}

TEST(KitAids, TheExampleExtensionWritesTrueFalseAfterTheObjectsFlagAndReadsItBack) {
    AidsScene s;
    auto* door = s.Obj("Door")->GetComponent<Qv_TutoExtendSave>();
    auto* record = s.Obj("Door")->GetComponent<isObjectActivated_Jx>();
    // The first part is the object's own flag; the extension adds the unlocked flag and then the
    // opened flag, as the next check shows by changing only the middle part.
    EXPECT_EQ(record->ReturnSaveData(), "T_False_False");
    door->b_IsDoorUnlocked = true;
    EXPECT_EQ(record->ReturnSaveData(), "T_True_False");

    struct Case {
        const char* record;
        bool unlocked, opened;
    } cases[] = {
        {"T_True_True", true, true},
        {"", false, true},        // nothing read: the flags stay
        {"T_False", false, true}, // cut short: the flag it lacks stays
        {"F_x_True", false, true},
    };
    // Each case starts with opened set to true, so a flag that was kept can be told from one read
    // as false. "T_False" has no third part and leaves opened true, while "T_True_True" turns
    // unlocked on.
    for (const Case& c : cases) {
        door->b_IsDoorUnlocked = false;
        door->b_IsDoorOpened = true;
        door->Qv_UpdateThisObject(c.record);
        EXPECT_EQ(door->b_IsDoorUnlocked, c.unlocked) << c.record;
        EXPECT_EQ(door->b_IsDoorOpened, c.opened) << c.record;
    }
    EXPECT_TRUE(s.f.log.Contains("too short"));

    // Both flags start false, so they can turn true only if the load reaches the extension through
    // the door's method list.
    door->b_IsDoorUnlocked = door->b_IsDoorOpened = false;
    record->saveSystemInitSceneObject("T_True_True");
    EXPECT_TRUE(door->b_IsDoorUnlocked && door->b_IsDoorOpened) << "through the on/off object's load";
}

TEST(KitAids, DebugTextsLogAndHoldAsConditionsAndTheManualSwitchStartsPlay) {
    AidsScene s;
    CallMethods_Jx calls;
    // One entry, filled in as a designer would: the object, the component's type name and the
    // method's name. The call finds the method by these strings and returns its bool.
    MethodsListEntries list = {{}};
    list[0].obj = s.Obj("Aids");
    list[0].scriptRef = "Qv_DisplayDebugText";
    list[0].methodInfoName = "Bool_Display_Txt_01";
    EXPECT_TRUE(calls.Call_A_Method_Only_Boolean(list));
    EXPECT_TRUE(s.f.log.Contains("Activated"));
    auto* text = s.Obj("Aids")->GetComponent<Qv_DisplayDebugText>();
    text->Qv_Display_Txt();
    text->Qv_Display_Txt_02("second line");
    EXPECT_TRUE(text->Bool_Display_Txt_02());
    EXPECT_TRUE(s.f.log.Contains("Test"));
    EXPECT_TRUE(s.f.log.Contains("second line"));
    EXPECT_TRUE(s.f.log.Contains("Deactivated"));

    EXPECT_FALSE(s.Active());
    // Checked before another frame runs: the image is unseen, so the tracked-image puzzle would
    // switch the access off again once its timer ran out.
    s.Obj("Aids")->GetComponent<Qv_ExampleAR_Jx>()->ActivateThePuzzleManually();
    EXPECT_TRUE(s.Active());
}

// Uses a plain scene fixture on the demo data instead of the kit's scene. The test calls nothing
// on the loader, so the change to "First" within three frames is the component's own doing.
TEST(KitAids, TheDemoLoaderGoesBackToTheFirstScene) {
    engine::testing::SceneFixture f{"data/demo"};
    f.rt->LoadSceneFromJson({{"objects", {{{"name", "Back"}, {"components", {{{"type", "Qv_Demo_Jx"}}}}}}}},
                            "Sample", "demo test");
    f.Frames(3);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "First");
}
