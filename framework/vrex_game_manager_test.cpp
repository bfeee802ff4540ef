#include "framework/vrex_game_manager.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/testing/scene_fixture.h"
#include "framework/hud_bridge.h"
#include "framework/notification.h"
#include "player/examine_manager.h"
#include "player/interact_manager.h"
#include "player/item_switcher.h"
#include "player/mouse_look.h"
#include "player/player_controller.h"
#include "player/player_functions.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::KeyCode;
using engine::testing::SceneFixture;

namespace {
class PauseListener : public engine::Behaviour, public IPauseEvent {
public:
    std::vector<bool> calls;
    void OnPauseEvent(bool paused) override { calls.push_back(paused); }
};
} // namespace

VREX_REFLECT(PauseListener) {
    t.Base<engine::Behaviour>();
}

namespace {
struct Hud {
    SceneFixture f{"framework/testdata"};
    Vrex_GameManager* gm = nullptr;

    explicit Hud(bool reallyPause = false) {
        f.rt->LoadSceneNow("Hud");
        gm = Vrex_GameManager::Instance();
        gm->reallyPause = reallyPause;
        gm->InventoryKey = KeyCode::Tab;
        f.Frames(1);
    }
    GameObject* Obj(const char* name) { return f.rt->Find(name, true); }
    bool Active(const char* name) { return Obj(name)->ActiveSelf(); }
    void Press(KeyCode key) {
        hud::PressKeyNextFrame(key);
        f.Frames(1);
    }
    template <typename T> T* Script() { return Obj("Player")->GetComponentInChildren<T>(true); }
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
    EXPECT_FALSE(h.Active("Crosshair"));
    EXPECT_FALSE(h.PlayerFree());
    EXPECT_TRUE(hud::CursorVisible());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(h.f.log.Contains("menu ui status : False"));

    h.f.Seconds(0.6f);
    h.Press(KeyCode::Escape);
    EXPECT_FALSE(h.gm->isPaused);
    EXPECT_TRUE(h.Active("MainPanel"));
    EXPECT_TRUE(h.PlayerFree());
    EXPECT_FALSE(hud::CursorVisible());
    EXPECT_TRUE(hud::CursorLocked());
}

TEST(GameManagerPause, SecondPressWithinHalfASecondOfRealTimeIsIgnoredWhileTimeStops) {
    Hud h(true);
    auto* listener = h.Obj("GameManager")->AddComponent<PauseListener>();
    (void)listener;
    // Listeners are gathered when the scene starts; this one came too late.
    h.Press(KeyCode::Escape);
    ASSERT_TRUE(h.gm->isPaused);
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

TEST(GameManagerPause, ListenersPresentAtStartHearPauseAndResume) {
    SceneFixture f{"framework/testdata"};
    f.rt->LoadSceneNow("Hud");
    auto* gm = Vrex_GameManager::Instance();
    gm->reallyPause = true;
    auto* listener = f.rt->Find("Player")->AddComponent<PauseListener>();
    f.Frames(1);
    hud::PressKeyNextFrame(KeyCode::Escape);
    f.Frames(1);
    f.Seconds(0.6f);
    hud::PressKeyNextFrame(KeyCode::Escape);
    f.Frames(1);
    EXPECT_EQ(listener->calls, (std::vector<bool>{true, false}));
}

TEST(GameManagerPause, PauseWinsOverInventoryInTheSameFrame) {
    Hud h;
    hud::PressKeyNextFrame(KeyCode::Escape);
    hud::PressKeyNextFrame(KeyCode::Tab);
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
    h.Press(KeyCode::Tab);
    EXPECT_FALSE(h.Active("InventoryView"));
    EXPECT_TRUE(h.Active("Notifications"));
    EXPECT_TRUE(h.PlayerFree());
    EXPECT_TRUE(h.Script<ExamineManager>()->Enabled());

    h.gm->UIPreventOverlap(true);
    h.Press(KeyCode::Tab);
    EXPECT_FALSE(h.Active("InventoryView"));
}

TEST(GameManagerPause, ResumingClosesAnOpenInventoryView) {
    Hud h;
    h.gm->ShowInventory(true);
    h.f.Frames(1);
    h.gm->isPaused = false;
    h.Obj("PauseMenu")->SetActive(true);
    h.gm->isPaused = true;
    h.f.Seconds(0.6f);
    h.Press(KeyCode::Escape);
    EXPECT_FALSE(h.gm->isPaused);
    EXPECT_FALSE(h.Active("InventoryView"));
}

TEST(GameManagerLock, HardLockSurvivesSoftCallsUntilReleased) {
    Hud h;
    // The examine manager's hard lock.
    h.gm->LockPlayerControls(false, false, true, 2, true, false, 1);
    EXPECT_TRUE(h.gm->playerLocked);
    struct Step {
        const char* what;
        std::function<void()> act;
    };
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
    EXPECT_FALSE(hud::CursorVisible());

    h.gm->LockPlayerControls(true, true, false, 3, false, false, 2);
    EXPECT_FALSE(h.gm->playerLocked);
    EXPECT_TRUE(h.PlayerFree());
}

TEST(GameManagerLock, MissingScriptIsReportedByName) {
    Hud h;
    h.Script<MouseLook>()->gameObject().SetActive(true);
    engine::Destroy(h.Script<MouseLook>());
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
    EXPECT_EQ(h.Script<ItemSwitcher>()->disableItemsCalls, 1);
    EXPECT_TRUE(h.f.log.Contains("Player Caught, Show Game over ad"));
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
    EXPECT_EQ(h.gm->Notifications.size(), 5u);
    h.f.Frames(4);
    ASSERT_EQ(h.gm->Notifications.size(), 3u);
    EXPECT_EQ(h.Obj("List")->transform().ChildCount(), 3);
}

TEST(GameManagerNotices, SingleMessageRefusesALiveDuplicateId) {
    Hud h;
    h.gm->AddSingleMessage("Health is full", "health", false);
    h.gm->AddSingleMessage("Health is full", "health", false);
    h.f.Frames(1);
    EXPECT_NE(h.f.rt->Find("[UIFader]Notification(Clone)", true), nullptr);
    EXPECT_EQ(h.gm->Notifications.size(), 1u);
    // Once the first is gone (3 s shown plus its fades), the id is free again.
    h.f.Seconds(5);
    EXPECT_TRUE(h.gm->Notifications.empty());
    EXPECT_EQ(h.Obj("List")->transform().ChildCount(), 0);
    EXPECT_EQ(h.f.rt->Find("[UIFader]Notification(Clone)", true), nullptr);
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
    h.f.Seconds(3.2f);
    EXPECT_TRUE(h.Active("SaveNotice"));
    h.f.Seconds(0.5f);
    EXPECT_FALSE(h.Active("SaveNotice"));
}

TEST(GameManagerPause, GreyscaleFadesWhileTimeIsStopped) {
    Hud h(true);
    h.Press(KeyCode::Escape);
    h.f.Frames(60);
    EXPECT_EQ(h.gm->Saturation(), -100);
    h.f.Seconds(0.6f);
    h.Press(KeyCode::Escape);
    h.f.Frames(60);
    EXPECT_EQ(h.gm->Saturation(), 0);
}
