/*
 * Runs the revive offer through its full count, its two buttons and a successful revive. Offer
 * wires a player, a game manager and the panels, then opens the offer through HealthManager, so a
 * test starts with the count showing 9. Each case builds a fresh Offer and advances game time with
 * Seconds.
 */
#include "engine/testing/scene_fixture.h"
#include "engine/ui/text.h"
#include "flow/revive_act_player.h"
#include "framework/vrex_game_manager.h"
#include "player/health_manager.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::testing::SceneFixture;

namespace {
struct Offer {
    SceneFixture f;
    Vrex_GameManager* gm = nullptr;
    ReviveActPlayer* revive = nullptr;
    GameObject* panel = nullptr;
    GameObject* dead = nullptr;
    GameObject* buttons = nullptr;
    engine::Text* count = nullptr;
    Offer() {
        GameObject* player = GameObject::Create("Player");
        // Health starts at 0, so the 100 expected after a revive can only come from the revive.
        player->AddComponent<HealthManager>()->Health = 0;
        GameObject* gmObject = GameObject::Create("GameManager");
        // Kept inactive until its player and panels are set, so it wakes with them in place.
        gmObject->SetActive(false);
        gm = gmObject->AddComponent<Vrex_GameManager>();
        gm->Player.Reset(player);
        dead = GameObject::Create("Dead");
        dead->SetActive(false);
        buttons = GameObject::Create("Buttons");
        gm->PlayerDeadPanel.Reset(dead);
        gm->GameplayButtonsPanel.Reset(buttons);
        panel = GameObject::Create("Revive");
        panel->SetActive(false);
        revive = panel->AddComponent<ReviveActPlayer>();
        count = GameObject::Create("Count")->AddComponent<engine::Text>();
        revive->CountDown.Reset(count);
        gm->RevivePanel.Reset(panel);
        gmObject->SetActive(true);
        f.Frames(1);
        player->GetComponent<HealthManager>()->CheckReviveGameplay();
    }
};
} // namespace

// Nine first, one a second down to nought, and a second after nought the dead panel.
TEST(ReviveActPlayer, CountsDownInGameSecondsThenTheDeadPanel) {
    Offer o;
    EXPECT_TRUE(o.panel->ActiveSelf());
    EXPECT_EQ(o.count->GetText(), "9");
    // Nine steps show 8 down to 0 with the dead panel still hidden; the tenth second ends the loop
    // and opens it.
    for (int shown = 8; shown >= 0; --shown) {
        o.f.Seconds(1.0f);
        EXPECT_EQ(o.count->GetText(), std::to_string(shown));
        EXPECT_FALSE(o.dead->ActiveSelf());
    }
    o.f.Seconds(1.0f);
    EXPECT_TRUE(o.dead->ActiveSelf());
    EXPECT_FALSE(o.buttons->ActiveSelf());
    EXPECT_FALSE(o.panel->ActiveSelf());
}

// The watch button with no ad manager (a play scene started on its own) does nothing, and the
// count goes on; giving up opens the dead panel at once; a revive ends the offer.
TEST(ReviveActPlayer, WatchGiveUpAndRevive) {
    {
        Offer o;
        o.revive->ShowAd();
        o.f.Seconds(3.0f);
        EXPECT_EQ(o.count->GetText(), "6");
        o.revive->SkipAd();
        EXPECT_TRUE(o.dead->ActiveSelf());
        EXPECT_FALSE(o.panel->ActiveSelf());
        // Hiding ended the old routine; OnEnable starts a new one, which sets 9 before its first
        // wait, so no frame is needed.
        o.panel->SetActive(true);
        EXPECT_EQ(o.count->GetText(), "9") << "opened again, a fresh count";
    }
    {
        Offer o;
        o.f.Seconds(2.0f);
        o.gm->OnReviveActPlayerSuccessful();
        EXPECT_FALSE(o.panel->ActiveSelf());
        EXPECT_TRUE(o.buttons->ActiveSelf());
        EXPECT_EQ(o.gm->Player.Get()->GetComponent<HealthManager>()->Health, 100);
        // Two seconds have passed, so eight more would open the dead panel; waiting nine shows
        // that no count is still running.
        o.f.Seconds(9.0f);
        EXPECT_FALSE(o.dead->ActiveSelf()) << "the count ended with the panel";
    }
}
