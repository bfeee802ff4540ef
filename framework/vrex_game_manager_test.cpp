/*
 * Drives the game manager through its public calls and typed keys, steps frames, and then checks
 * panels, player scripts, stored settings and the log. Hud loads a ready scene of that name for
 * the pause, lock, notice and prompt tests. Play builds a bare scene in code and lets a test fill
 * in the fields it needs, and Saving extends it with a save handler for the scene changes. The
 * configuration and the Constants flags are shared by the whole process, so the fixtures reset
 * them before and after each test. Many waits are chosen just short of or just past a limit, so a
 * change to a delay in the manager usually means new numbers here.
 */
#include "framework/vrex_game_manager.h"

#include "engine/core/reflect.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/cursor.h"
#include "engine/input/input_system.h"
#include "engine/render/light.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/config_handler.h"
#include "framework/config_manager.h"
#include "framework/constants.h"
#include "framework/hint_message_key.h"
#include "framework/notification.h"
#include "framework/prefs.h"
#include "framework/save_game_handler.h"
#include "framework/save_load_scriptable.h"
#include "player/examine_manager.h"
#include "player/interact_manager.h"
#include "player/inventory.h"
#include "player/item_switcher.h"
#include "player/mouse_look.h"
#include "player/player_controller.h"
#include "player/player_functions.h"

#include <gtest/gtest.h>

#include <unistd.h>

using engine::GameObject;
using engine::KeyCode;
using engine::testing::SceneFixture;

namespace {
// Keeps each received value in order, so a test can compare the whole sequence. An empty list
// shows that no call came at all, which a single last-state flag could not tell.
class PauseListener : public engine::Behaviour, public IPauseEvent {
public:
    std::vector<bool> calls;
    void OnPauseEvent(bool paused) override { calls.push_back(paused); }
};
} // namespace

// Only the engine base is declared here; IPauseEvent comes in through plain C++ inheritance.
VREX_REFLECT(PauseListener) {
    t.Base<engine::Behaviour>();
}

namespace {
// Members are destroyed after the destructor body, so the configuration is reset while the scene
// in f still exists. gm is a plain pointer into that scene and is valid only as long as the scene
// is loaded.
struct Hud {
    SceneFixture f{"framework/testdata"};
    Vrex_GameManager* gm = nullptr;

    // The order matters: the configuration is reset before the load so that nothing from an
    // earlier test reaches the scene, and reallyPause is set before the first frame. That frame
    // also completes the start step, so a listener added after this constructor is not gathered
    // any more.
    explicit Hud(bool reallyPause = false) {
        Brackwell::Configuration::ConfigManager::Reset();
        f.rt->LoadSceneNow("Hud");
        gm = Vrex_GameManager::Instance();
        gm->reallyPause = reallyPause;
        f.Frames(1);
    }
    ~Hud() { Brackwell::Configuration::ConfigManager::Reset(); }
    // Passing true finds hidden objects too; the checks that a panel is closed depend on it.
    GameObject* Obj(const char* name) { return f.rt->Find(name, true); }
    // The name must exist in the scene: Find gives null for an unknown one and this dereferences
    // the result.
    bool Active(const char* name) { return Obj(name)->ActiveSelf(); }
    // Down in the next frame, up in the one after, as a typed key.
    void Tap(KeyCode key) { engine::InputSystem::Current()->TapKey(key); }
    // A whole key press: the frame it goes down and the frame it comes up.
    void Press(KeyCode key) {
        Tap(key);
        // The second frame brings the key up again, so the next Press of the same key counts as a
        // new press. By the time this returns, the manager has handled the key.
        f.Frames(2);
    }
    bool CrosshairShown() { return Obj("Crosshair")->GetComponent<engine::Image>()->Enabled(); }
    std::string TextOf(GameObject* obj) {
        // A null object or one without a text gives a marker string, so a failed comparison prints
        // something readable and does not crash. Hidden children are searched as well.
        auto* t = obj ? obj->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->GetText() : "<no text>";
    }
    std::string TextOf(const char* name) { return TextOf(Obj(name)); }
    // Gives 0 when the profile has no colour grading, the same value as an ungreyed screen. A
    // check for 0 therefore means something only after the -100 of the grey screen was seen.
    float Saturation() {
        auto* grading = gm->colorGrading->Profile()->GetSettings(engine::PostEffect::ColorGrading);
        return grading ? grading->saturation.value : 0;
    }
    // Searches the player and all its children, hidden ones included, so a script is still found
    // after its object was switched off.
    template <typename T> T* Script() { return Obj("Player")->GetComponentInChildren<T>(true); }
    // True only when all four parts agree; inUse counts the other way round, as true means
    // blocked. A false result does not say which part is locked, so the hard-lock test asks the
    // controller and the look script separately.
    bool PlayerFree() {
        return Script<PlayerController>()->controllable && Script<MouseLook>()->Enabled() &&
               Script<PlayerFunctions>()->Enabled() && !Script<InteractManager>()->inUse;
    }
};
} // namespace

TEST(GameManagerPause, PressPausesAndLocksWithoutStoppingTime) {
    Hud h;
    EXPECT_TRUE(h.PlayerFree());
    h.Press(KeyCode::Escape);
    EXPECT_TRUE(h.gm->isPaused);
    EXPECT_TRUE(h.Active("PauseMenu"));
    EXPECT_FALSE(h.Active("MainPanel"));
    EXPECT_FALSE(h.Active("GameplayButtons"));
    EXPECT_FALSE(h.CrosshairShown());
    EXPECT_FALSE(h.PlayerFree());
    EXPECT_TRUE(engine::Cursor::Visible());
    // With reallyPause off, a pause is made of panels and locks alone and the game clock keeps
    // running.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(h.f.log.Contains("menu ui status : False"));

    // Waits out the half-second latch of the first press; a second Escape before that would be
    // ignored and the game would stay paused.
    h.f.Seconds(0.6f);
    h.Press(KeyCode::Escape);
    EXPECT_FALSE(h.gm->isPaused);
    EXPECT_TRUE(h.Active("MainPanel"));
    EXPECT_TRUE(h.PlayerFree());
    EXPECT_TRUE(h.CrosshairShown());
    EXPECT_FALSE(engine::Cursor::Visible());
    EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::Locked);
}

// The first press starts a latch of half a second. The second comes about 0.3 s later and is
// dropped, the third at a little over 0.6 s and is taken. As the third is only about 0.3 s after
// the second, this also shows that a dropped press does not start the latch again.
TEST(GameManagerPause, SecondPressWithinHalfASecondOfRealTimeIsIgnoredWhileTimeStops) {
    Hud h(true);
    auto* listener = h.Obj("GameManager")->AddComponent<PauseListener>();
    (void)listener;
    // Listeners are gathered when the scene starts; this one came too late.
    h.Press(KeyCode::Escape);
    ASSERT_TRUE(h.gm->isPaused);
    // At scale 0 a latch counted in game time would not run out, and the pause could not be left
    // by key.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    h.f.Seconds(0.3f);
    h.Press(KeyCode::Escape);
    EXPECT_TRUE(h.gm->isPaused) << "the anti-spam latch runs on real time";
    h.f.Seconds(0.3f);
    h.Press(KeyCode::Escape);
    EXPECT_FALSE(h.gm->isPaused);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(listener->calls.empty());
}

// Does the setup by hand because the Hud fixture steps a frame in its constructor, and the
// listener has to be in the scene before that frame.
TEST(GameManagerPause, ListenersPresentAtStartHearPauseAndResume) {
    Brackwell::Configuration::ConfigManager::Reset();
    SceneFixture f{"framework/testdata"};
    f.rt->LoadSceneNow("Hud");
    auto* gm = Vrex_GameManager::Instance();
    gm->reallyPause = true;
    auto* listener = f.rt->Find("Player")->AddComponent<PauseListener>();
    f.Frames(1);
    engine::InputSystem::Current()->TapKey(KeyCode::Escape);
    // One frame is enough here: the pause is handled in the frame the key goes down, and the key
    // comes up during the wait that follows.
    f.Frames(1);
    f.Seconds(0.6f);
    engine::InputSystem::Current()->TapKey(KeyCode::Escape);
    f.Frames(1);
    // Comparing the full list also rules out a call at scene start and a repeated call while the
    // pause lasts.
    EXPECT_EQ(listener->calls, (std::vector<bool>{true, false}));
}

TEST(GameManagerPause, PauseWinsOverInventoryInTheSameFrame) {
    Hud h;
    // Both keys are queued before a frame is stepped, so they go down together and the manager has
    // to choose between them.
    h.Tap(KeyCode::Escape);
    h.Tap(KeyCode::Tab);
    h.f.Frames(1);
    EXPECT_TRUE(h.gm->isPaused);
    EXPECT_FALSE(h.Active("InventoryView"));
    // While paused the inventory key does nothing.
    h.Press(KeyCode::Tab);
    EXPECT_FALSE(h.Active("InventoryView"));
}

TEST(GameManagerPause, InventoryKeyOpensAndClosesTheViewUnlessOverlapped) {
    Hud h;
    h.Press(KeyCode::Tab);
    EXPECT_TRUE(h.Active("InventoryView"));
    EXPECT_FALSE(h.Active("Notifications"));
    EXPECT_FALSE(h.PlayerFree());
    EXPECT_FALSE(h.Script<ExamineManager>()->Enabled());
    // No wait is needed between the two presses: unlike Escape, the inventory key can close the
    // view right after opening it.
    h.Press(KeyCode::Tab);
    EXPECT_FALSE(h.Active("InventoryView"));
    EXPECT_TRUE(h.Active("Notifications"));
    EXPECT_TRUE(h.PlayerFree());
    EXPECT_TRUE(h.Script<ExamineManager>()->Enabled());

    // The view is closed at this point, so without the overlap flag the next press would open it.
    h.gm->UIPreventOverlap(true);
    h.Press(KeyCode::Tab);
    EXPECT_FALSE(h.Active("InventoryView"));
}

TEST(GameManagerPause, ResumingClosesAnOpenInventoryView) {
    Hud h;
    h.gm->ShowInventory(true);
    h.f.Frames(1);
    // The state is set by hand: the pause menu is shown and the flag is up while the view is open,
    // so the Escape that follows is a resume. The wait before the key is longer than the
    // half-second latch.
    h.gm->isPaused = false;
    h.Obj("PauseMenu")->SetActive(true);
    h.gm->isPaused = true;
    h.f.Seconds(0.6f);
    h.Press(KeyCode::Escape);
    EXPECT_FALSE(h.gm->isPaused);
    EXPECT_FALSE(h.Active("InventoryView"));
}

// The last argument of LockPlayerControls decides: 1 takes the hard lock and sets playerLocked, 0
// asks softly and cannot undo it, 2 releases it. All steps run on one scene in the listed order,
// so each one meets the state the steps before it left behind.
TEST(GameManagerLock, HardLockSurvivesSoftCallsUntilReleased) {
    Hud h;
    // The examine manager's hard lock.
    h.gm->LockPlayerControls(false, false, true, 2, true, false, 1);
    EXPECT_TRUE(h.gm->playerLocked);
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    // The first step passes true for both controls, so it would free the player if no hard lock
    // held. The resume step relies on the pause step just before it.
    std::vector<Step> steps{
        {"level-0 unlock", [&] { h.gm->LockPlayerControls(true, true, false, 3, false, false, 0); }},
        {"pause", [&] { h.Press(KeyCode::Escape); }},
        {"resume",
         [&] {
             h.f.Seconds(0.6f);
             h.Press(KeyCode::Escape);
         }},
        {"inventory view",
         [&] {
             h.gm->ShowInventory(true);
             h.gm->ShowInventory(false);
         }},
        {"unpause", [&] { h.gm->Unpause(); }},
    };
    for (auto& s : steps) {
        s.act();
        EXPECT_FALSE(h.Script<PlayerController>()->controllable) << s.what;
        EXPECT_FALSE(h.Script<MouseLook>()->Enabled()) << s.what;
    }
    // The pointer follows every call, hard lock or not.
    h.gm->LockPlayerControls(true, true, false, 3, false, false, 0);
    EXPECT_FALSE(engine::Cursor::Visible());

    // The arguments equal those of the soft call above except for the level, so the 2 alone is
    // what gives the controls back.
    h.gm->LockPlayerControls(true, true, false, 3, false, false, 2);
    EXPECT_FALSE(h.gm->playerLocked);
    EXPECT_TRUE(h.PlayerFree());
}

// The melee weapon swings only while the registry's global state is up: never while paused, in
// the inventory view, examining (the hard lock) or dead.
TEST(GameManagerLock, EveryEffectiveLockTakesTheRegistrysGlobalState) {
    struct Case {
        const char* what;
        std::function<void(Hud&)> lock;
        std::function<void(Hud&)> release; // empty where nothing gives the controls back
    };
    std::vector<Case> cases{
        {"paused", [](Hud& h) { h.Press(KeyCode::Escape); },
         [](Hud& h) {
             h.f.Seconds(0.6f);
             h.Press(KeyCode::Escape);
         }},
        {"inventory view", [](Hud& h) { h.Press(KeyCode::Tab); }, [](Hud& h) { h.Press(KeyCode::Tab); }},
        {"examining", [](Hud& h) { h.gm->LockPlayerControls(false, false, false, 1, true, true, 1); },
         [](Hud& h) { h.gm->LockPlayerControls(true, true, false, 1, false, false, 2); }},
        {"dead", [](Hud& h) { h.gm->ShowDeadPanel(); }, nullptr},
    };
    // A new scene for each case keeps one lock out of the next; the dead state in particular has
    // no release here.
    for (auto& c : cases) {
        Hud h;
        ScriptManager* registry = h.Script<ScriptManager>();
        // Without this check a registry whose state was down from the start would pass the next
        // expectation for the wrong reason.
        ASSERT_TRUE(registry->ScriptGlobalState) << c.what;
        c.lock(h);
        EXPECT_FALSE(registry->ScriptGlobalState) << c.what;
        // The dead case passes nullptr, which makes an empty std::function that tests as false and
        // ends the case here.
        if (!c.release) continue;
        // A soft unlock while the hard lock holds leaves it down.
        if (std::string(c.what) == "examining") {
            // The label doubles as the selector for this extra check. If the text in the table
            // changes and this one does not, the check is skipped without any failure.
            h.gm->Unpause();
            EXPECT_FALSE(registry->ScriptGlobalState) << c.what;
        }
        c.release(h);
        EXPECT_TRUE(registry->ScriptGlobalState) << c.what;
    }
}

TEST(GameManagerSetup, CreationCachesTheSiblingConfigurationHandler) {
    Hud h;
    // Comes first because two null pointers would compare equal in the next line.
    ASSERT_NE(h.Obj("GameManager")->GetComponent<ConfigHandler>(), nullptr);
    EXPECT_EQ(h.gm->configHandler.Get(), h.Obj("GameManager")->GetComponent<ConfigHandler>());
    // The registry, created after the game manager, takes the inventory from it.
    ASSERT_NE(h.gm->inventoryScript.Get(), nullptr);
    EXPECT_EQ(h.Script<ScriptManager>()->GetScript<Inventory>(), h.gm->inventoryScript.Get());
}

// LockScript asks the registry for the script, then looks for it as a component beside the
// registry. When both give nothing it reports the type's name, and IsEnabled answers false, so a
// caller needs no null check of its own.
TEST(GameManagerLock, MissingScriptIsReportedByName) {
    Hud h;
    h.Script<MouseLook>()->gameObject().SetActive(true);
    engine::Destroy(h.Script<MouseLook>());
    // The frame lets the destruction take effect before the script is looked up.
    h.f.Frames(1);
    h.gm->LockScript<MouseLook>(false);
    EXPECT_TRUE(h.f.log.Contains("Script MouseLook cannot be locked"));
    EXPECT_FALSE(h.gm->IsEnabled<MouseLook>());
}

TEST(GameManagerDead, DeadPanelStopsThePauseAndInventoryKeys) {
    Hud h;
    h.gm->ShowDeadPanel();
    EXPECT_TRUE(h.Active("DeadPanel"));
    EXPECT_FALSE(h.Active("MainPanel"));
    EXPECT_FALSE(h.Active("GameplayButtons"));
    EXPECT_FALSE(h.PlayerFree());
    EXPECT_TRUE(h.f.log.Contains("DisableItems")) << "the held item is put away";
    EXPECT_TRUE(h.f.log.Contains("Player Caught, Show Game over ad"));
    // No earlier Escape has started the latch, so it is the dead state that stops this key. The
    // tests that press Escape twice have to wait; this one does not.
    h.Press(KeyCode::Escape);
    h.Press(KeyCode::Tab);
    EXPECT_FALSE(h.gm->isPaused);
    EXPECT_FALSE(h.Active("PauseMenu"));
    EXPECT_FALSE(h.Active("InventoryView"));
}

TEST(GameManagerNotices, BurstOfNotificationsShrinksToThree) {
    Hud h;
    for (int i = 0; i < 5; ++i)
        h.gm->AddMessage("message " + std::to_string(i));
    // Adding does not trim: all five are in the list until frames run, and four frames are enough
    // to bring it down to three.
    EXPECT_EQ(h.gm->Notifications.size(), 5u);
    h.f.Frames(4);
    ASSERT_EQ(h.gm->Notifications.size(), 3u);
    // The list and the rows in the scene have to shrink together; a row left behind would stay on
    // screen with nothing tracking it.
    EXPECT_EQ(h.Obj("List")->transform().ChildCount(), 3);
}

TEST(GameManagerNotices, SingleMessageRefusesALiveDuplicateId) {
    Hud h;
    h.gm->AddSingleMessage("Health is full", "health", false);
    h.gm->AddSingleMessage("Health is full", "health", false);
    h.f.Frames(1);
    // A separate fader object exists for the notice. It is looked up again after the notice ends,
    // to make sure that it does not stay in the scene.
    EXPECT_NE(h.f.rt->Find("[UIFader]Notification(Clone)", true), nullptr);
    EXPECT_EQ(h.gm->Notifications.size(), 1u);
    // Once the first is gone (3 s shown plus its fades), the id is free again.
    h.f.Seconds(5);
    EXPECT_TRUE(h.gm->Notifications.empty());
    EXPECT_EQ(h.Obj("List")->transform().ChildCount(), 0);
    EXPECT_EQ(h.f.rt->Find("[UIFader]Notification(Clone)", true), nullptr);
    // The same id is accepted now that no live notice holds it; the changed warning flag plays no
    // part in the comparison with the earlier calls.
    h.gm->AddSingleMessage("Health is full", "health", true);
    EXPECT_EQ(h.gm->Notifications.size(), 1u);
}

TEST(GameManagerNotices, HintTipRowsAreReplacedAndGoWithTheHint) {
    Hud h;
    h.gm->ShowHint("Open the door", 2, {{"Use", "Open"}, {"Fire", "Push"}});
    h.f.Frames(1);
    EXPECT_TRUE(h.Active("Hint"));
    EXPECT_TRUE(h.Active("Tips"));
    EXPECT_EQ(h.Obj("Rows")->transform().ChildCount(), 2);
    // The first hint is still up, so its two rows must go before the new one is added: the count
    // becomes 1, not 3.
    h.gm->ShowHint("Find the key", 2, {{"Use", "Pick up"}});
    h.f.Frames(1);
    EXPECT_EQ(h.Obj("Rows")->transform().ChildCount(), 1);
    // Fade in at 1.2 a second, hold 2 s, fade out at 2.5 a second.
    h.f.Seconds(4.5f);
    EXPECT_FALSE(h.Active("Hint"));
    EXPECT_EQ(h.Obj("Rows")->transform().ChildCount(), 0);
    h.gm->_ShowTextHint("No tips");
    h.f.Frames(1);
    EXPECT_FALSE(h.Active("Tips"));
}

// The Escape leaves the latch routine running while the valve slide is started and stopped. If the
// stop ended every routine of the manager, antiSpam would stay up and the last Escape would be
// ignored.
TEST(GameManagerNotices, ValveSliderStopLeavesOtherRoutinesRunning) {
    Hud h;
    h.Press(KeyCode::Escape);
    h.gm->NewValveSlider(2, 1);
    EXPECT_TRUE(h.Active("Valve"));
    h.gm->DisableValveSlider();
    EXPECT_FALSE(h.Active("Valve"));
    h.f.Seconds(0.6f);
    EXPECT_FALSE(h.gm->antiSpam);
    h.Press(KeyCode::Escape);
    EXPECT_FALSE(h.gm->isPaused);
}

TEST(GameManagerNotices, SaveNoticeShowsThenHidesAfterItsTime) {
    Hud h;
    EXPECT_FALSE(h.Active("SaveNotice"));
    h.gm->ShowSaveNotification();
    EXPECT_TRUE(h.Active("SaveNotice"));
    // Past the 3 s of the default saveShowTime the notice is still up, because its fades come on
    // top of that time. At 3.7 s it has to be gone.
    h.f.Seconds(3.2f);
    EXPECT_TRUE(h.Active("SaveNotice"));
    h.f.Seconds(0.5f);
    EXPECT_FALSE(h.Active("SaveNotice"));
}

// With the time scale at 0 a fade driven by game time would not move. Both ends are compared
// exactly, so the fade has to land on -100 and on 0 and not just come near them.
TEST(GameManagerPause, GreyscaleFadesWhileTimeIsStopped) {
    Hud h(true);
    h.Press(KeyCode::Escape);
    h.f.Frames(60);
    EXPECT_EQ(h.Saturation(), -100);
    h.f.Seconds(0.6f);
    h.Press(KeyCode::Escape);
    h.f.Frames(60);
    EXPECT_EQ(h.Saturation(), 0);
}

TEST(GameManagerNotices, NotificationTextsAreUpperCasedWithTheirIcons) {
    Hud h;
    struct Case {
        std::function<void()> add;
        const char* text;
        bool warningIcon;
    };
    std::vector<Case> cases{
        {[&] { h.gm->AddPickupMessage("Key"); }, "PICKED UP KEY", false},
        {[&] { h.gm->AddMessage("Door is locked"); }, "DOOR IS LOCKED", false},
        {[&] { h.gm->WarningMessage("No room left"); }, "NO ROOM LEFT", true},
        {[&] { h.gm->AddSingleMessage("Health is full", "health", true); }, "HEALTH IS FULL", true},
    };
    for (auto& c : cases) {
        c.add();
        // The newest notice is at the end of the list, so back() is the one this case has just
        // added.
        GameObject* made = h.gm->Notifications.back().Get();
        ASSERT_NE(made, nullptr) << c.text;
        EXPECT_EQ(h.TextOf(made), c.text);
        auto* icon = made->GetComponent<Notification>()->IconSprite.Get();
        // Compares two yes/no answers: whether the icon is the warning sprite, and whether this
        // case expects it.
        EXPECT_EQ(icon->Sprite() == h.gm->WarningSprite.Get(), c.warningIcon) << c.text;
        h.f.Frames(1);
    }
    // Half-way into its fade-in the text is partly shown and the icon already fully.
    h.gm->AddPickupMessage("Lamp");
    h.f.Seconds(0.25f);
    Notification* n = h.gm->Notifications.back()->GetComponent<Notification>();
    float textAlpha = n->Graphic->GetComponentInChildren<engine::Text>(true)->Alpha();
    // The band is wide on purpose: it separates a running fade from one not started or already
    // finished, without fixing its exact step.
    EXPECT_GT(textAlpha, 0.2f);
    EXPECT_LT(textAlpha, 0.9f);
    EXPECT_EQ(n->IconSprite->Alpha(), 1.0f);
}

TEST(GameManagerNotices, HintRowsShowTheBoundKeyCapOrTheMouseSprite) {
    Hud h;
    // The three inputs cover the three outcomes: one bound to a keyboard key, one to a mouse
    // button and one without a binding. No frame is stepped before the checks, so the rows must be
    // complete when ShowHint returns.
    h.gm->ShowHint("Open the door", 3, {{"Use", "Open"}, {"Fire", "Push"}, {"Nothing", "Unbound"}});
    ASSERT_EQ(h.gm->PickupMessages.size(), 3u);
    EXPECT_EQ(h.gm->HintText->GetText(), "Open the door");
    auto row = [&](int i) { return h.gm->PickupMessages[i]->GetComponent<HintMessageKey>(); };
    EXPECT_EQ(row(0)->MessageText->GetText(), "Open");
    EXPECT_TRUE(row(0)->NormalKey->ActiveSelf());
    EXPECT_FALSE(row(0)->MouseKey->ActiveSelf());
    EXPECT_EQ(h.TextOf(row(0)->NormalKey.Get()), "E");

    EXPECT_EQ(row(1)->MessageText->GetText(), "Push");
    // Just one of the two key objects is shown in a row, so both flags are checked each time.
    EXPECT_FALSE(row(1)->NormalKey->ActiveSelf());
    EXPECT_TRUE(row(1)->MouseKey->ActiveSelf());
    auto* mouse = row(1)->MouseKey->GetComponent<engine::Image>();
    ASSERT_NE(mouse->Sprite(), nullptr);
    EXPECT_EQ(mouse->Sprite()->Name(), "Mouse0");
    // An input the bindings do not know shows the empty key.
    EXPECT_EQ(h.TextOf(row(2)->NormalKey.Get()), "None");
}

// The children of a key widget are addressed by position: 0 is the mouse image, 1 the key cap, 2
// the label. A new order of these children in the scene breaks the lookups here.
TEST(GameManagerPrompts, KeyWidgetsShowCapsOrMouseSpritesAndLabels) {
    Hud h;
    h.gm->ShowInteractSprite(1, "Open", KeyCode::E);
    h.gm->ShowInteractSprite(2, "Grab", KeyCode::Mouse1);
    GameObject* key1 = h.Obj("Key1");
    GameObject* key2 = h.Obj("Key2");
    EXPECT_TRUE(h.Active("Interact"));
    EXPECT_TRUE(key1->transform().GetChild(1)->gameObject().ActiveSelf());
    EXPECT_FALSE(key1->transform().GetChild(0)->gameObject().ActiveSelf());
    EXPECT_EQ(h.TextOf(&key1->transform().GetChild(1)->gameObject()), "E");
    EXPECT_EQ(h.TextOf(&key1->transform().GetChild(2)->gameObject()), "Open");
    auto* mouse = key2->transform().GetChild(0)->gameObject().GetComponent<engine::Image>();
    EXPECT_TRUE(mouse->gameObject().ActiveSelf());
    ASSERT_NE(mouse->Sprite(), nullptr);
    EXPECT_EQ(mouse->Sprite()->Name(), "Mouse1");

    h.gm->HideSprites(hideType::Interact);
    // There are widgets for rows 1 and 2 only. With any other row the Interact panel still opens,
    // but both widgets stay hidden as HideSprites left them.
    h.gm->ShowInteractSprite(3, "Ignored", KeyCode::F);
    EXPECT_TRUE(h.Active("Interact"));
    EXPECT_FALSE(key1->ActiveSelf());
    EXPECT_FALSE(key2->ActiveSelf());

    // The grab bar takes the bound keys: Pickup, Fire and Throw.
    h.gm->ShowGrabSprites();
    EXPECT_TRUE(h.Active("GrabBar"));
    auto* throwKey = h.Obj("Grab3")->transform().GetChild(0)->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(throwKey->Sprite(), nullptr);
    EXPECT_EQ(throwKey->Sprite()->Name(), "Mouse1");
}

TEST(GameManagerNotices, LightMeterTakesFractionsOrPercentsAndSmoothsTowardTheTarget) {
    Hud h;
    engine::Slider* slider = h.gm->lightSlider.Get();
    ASSERT_NE(slider, nullptr);
    auto* icon = h.Obj("LightIcon")->GetComponent<engine::Image>();
    // 75 is taken as a percentage and becomes 0.75 on the slider, while the 0.5 passed further
    // down is taken as a fraction and stays. The null icon brings back the meter's own, here the
    // one named Lamp.
    h.gm->ShowLightPercentagle(75, true, nullptr);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    EXPECT_EQ(icon->Sprite()->Name(), "Lamp");
    EXPECT_TRUE(h.Active("LightMeter"));
    h.gm->ShowLightPercentagle(0.5f, true, h.f.rt->Assets().Load<engine::Sprite>("Flashlight"));
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    EXPECT_EQ(icon->Sprite()->Name(), "Flashlight");
    h.f.Seconds(1);
    // The background is held at its own alpha while the rest fades in.
    EXPECT_FLOAT_EQ(h.Obj("LightBackground")->GetComponent<engine::Image>()->Alpha(), 0.7f);

    // Each call keeps 0.9384 of the distance left (percent or fraction alike).
    h.gm->UpdateLightPercent(100);
    // With target 100, that is 1, the slider goes from 0.5 to 1 - 0.5 * 0.9384 = 0.5308. The next
    // call with target 0 gives 0.5308 * 0.9384, about 0.4981. The step belongs to the call, not to
    // elapsed time: no frame runs between the two.
    EXPECT_NEAR(slider->Value(), 1 + (0.5f - 1) * 0.9384f, 1e-4);
    h.gm->UpdateLightPercent(0);
    float before = 1 + (0.5f - 1) * 0.9384f;
    EXPECT_NEAR(slider->Value(), before * 0.9384f, 1e-4);

    // Without a fade-in the meter fades out and is hidden.
    h.gm->ShowLightPercentagle(0.2f, false, nullptr);
    h.f.Seconds(1);
    EXPECT_FALSE(h.Active("LightMeter"));
}

TEST(GameManagerNotices, ValveSliderFillsFromItsStartToTenInFiveTimesItsTime) {
    Hud h;
    engine::Slider* valve = h.gm->ValveSlider.Get();
    h.gm->NewValveSlider(2, 1);
    EXPECT_TRUE(h.Active("Valve"));
    // From 2 to 10 in 5 s is 1.6 a second, so after 2.5 s the value is 2 + 4 = 6. The next wait
    // brings the total to 5.1 s, just past the end, where it must be exactly 10.
    h.f.Seconds(2.5f);
    EXPECT_NEAR(valve->Value(), 6, 0.1);
    h.f.Seconds(2.6f);
    EXPECT_FLOAT_EQ(valve->Value(), 10);
    // A new slide restarts from its own start; a zero time ends at once.
    h.gm->NewValveSlider(4, 1);
    h.f.Frames(2);
    // The new slide climbs 1.2 a second from 4, so two frames keep it well under 4.2. A value near
    // 10 would mean that the finished slide was still in charge.
    EXPECT_LT(valve->Value(), 4.2f);
    // No frame is stepped after this call, so the end value has to be set before it returns, even
    // though the slide from 4 was still running.
    h.gm->NewValveSlider(3, 0);
    EXPECT_FLOAT_EQ(valve->Value(), 10);
}

TEST(GameManagerNotices, SaveNoticeFadesItsGroupAlsoWhileTimeStops) {
    Hud h(true);
    h.Press(KeyCode::Escape);
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    engine::CanvasGroup* group = h.gm->SaveNotification.Get();
    h.gm->ShowSaveNotification();
    // The pause has stopped the game clock, so the group can reach full alpha only if the fade
    // runs on real time.
    h.f.Frames(20);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    h.f.Seconds(3.5f);
    EXPECT_FALSE(h.Active("SaveNotice"));
    EXPECT_EQ(group->alpha, 0);
}

// ------------------------------------------------------------------ the game's own additions

namespace {
// Counts the log entries that hold the text; an entry holding it twice counts once. It is for
// checks where one entry and two make a difference, which Contains cannot show.
int LogCount(const engine::LogCapture& log, std::string_view text) {
    int n = 0;
    for (const auto& e : log.Entries())
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}

// A play scene built in code: the game manager, a player, and whatever a test adds.
struct Play {
    // The manager is created before any of its handles are set, so what it does on creation sees
    // none of them. Code that must find its references at that moment needs the inactive host used
    // in the restored-puzzles test.
    SceneFixture f{"framework/testdata"};
    Vrex_GameManager* gm = nullptr;
    GameObject* player = nullptr;

    Play() {
        // These flags outlive the scene. Left up by an earlier test, they would make the player
        // look protected from the start.
        Constants::isPlayerInSafeZone = Constants::isPlayerInvisible = Constants::isStandingInSafeZone =
            false;
        f.rt->SetActiveScene(f.rt->CreateScene("Level"));
        player = GameObject::Create("Player");
        gm = GameObject::Create("GameManager")->AddComponent<Vrex_GameManager>();
        gm->Player.Reset(player);
        f.Frames(1);
    }
    ~Play() {
        Constants::isPlayerInSafeZone = Constants::isPlayerInvisible = Constants::isStandingInSafeZone =
            false;
    }
    // Creates a new object, unlike the function of the same name in Hud, which looks one up.
    GameObject* Obj(const char* name, bool active = true) {
        auto* go = GameObject::Create(name);
        go->SetActive(active);
        return go;
    }
    engine::Transform* Point(const char* name, engine::Vector3 at) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        return &go->transform();
    }
};
} // namespace

TEST(GameManagerAdditions, InvisibilityRestartsItsFullTimeAndKeepsAStandingPlayerSafe) {
    Play p;
    // The second spell at 3 s replaces the first, so the end is at 3 + 5 = 8 s. Adding the times
    // would give 10 s and ignoring the second call 5 s; the checks at 7.9 s and 8.1 s rule out
    // both.
    p.gm->MakePlayerInvisible(5);
    p.f.Seconds(3);
    p.gm->MakePlayerInvisible(5);
    p.f.Seconds(4.9f);
    EXPECT_TRUE(Constants::isPlayerInvisible) << "7.9 s after the first spell";
    EXPECT_TRUE(Constants::isPlayerInSafeZone);
    p.f.Seconds(0.2f);
    EXPECT_FALSE(Constants::isPlayerInvisible) << "ended 8 s after the first spell";
    EXPECT_FALSE(Constants::isPlayerInSafeZone);
    EXPECT_EQ(LogCount(p.f.log, "Invisibility Ended!"), 1) << "the stopped spell never ran its end";

    p.gm->MakePlayerInvisible(1);
    // The spell raises the safe-zone flag too, so at its end it has to ask whether the player
    // stands in a real zone. Clearing the flag blindly would expose him there.
    Constants::isStandingInSafeZone = true;
    p.f.Seconds(1.1f);
    EXPECT_FALSE(Constants::isPlayerInvisible);
    EXPECT_TRUE(Constants::isPlayerInSafeZone) << "he still stands in a safe zone";
}

TEST(GameManagerAdditions, ActEndShowsTheGameOrActPanelAndEndsTheTutorialAct) {
    const struct {
        int act;
        bool gameComplete;
        int storedAfter;
    } cases[] = {{8, true, 8}, {-1, false, 0}, {2, false, 2}};
    // Act 8 opens the game panel and keeps its number, act 2 opens the act panel and keeps its
    // number, and act -1 opens the act panel and is stored as 0 afterwards.
    for (const auto& c : cases) {
        Play p;
        p.gm->gameCompletePanal.Reset(p.Obj("GameComplete", false));
        p.gm->ActCompletePanal.Reset(p.Obj("ActComplete", false));
        p.gm->GameplayButtonsPanel.Reset(p.Obj("Buttons"));
        Constants::SetCurrentActPlaying(c.act);
        p.gm->ShowCompletePanal();
        EXPECT_EQ(p.gm->gameCompletePanal->ActiveSelf(), c.gameComplete) << c.act;
        EXPECT_EQ(p.gm->ActCompletePanal->ActiveSelf(), !c.gameComplete) << c.act;
        EXPECT_FALSE(p.gm->GameplayButtonsPanel->ActiveSelf());
        EXPECT_EQ(Constants::CurrentActPlaying(), c.storedAfter) << c.act;
    }
    // The tutorial act has no act-end cut-scene: nothing is shown and nothing breaks.
    Play p;
    // The act number is the index into this list: 0 finds the entry, and -1 has none and must be
    // turned away before the list is read.
    p.gm->act1CompleteCutScene = {Vrex_GameManager::GameObjectRef(p.Obj("Act0End", false))};
    Constants::SetCurrentActPlaying(-1);
    p.gm->Act1CompleteCutScene();
    EXPECT_FALSE(p.gm->act1CompleteCutScene[0]->ActiveSelf());
    Constants::SetCurrentActPlaying(0);
    p.gm->Act1CompleteCutScene();
    EXPECT_TRUE(p.gm->act1CompleteCutScene[0]->ActiveSelf());
}

TEST(GameManagerAdditions, StoryLinesShowHalfASecondApartForFiveSecondsEach) {
    Play p;
    p.gm->startTextCanvas.Reset(p.Obj("StoryCanvas", false));
    auto* text = p.Obj("StoryText")->AddComponent<engine::Text>();
    p.gm->startText.Reset(text);
    // Each line waits 0.5 s and then holds for 5 s, so the lines appear at 0.5, 6 and 11.5 s and
    // the canvas closes at 16.5 s. The checks fall at 0.45, 0.55, 5.95, 6.05, 16.4 and 16.6 s, on
    // both sides of those limits.
    p.gm->ShowWrittenText({"one", "two", "three"});
    p.f.Seconds(0.45f);
    EXPECT_FALSE(p.gm->startTextCanvas->ActiveSelf());
    p.f.Seconds(0.1f);
    EXPECT_TRUE(p.gm->startTextCanvas->ActiveSelf());
    EXPECT_EQ(text->GetText(), "one");
    p.f.Seconds(5.4f); // 5.95 s: the first line stays during the half second before the next
    EXPECT_EQ(text->GetText(), "one");
    p.f.Seconds(0.1f);
    EXPECT_EQ(text->GetText(), "two");
    p.f.Seconds(10.35f); // 16.4 s
    EXPECT_TRUE(p.gm->startTextCanvas->ActiveSelf());
    EXPECT_EQ(text->GetText(), "three");
    p.f.Seconds(0.2f);
    EXPECT_FALSE(p.gm->startTextCanvas->ActiveSelf()) << "over 16.5 s after the call";
}

TEST(GameManagerAdditions, TheLoopPuzzleTeleportsByTheTorchAndRemembersItsSolution) {
    Play p;
    GameObject* env0 = p.Obj("Env0");
    GameObject* env1 = p.Obj("Env1", false);
    GameObject* env2 = p.Obj("Env2", false);
    p.gm->Env = {Vrex_GameManager::GameObjectRef(env0), Vrex_GameManager::GameObjectRef(env1),
                 Vrex_GameManager::GameObjectRef(env2)};
    // The points lie at x = 10, 20, 30, 40 and 50, so the player's x alone tells which entry was
    // used: 20 is index 1 and 30 is index 2.
    for (int i = 0; i < 5; ++i)
        p.gm->change_Pos.emplace_back(p.Point("Pos", {10.0f * static_cast<float>(i + 1), 0, 0}));
    p.gm->fade_Obj.Reset(p.Obj("Fade"));

    p.gm->OnCheckLoopPuzzel();
    // The move happens after waitForFading, 1 s by default, so the wait goes just past it.
    p.f.Seconds(1.05f);
    EXPECT_TRUE(env1->ActiveSelf());
    EXPECT_FALSE(env0->ActiveSelf());
    EXPECT_EQ(p.player->transform().Position().x, 20) << "change_Pos[1]";
    EXPECT_FALSE(engine::StoredSettings::HasKey("LoopPuzzel"));

    p.gm->TorchPickedUp();
    p.gm->OnCheckLoopPuzzel();
    // Read before the delay has passed: the solution is stored by the call itself and does not
    // depend on the teleport being carried out.
    EXPECT_EQ(engine::StoredSettings::GetInt("LoopPuzzel"), 1) << "stored at once";
    p.f.Seconds(1.05f);
    EXPECT_TRUE(env0->ActiveSelf());
    EXPECT_FALSE(env1->ActiveSelf());
    EXPECT_EQ(p.player->transform().Position().x, 30) << "change_Pos[2]";

    p.gm->OnFading_For_Loop();
    p.f.Seconds(1.05f);
    EXPECT_EQ(p.player->transform().Position().x, 30) << "a solved loop no longer sends him round";
}

TEST(GameManagerAdditions, SolvedPuzzlesAreRestoredWhenTheManagerIsCreated) {
    SceneFixture f;
    // The settings have to be in place before the manager is created, since it reads them at that
    // point. The picture puzzle gets no entry and serves as the counter-example.
    engine::StoredSettings::SetInt("KeyPuzzelSolved", 1);
    engine::StoredSettings::SetInt("LoopPuzzel", 1);
    f.rt->SetActiveScene(f.rt->CreateScene("Level"));
    auto make = [](const char* name, bool on) {
        auto* go = GameObject::Create(name);
        go->SetActive(on);
        return go;
    };
    GameObject *closedDoor = make("KeyDoor", true), *openDoor = make("KeyDoorOpen", false);
    GameObject *cabinet = make("LoopCabinet", true), *idle = make("LoopIdle", false);
    GameObject *trigger = make("BasementTrigger", true), *picture = make("Picture", true);
    auto* host = GameObject::Create("GameManager");
    // The host is inactive while the component is added, so the manager does not wake yet and its
    // handles can be filled. Switching the host on then runs the restore with everything in place.
    host->SetActive(false);
    auto* gm = host->AddComponent<Vrex_GameManager>();
    gm->keyFindDoor.Reset(closedDoor);
    gm->keyOppenedDoor.Reset(openDoor);
    gm->LoopPuzzelCabnet.Reset(cabinet);
    gm->LoopPuzzelCabnetIdle.Reset(idle);
    gm->playerLightBasementTriger.Reset(trigger);
    gm->picturePuzzelCabnet.Reset(picture);
    host->SetActive(true);
    EXPECT_FALSE(closedDoor->ActiveSelf());
    EXPECT_TRUE(openDoor->ActiveSelf());
    EXPECT_FALSE(cabinet->ActiveSelf());
    EXPECT_FALSE(trigger->ActiveSelf());
    EXPECT_TRUE(idle->ActiveSelf());
    EXPECT_TRUE(picture->ActiveSelf()) << "the picture puzzle is not solved";
}

TEST(GameManagerAdditions, CupboardHidesAndLetsOutWithoutCuttingASpellShort) {
    Play p;
    auto* lamp = p.Obj("PlayerLight");
    auto* light = lamp->AddComponent<engine::Light>();
    auto* controller = p.player->AddComponent<PlayerController>();
    controller->player_Light.Reset(lamp);
    auto* cupboard = p.Obj("Cupboard");
    // The order fixes the child indexes: 0 is where the player hides, 1 where he comes out, 2 what
    // is shown while he is inside, 3 the trigger volume. The manager is given just the volume and
    // has to reach the other parts from there.
    for (const char* part : {"HidePoint", "ExitPoint", "Inside", "Volume"}) {
        auto* child = p.Obj(part);
        child->transform().SetParent(&cupboard->transform(), false);
    }
    cupboard->transform().GetChild(0)->SetPosition({5, 0, 5});
    cupboard->transform().GetChild(1)->SetPosition({5, 0, 3});
    GameObject* inside = &cupboard->transform().GetChild(2)->gameObject();
    inside->SetActive(false);
    p.gm->trrigerCubboard_Obj.Reset(&cupboard->transform().GetChild(3)->gameObject());
    p.gm->HideInCubboards_Bt.Reset(p.Obj("HideIn"));
    p.gm->HideOutCubboards_Bt.Reset(p.Obj("HideOut", false));

    p.gm->HideInCubboards_Func();
    EXPECT_EQ(p.player->transform().Position(), engine::Vector3(5, 0, 5));
    EXPECT_FLOAT_EQ(light->intensity, 0.2f);
    EXPECT_TRUE(inside->ActiveSelf());
    EXPECT_FALSE(p.gm->HideInCubboards_Bt->ActiveSelf());
    EXPECT_TRUE(p.gm->HideOutCubboards_Bt->ActiveSelf());

    // The spell is cast inside the cupboard. Stepping out would normally drop the safe-zone flag,
    // but it must stay up until the spell ends; after 5.1 s nothing protects him any more.
    p.gm->MakePlayerInvisible(5);
    p.gm->HideOutCubboards_Func();
    EXPECT_EQ(p.player->transform().Position(), engine::Vector3(5, 0, 3));
    EXPECT_FLOAT_EQ(light->intensity, 3.5f);
    EXPECT_FALSE(inside->ActiveSelf());
    EXPECT_FALSE(p.gm->HideOutCubboards_Bt->ActiveSelf());
    EXPECT_TRUE(Constants::isPlayerInSafeZone) << "the running spell still protects him";
    p.f.Seconds(5.1f);
    EXPECT_FALSE(Constants::isPlayerInSafeZone);
}

namespace {
// The game manager's object with its save handler, as every play scene has it.
struct Saving : Play {
    // Owned here; the handler's field is only pointed at these settings, so a test can still
    // change them after the setup.
    std::unique_ptr<SaveLoadScriptable> settings = std::make_unique<SaveLoadScriptable>();
    SaveGameHandler* handler = nullptr;
    Saving() {
        settings->cipherKey = "0123456789abcdef";
        handler = gm->gameObject().AddComponent<SaveGameHandler>();
        handler->SaveLoadSettings.Reset(settings.get());
        handler->dataBetweenScenes = true;
        // The manager caches its handler at creation; this one came later.
        gm->saveHandler.Reset(handler);
        // The Hud scene plays the part of the loader scene. Arriving in it shows that the change
        // went through the loader; which level comes next is read from the prefs.
        gm->m_sceneLoader = "Hud";
        f.Frames(1);
    }
    // Steps frames until the Level scene is left, with a short real sleep each time so that work
    // outside the frame loop can finish. It gives up silently after 500 rounds, so the caller must
    // check the scene itself.
    void Settle() {
        for (int i = 0; i < 500 && engine::SceneManager::GetActiveScene().Name() == "Level"; ++i) {
            usleep(1000);
            f.Frames(1);
        }
    }
};
} // namespace

// Retry does not reload the level directly. It leaves load state 1, the current scene's name and
// the handler's last save in the prefs, then opens the loader scene.
TEST(GameManagerAdditions, RetryGoesThroughTheLoaderWithTheHandOffOfThisScene) {
    Saving s;
    s.handler->lastSave = "Save3.sav";
    s.gm->Retry();
    s.Settle();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Hud") << "the loader scene";
    EXPECT_EQ(Vrex::Prefs::Prefs::Game_LoadState(), 1);
    EXPECT_EQ(Vrex::Prefs::Prefs::Game_LevelName(), "Level");
    EXPECT_EQ(Vrex::Prefs::Prefs::Game_SaveName(), "Save3.sav");
}

TEST(GameManagerAdditions, NextSceneWritesTheCarriedStateFirstAndAFailedWriteKeepsThePlayerHere) {
    {
        // The inner block ends this fixture before the second one is built, so the two managers do
        // not exist side by side.
        Saving s;
        s.gm->LoadNextScene("Attic");
        s.Settle();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Hud");
        EXPECT_TRUE(engine::Files::Exists(SaveGameHandler::NextScenePath()));
        EXPECT_EQ(Vrex::Prefs::Prefs::Game_LoadState(), 2);
        EXPECT_EQ(Vrex::Prefs::Prefs::Game_LevelName(), "Attic");
    }
    Saving s;
    // Puts known values in place of the state 2 and the Attic written by the first half. Without
    // them the last two checks could fail, or pass, because of leftovers.
    Vrex::Prefs::Prefs::Game_LoadState(0);
    Vrex::Prefs::Prefs::Game_LevelName("Level");
    s.settings->enableEncryption = true;
    s.settings->cipherKey = "short"; // no cipher takes it: the write fails
    s.gm->LoadNextScene("Attic");
    // Waits for the write to end and not for a scene change, since none should come here; Settle
    // would use up all its rounds.
    for (int i = 0; i < 300 && s.handler->IsSaving(); ++i) {
        usleep(1000);
        s.f.Frames(1);
    }
    // A few more frames give a wrongly started scene change the chance to show itself before the
    // checks.
    s.f.Frames(5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Level") << "he stays with what he carries";
    EXPECT_TRUE(s.f.log.Contains("the carried state could not be saved"));
    // The prefs may change only after the write has succeeded. Written earlier, they would point a
    // later start at a level whose carried state does not exist.
    EXPECT_EQ(Vrex::Prefs::Prefs::Game_LevelName(), "Level") << "a later start does not go to Attic";
    EXPECT_NE(Vrex::Prefs::Prefs::Game_LoadState(), 2)
        << "nor from a between-scene file that was not written";
}
