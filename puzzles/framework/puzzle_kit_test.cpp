// Finding, entering and leaving the sample's rings puzzle, its access test and solved sequence,
// the scene manager, the developer overlay and the kit's pages.
#include "engine/core/reflect.h"
#include "engine/input/cursor.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "puzzles/framework/actions_when_puzzle_is_solved_jx.h"
#include "puzzles/framework/canvas_d_jx.h"
#include "puzzles/framework/completion_jx.h"
#include "puzzles/framework/menu_in_game_jx.h"
#include "puzzles/framework/menu_manager_jx.h"
#include "puzzles/framework/puzzle_test_support.h"
#include "puzzles/framework/qv_layer_selection_jx.h"
#include "puzzles/framework/qv_player_infos_jx.h"
#include "puzzles/framework/qv_puzzle_sprite_state_jx.h"

using engine::GameObject;
using engine::KeyCode;
using Entry = EditorMethodsList_Jx::MethodsList;

namespace {
// A condition and a feedback that a test switches.
class PuzzleGate : public engine::Behaviour {
public:
    // Open by default, so the gate refuses only once a test closes it.
    bool open = true;
    int feedbacks = 0;
    bool Open() { return open; }
    void Refused() { ++feedbacks; }
};
// Builds one methods-list entry. The type and method are given as text, so they have to match the
// names registered for PuzzleGate below.
Entry Call(GameObject* obj, const std::string& type, const std::string& method) {
    Entry e;
    e.obj = obj;
    e.scriptRef = type;
    e.methodInfoName = method;
    return e;
}
} // namespace

// The scenes below add the component by its type name and the lists call Open and Refused by name,
// so both need this registration.
VREX_REFLECT(PuzzleGate) {
    t.Base<engine::Behaviour>();
    t.Method("Open", &PuzzleGate::Open);
    t.Method("Refused", &PuzzleGate::Refused);
}

TEST(PuzzleEntry, TheRayFindsTheDetectorOnlyWithAClearView) {
    // The wall spans x from -1 to 1 and y from 0.6 to 2.6 at z -1. It starts inactive so that the
    // first checks see the detector with nothing in between.
    engine::Json wall = engine::Json::array(
        {{{"name", "Wall"},
          {"position", {0, 1.6, -1}},
          {"active", false},
          {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {2, 2, 0.1}}}}}}}}});
    PuzzleKitScene k(false, wall);
    k.f.Frames(2);
    EXPECT_EQ(k.Manager()->currentPuzzle.Get(), k.Detector());
    EXPECT_TRUE(k.Ray()->b_PuzzleFind);

    // A wall in front hides the puzzle; the aim is cleared.
    k.Obj("Wall")->SetActive(true);
    // One frame is enough for the aim to be dropped; no key or call is needed.
    k.f.Frames(1);
    EXPECT_FALSE(k.Manager()->currentPuzzle);
    EXPECT_FALSE(k.Ray()->b_PuzzleFind);

    // The validation key without an aimed puzzle enters nothing.
    k.Tap(KeyCode::Mouse0);
    EXPECT_FALSE(k.PuzzleCamera()->gameObject().ActiveSelf());
}

TEST(PuzzleEntry, TurningStraightToAnotherDetectorKeepsTheFirstUntilAFrameFindsNone) {
    engine::Json other = engine::Json::array(
        {{{"name", "OtherDetector"},
          {"layer", "puzzleRay"},
          {"position", {1.0, 1.5, -2.5}},
          {"components",
           {{{"type", "BoxCollider"}, {"fields", {{"size", {0.8, 1.2, 0.4}}, {"isTrigger", true}}}},
            {{"type", "Qv_PuzzleDetector_Jx"}}}}}});
    PuzzleKitScene k(false, other);
    auto* second = k.Obj("OtherDetector")->GetComponent<Qv_PuzzleDetector_Jx>();
    k.f.Frames(2);
    ASSERT_EQ(k.Manager()->currentPuzzle.Get(), k.Detector());
    // The second detector lies 1.0 across and 2.5 ahead of the origin in x and z. Its angle off
    // the line ahead has a tangent of 0.4, which is 21.8 degrees, and 180 minus 21.8 gives the yaw
    // of 158.2.
    k.view->transform().SetEulerAngles({0, 158.2f, 0});
    k.f.Frames(2);
    EXPECT_EQ(k.Manager()->currentPuzzle.Get(), k.Detector()) << "sticky while a detector is hit";
    // Looks away from both detectors, so one frame hits none and clears the aim. After that, the
    // same turn as before picks the second detector.
    k.view->transform().SetEulerAngles({0, 90, 0});
    k.f.Frames(1);
    EXPECT_FALSE(k.Manager()->currentPuzzle);
    k.view->transform().SetEulerAngles({0, 158.2f, 0});
    k.f.Frames(1);
    EXPECT_EQ(k.Manager()->currentPuzzle.Get(), second);
}

TEST(PuzzleEntry, LeavingGivesThePlayerViewBackAtOnceAndClearsTheStateAtTheEndOfTheFrame) {
    PuzzleKitScene k;
    k.Enter();
    // Called directly between two frames instead of by the back key, so the part of leaving that
    // happens at once can be checked apart from the part that waits for the end of the frame.
    k.Detector()->Qv_DeactivatePuzzle();
    EXPECT_TRUE(k.PlayerCamera()->Enabled());
    EXPECT_TRUE(k.PuzzleCamera()->gameObject().ActiveSelf());
    EXPECT_EQ(k.Manager()->currentPuzzleWithNoFocus.Get(), k.Detector());
    EXPECT_TRUE(k.Access()->b_PuzzleIsActivated);
    k.f.Frames(1);
    EXPECT_FALSE(k.PuzzleCamera()->gameObject().ActiveSelf());
    EXPECT_FALSE(k.Manager()->currentPuzzleWithNoFocus);
    EXPECT_FALSE(k.Access()->b_PuzzleIsActivated);
    EXPECT_FALSE(Constants::isPlayerInSafeZone);
}

TEST(PuzzleEntry, EnteringSwitchesCamerasLocksThePlayerAndPlaysFromTheEndOfTheFrame) {
    PuzzleKitScene k;
    k.f.Frames(2);
    // Pressed and held instead of tapped, so the checks see the state after exactly one frame with
    // the key still down. The same key picks rings once the puzzle is active, which is why the
    // ring positions must still be zero.
    k.input->PressKey(KeyCode::Mouse0);
    k.f.Frames(1);
    EXPECT_TRUE(k.PuzzleCamera()->gameObject().ActiveSelf());
    EXPECT_FALSE(k.PlayerCamera()->Enabled());
    EXPECT_TRUE(k.Access()->b_PuzzleIsActivated) << "active from the end of the entering frame";
    EXPECT_EQ(k.Rings()->inGameCylinderPositionList, (std::vector<int>{0, 0, 0}))
        << "the entering press is not also a pick";
    EXPECT_TRUE(Constants::isPlayerInSafeZone);
    EXPECT_FALSE(k.Obj("Reticule")->ActiveSelf());
    k.input->ReleaseKey(KeyCode::Mouse0);
    // The cursor and the reticule do not have to change in the entering or leaving frame; both
    // ways the test checks the cursor only after three more frames.
    k.f.Frames(3);
    EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::Confined);
    EXPECT_TRUE(engine::Cursor::Visible());

    // The back key leaves: the player's view at once, the rest one end of frame later.
    k.input->PressKey(KeyCode::Mouse1);
    k.f.Frames(1);
    EXPECT_TRUE(k.PlayerCamera()->Enabled());
    EXPECT_FALSE(k.PuzzleCamera()->gameObject().ActiveSelf());
    EXPECT_FALSE(k.Access()->b_PuzzleIsActivated);
    EXPECT_FALSE(k.Manager()->currentPuzzleWithNoFocus);
    EXPECT_FALSE(Constants::isPlayerInSafeZone);
    k.f.Frames(3);
    EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::Locked);
    EXPECT_TRUE(k.Obj("Reticule")->ActiveSelf());
}

TEST(PuzzleEntry, RefusedConditionsRunOnlyTheFeedbackOnTheValidationRoadButNotOnTheOthers) {
    engine::Json gate = engine::Json::array({{{"name", "Gate"}, {"components", {{{"type", "PuzzleGate"}}}}}});
    PuzzleKitScene k(false, gate);
    auto* g = k.Obj("Gate")->GetComponent<PuzzleGate>();
    g->open = false;
    // Open acts as the entry condition and Refused as the feedback, so with the gate closed the
    // feedbacks counter tells how often an entry was refused.
    k.Access()->methodsList = {Call(k.Obj("Gate"), "PuzzleGate", "Open")};
    k.Access()->methodsListFeedback = {Call(k.Obj("Gate"), "PuzzleGate", "Refused")};
    k.Enter();
    EXPECT_EQ(g->feedbacks, 1);
    EXPECT_FALSE(k.PuzzleCamera()->gameObject().ActiveSelf());
    EXPECT_TRUE(k.PlayerCamera()->Enabled());
    EXPECT_FALSE(Constants::isPlayerInSafeZone);

    // The relay road has no pre-check: the view switches, the puzzle stays inactive, the
    // feedback runs, and the puzzle can still be left.
    k.Detector()->Qv_ActivatePuzzle(k.PlayerCamera());
    k.f.Frames(2);
    // The counter runs on from the refusal above, so two means that the relay road ran the
    // feedback once more.
    EXPECT_EQ(g->feedbacks, 2);
    EXPECT_TRUE(k.PuzzleCamera()->gameObject().ActiveSelf());
    EXPECT_FALSE(k.Access()->b_PuzzleIsActivated);
    k.Detector()->Qv_DeactivatePuzzle();
    k.f.Frames(2);
    EXPECT_TRUE(k.PlayerCamera()->Enabled());
    EXPECT_FALSE(Constants::isPlayerInSafeZone);

    // Without any camera the relay road still enters and leaves.
    g->open = true;
    // No player camera is handed over, so only the puzzle's own state is checked from here on.
    k.Detector()->Qv_ActivatePuzzle(nullptr);
    k.f.Frames(2);
    EXPECT_TRUE(k.Access()->b_PuzzleIsActivated);
    k.Detector()->Qv_DeactivatePuzzle();
    k.f.Frames(2);
    EXPECT_FALSE(k.Access()->b_PuzzleIsActivated);
}

TEST(PuzzleEntry, AnObjectOnThePuzzleRayLayerWithoutADetectorIsReportedOnceAndHidesNothing) {
    engine::Json bare = engine::Json::array(
        {{{"name", "Stray"},
          {"layer", "puzzleRay"},
          {"position", {0, 1.6, -1}},
          {"components",
           {{{"type", "BoxCollider"}, {"fields", {{"size", {0.5, 0.5, 0.1}, {"isTrigger", true}}}}}}}}});
    // The stray object is a trigger on the puzzle-ray layer that has no detector component, which
    // is the one thing the report is about.
    PuzzleKitScene k(false, bare);
    k.f.Frames(5);
    EXPECT_FALSE(k.Manager()->currentPuzzle);
    // Entries are counted instead of asking whether the text is present, because the object stays
    // in view for five frames and has to be reported in only one of them.
    int reports = 0;
    for (auto& e : k.f.log.Entries())
        reports +=
            e.text.find("'Stray' is on the puzzle-ray layer but has no puzzle detector") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST(PuzzleEntry, WhilePausedNeitherKeyActsAndInTouchModeTheOnScreenButtonEnters) {
    PuzzleKitScene k;
    // Set before Enter, so the validation key is pressed with a puzzle in view and the pause is
    // what stops it.
    k.Manager()->b_Pause = true;
    k.Enter();
    EXPECT_FALSE(k.PuzzleCamera()->gameObject().ActiveSelf());
    k.Manager()->b_Pause = false;
    // Switches the scene from desktop to touch input. From here on the mouse keys must do nothing,
    // while the on-screen button's own method still enters the puzzle.
    k.Manager()->b_DesktopInputs = false;
    k.f.Frames(1);
    GameObject* button = k.Obj("btn_PuzzleMobile");
    EXPECT_TRUE(button->ActiveSelf()) << "shown while a focus puzzle is aimed at";
    k.Tap(KeyCode::Mouse0);
    EXPECT_FALSE(k.PuzzleCamera()->gameObject().ActiveSelf()) << "the validation key is not read on touch";
    k.Obj("Canvas_UIPuzzle")->GetComponent<Qv_PlayerInfos_Jx>()->Qv_BtnActivatePuzzle();
    EXPECT_TRUE(k.PuzzleCamera()->gameObject().ActiveSelf());
    EXPECT_FALSE(button->ActiveSelf());
    k.f.Frames(3);
    EXPECT_NE(engine::Cursor::LockState(), engine::CursorLockMode::Confined)
        << "touch input leaves the cursor as it was";
    k.Tap(KeyCode::Mouse1);
    EXPECT_TRUE(k.PuzzleCamera()->gameObject().ActiveSelf()) << "no back key on touch";
}

TEST(PuzzleSolved, TheSequenceTimesItsEventsCamerasAndMethodsThenLeaves) {
    engine::Json extra = engine::Json::array({{{"name", "Gate"}, {"components", {{{"type", "PuzzleGate"}}}}},
                                              {{"name", "CamA"}, {"active", false}},
                                              {{"name", "CamC"}, {"active", false}}});
    PuzzleKitScene k(false, extra);
    auto* seq = engine::FindObjectOfType<actionsWhenPuzzleIsSolved_Jx>();
    // Three events lasting 1, 0 and 2 seconds; the first and last have a camera, the middle one
    // has none. Both cameras start inactive, so an active one shows that its event is running.
    seq->listOfEvent = {{1.0f, k.Obj("CamA"), {}, {}}, {0.0f, {}, {}, {}}, {2.0f, k.Obj("CamC"), {}, {}}};
    GameObject* gate = k.Obj("Gate");
    // All three entries call the same counting method, one for each event, so feedbacks equals the
    // number of events begun so far.
    seq->methodsList = {Call(gate, "PuzzleGate", "Refused"), Call(gate, "PuzzleGate", "Refused"),
                        Call(gate, "PuzzleGate", "Refused")};
    auto* g = gate->GetComponent<PuzzleGate>();
    k.Enter();
    seq->F_PuzzleSolved();
    EXPECT_EQ(g->feedbacks, 1);
    EXPECT_TRUE(k.Obj("CamA")->ActiveSelf());
    // Steps of 0.96 and 0.04 seconds bracket the one-second mark: the count is still 1 just before
    // it and 2 when it is reached, with the first camera off again.
    k.f.Seconds(0.96f);
    EXPECT_EQ(g->feedbacks, 1);
    k.f.Seconds(0.04f);
    EXPECT_EQ(g->feedbacks, 2);
    EXPECT_FALSE(k.Obj("CamA")->ActiveSelf());
    k.f.Frames(1);
    EXPECT_EQ(g->feedbacks, 3) << "a duration of 0 waits one frame";
    EXPECT_TRUE(k.Obj("CamC")->ActiveSelf());
    EXPECT_TRUE(k.PuzzleCamera()->gameObject().ActiveSelf());
    // Covers the last event's two seconds with a little to spare, after which the sequence itself
    // leaves the puzzle and gives the player's camera back.
    k.f.Seconds(2.1f);
    EXPECT_FALSE(k.Obj("CamC")->ActiveSelf());
    EXPECT_FALSE(k.PuzzleCamera()->gameObject().ActiveSelf());
    EXPECT_TRUE(k.PlayerCamera()->Enabled()) << "the sequence leads out of a focus puzzle";
    EXPECT_TRUE(seq->b_actionsWhenPuzzleIsSolved);
}

TEST(PuzzleSolved, ASolvedPuzzleReEntersInactiveUnlessTheOverlayUnlocksIt) {
    PuzzleKitScene k;
    k.f.Frames(2);
    // Marks the puzzle as solved without playing the sequence, so no camera or method of the
    // sequence disturbs the entry being tested.
    engine::FindObjectOfType<actionsWhenPuzzleIsSolved_Jx>()->b_actionsWhenPuzzleIsSolved = true;
    k.Enter();
    EXPECT_TRUE(k.PuzzleCamera()->gameObject().ActiveSelf());
    EXPECT_FALSE(k.Access()->b_PuzzleIsActivated);
    k.Tap(KeyCode::Mouse1);
    k.f.Frames(2);
    // Unlocks through the overlay's flag directly. The solved mark stays set, so the difference
    // between the two entries comes from the overlay alone.
    CanvasD_Jx::instance->_D = true;
    k.Enter();
    EXPECT_TRUE(k.Access()->b_PuzzleIsActivated);
}

TEST(PuzzleSolved, TheStateSpriteIsFinalAndASpriteListTooShortIsReportedNotRead) {
    PuzzleKitScene k;
    k.f.Frames(2);
    auto* state = k.Obj("Sprite_PuzzleState")->GetComponent<Qv_PuzzleSpriteState_Jx>();
    auto* renderer = state->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(renderer->sprite->Name(), "PuzzleOpen") << "refreshed after the records load";
    // State 2 is the solved one and is final: the request for state 1 that follows has to leave
    // the solved sprite in place.
    state->Qv_ChangeSprite(2);
    state->Qv_ChangeSprite(1);
    EXPECT_EQ(renderer->sprite->Name(), "PuzzleSolved");
    // Two sprites are too few even for state 1, as the expected log text shows. Both requests must
    // leave the shown sprite alone, and the one for state 1 must be reported as an error.
    state->listOfSprites.resize(2);
    state->Qv_ChangeSprite(1);
    state->Qv_ChangeSprite(7);
    EXPECT_EQ(renderer->sprite->Name(), "PuzzleSolved");
    EXPECT_TRUE(k.f.log.Contains(engine::LogLevel::Error, "no sprite 1 among 2"));
}

TEST(PuzzleManager, ASecondManagerGoesAndLayersAreSelectedByExactName) {
    engine::Json extra = engine::Json::array(
        {{{"name", "SecondManager"}, {"components", {{{"type", "Qv_GlobalPuzzleManager_Jx"}}}}},
         {{"name", "OnRay"},
          {"components", {{{"type", "Qv_LayerSelection_Jx"}, {"fields", {{"selectedLayer", "puzzleRay"}}}}}}},
         {{"name", "OnCase"},
          {"components",
           {{{"type", "Qv_LayerSelection_Jx"}, {"fields", {{"selectedLayer", "PuzzleRay"}}}}}}}});
    PuzzleKitScene k(false, extra);
    // Gives the second manager a frame to remove itself; looking up its object must then find
    // nothing, while the scene's first manager remains the shared instance.
    k.f.Frames(1);
    EXPECT_EQ(k.Manager(), k.Obj("PuzzleManager")->GetComponent<Qv_GlobalPuzzleManager_Jx>());
    EXPECT_EQ(k.Obj("SecondManager"), nullptr);
    // "puzzleRay" is layer 19 in this scene. "PuzzleRay" differs only in the case of its first
    // letter, matches no layer, and the object stays on layer 0.
    EXPECT_EQ(k.Obj("OnRay")->Layer(), 19);
    EXPECT_EQ(k.Obj("OnCase")->Layer(), 0);
    // The scene still uses desktop input here, so the clue request only logs its message and the
    // clue flag stays off.
    k.Manager()->Qv_DisplayClue(nullptr);
    EXPECT_TRUE(k.f.log.Contains("Clue works only on Mobile. More information in the documentation."));
    EXPECT_FALSE(k.Manager()->b_IsClueActivated);
}

TEST(DeveloperOverlay, ItsKeysActOnlyWithDeveloperAidsOn) {
    for (bool aids : {false, true}) {
        // A new scene is built for each pass, so the same two key presses are tried once with
        // developer aids off and once with them on.
        PuzzleKitScene k(aids);
        k.f.Frames(1);
        k.Tap(KeyCode::F);
        k.Tap(KeyCode::G);
        auto* text = k.Obj("Feedback")->GetComponent<engine::Text>();
        EXPECT_EQ(CanvasD_Jx::Unlocked(), aids);
        EXPECT_EQ(CanvasD_Jx::AutoSolved(), aids);
        EXPECT_EQ(text->GetText(), aids ? "Puzzle Automatically Solved || Everything is unlocked" : "");
        if (aids) {
            // A second press of G switches automatic solving off again. Only the unlocking that F
            // turned on is left in the text, and the separator goes with the other half.
            k.Tap(KeyCode::G);
            EXPECT_EQ(text->GetText(), "Everything is unlocked");
        }
    }
}

TEST(KitMenu, ThePauseKeyTogglesMenuAndGameAndTheCounterOpensTheEndPage) {
    PuzzleKitScene k;
    k.f.Frames(2);
    auto* pages = k.Obj("KitMenu")->GetComponent<Menu_Manager_Jx>();
    EXPECT_EQ(pages->CurrentPage, 2);
    k.Tap(KeyCode::P);
    EXPECT_EQ(pages->CurrentPage, 0);
    // Menu_Manager_Jx does not touch the pause flag; it changes because the menu's open list ran
    // after the page switch, and the close list has to undo it below.
    EXPECT_TRUE(k.Manager()->b_Pause) << "the open list pauses the puzzles";
    EXPECT_EQ(k.Obj("MenuPage")->GetComponent<engine::CanvasGroup>()->alpha, 1);
    k.Tap(KeyCode::P);
    EXPECT_EQ(pages->CurrentPage, 2);
    EXPECT_FALSE(k.Manager()->b_Pause);

    auto* counter = engine::FindObjectOfType<Completion_Jx>();
    // A total of 2 with a stored count of 1 makes the next completion the last one: the count
    // becomes 2, the text reads 2/2 and the end page is due.
    counter->puzzleTotal = 2;
    engine::StoredSettings::SetInt("Completion", 1);
    counter->Qv_Completion();
    EXPECT_EQ(k.Obj("Completion")->GetComponent<engine::Text>()->GetText(), "Completion: 2/2");
    EXPECT_TRUE(engine::Files::Exists(k.RecordFile())) << "each count saves the records";
    // The end page waits half a second. After 0.45 seconds the game page is still current, and
    // after 0.55 in all the end page has taken over.
    k.f.Seconds(0.45f);
    EXPECT_EQ(pages->CurrentPage, 2);
    k.f.Seconds(0.1f);
    EXPECT_EQ(pages->CurrentPage, 1);
    k.Tap(KeyCode::P);
    EXPECT_EQ(pages->CurrentPage, 1) << "ignored on the end page";
    // Counting past the total is not capped: the stored 2 becomes 3 and the text shows 3/2.
    counter->Qv_Completion();
    EXPECT_EQ(k.Obj("Completion")->GetComponent<engine::Text>()->GetText(), "Completion: 3/2");
}
