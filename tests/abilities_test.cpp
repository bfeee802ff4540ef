// The antagonists' side room of the sample house, played as a player would: the ability
// buttons on its Glutton, the rewarded refill, a death and the revive, and the room's chair,
// food, bed, stun bottle, door and cupboard acting on the Glutton and the player.
#include "antagonists/ability_timer.h"
#include "antagonists/zombie_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_log.h"
#include "engine/core/scene.h"
#include "engine/services/ad_network.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"
#include "framework/constants.h"
#include "player/health_manager.h"
#include "player/player_controller.h"
#include "tests/scenario_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace engine;
using namespace engine::testing;
using State = ZombieBehaviour::npcStates;

namespace {

struct Moment {
    float time;
    std::string view;
    Vector3 player;
    float health;
    bool invisible;
    State glutton;
    Vector3 gluttonAt;
    float laughLayer = 0; // the weight of the Glutton's laugh layer in its animator
};

struct RoomRun : ScenarioRun {
    std::vector<Moment> moments;

    // From the first scene as the game starts, or straight into the play scene.
    void Start(const std::string& scene, const std::string& inputFile) {
        AudioLog::Current().Clear();
        ScenarioRun::Start(scene, inputFile);
    }
    ZombieBehaviour* Glutton() const {
        GameObject* go = f.rt->Find("Glutton", true);
        return go ? go->GetComponent<ZombieBehaviour>() : nullptr;
    }
    void Play(float seconds) {
        PlayFor(seconds, [this](int i) {
            Moment m{static_cast<float>(f.rt->unscaledTime), UiTextView::Render(), {}, 0,
                     Constants::isPlayerInvisible,           State::Patrol,        {}};
            if (PlayerController* pc = Player()) {
                m.player = pc->transform().Position();
                if (auto* h = pc->GetComponent<HealthManager>()) m.health = h->Health;
            }
            if (ZombieBehaviour* z = Glutton()) {
                m.glutton = z->CurrentNpcState;
                m.gluttonAt = z->transform().Position();
                if (engine::Animator* a = z->_Animator.Get(); a && a->LayerCount() > 2)
                    m.laughLayer = a->GetLayerWeight(2);
            }
            if (std::getenv("ROOM_TRACE") && i % 25 == 0)
                std::printf("%6.2f player %6.2f %6.2f hp %5.1f inv %d glutton %d at %6.2f %6.2f\n", m.time,
                            m.player.x, m.player.z, m.health, m.invisible, static_cast<int>(m.glutton),
                            m.gluttonAt.x, m.gluttonAt.z);
            moments.push_back(std::move(m));
        });
    }
    const Moment* First(const std::function<bool(const Moment&)>& pick, float from = 0) const {
        for (const Moment& m : moments)
            if (m.time >= from && pick(m)) return &m;
        return nullptr;
    }
    const Moment& At(float time) const {
        for (const Moment& m : moments)
            if (m.time >= time - 1e-4f) return m;
        return moments.back();
    }
    bool Shown(const Moment& m, const std::string& text) const {
        return m.view.find(text) != std::string::npos;
    }
};

float Flat(const Vector3& a, const Vector3& b) {
    return glm::length(Vector3(a.x - b.x, 0, a.z - b.z));
}

} // namespace

// The sample's own script goes on into the side room: the laugh on the Glutton and a revive.
TEST(AbilitiesRoom, TheDefaultRunLaughsAtTheGluttonThenDiesAndIsRevivedByAWatchedAd) {
    RoomRun run;
    run.Start("First", "default.txt");
    run.Play(64);
    ASSERT_EQ(SceneManager::GetActiveScene().Name(), "GAMEPLAY");

    // The laugh button, once the Glutton has come up to him: it laughs, its close-up shows
    // instead of the controls, and he is invisible.
    const Moment* laugh = run.First([](const Moment& m) { return m.glutton == State::laugh; });
    ASSERT_NE(laugh, nullptr) << "the laugh never reached the Glutton";
    EXPECT_GT(laugh->time, 42.6f);
    EXPECT_LT(laugh->time, 44.2f);
    EXPECT_LT(Flat(laugh->gluttonAt, laugh->player), 3) << "at arm's length";
    const Moment& focus = run.At(laugh->time + 1);
    EXPECT_TRUE(focus.invisible);
    EXPECT_FALSE(run.Shown(focus, "Laugh")) << "the controls are hidden during the close-up";
    EXPECT_EQ(focus.health, run.At(laugh->time).health) << "a laughing Glutton does not attack";
    EXPECT_EQ(focus.laughLayer, 1) << "its laugh plays over its walk";
    EXPECT_FALSE(run.f.log.Contains("no layer")) << "the laugh found its animator layer";
    // Three seconds on the view is back, and the spent charge shows on the button.
    const Moment& after = run.At(laugh->time + 3.5f);
    EXPECT_TRUE(run.Shown(after, "Laugh"));
    EXPECT_TRUE(run.Shown(after, "recharging"));
    EXPECT_EQ(after.laughLayer, 0) << "and stops with the close-up";
    EXPECT_FALSE(run.At(laugh->time + 5.5f).invisible) << "five seconds of invisibility";

    // The broken mirror kills him: the dead panel with its Revive button.
    const Moment* dead = run.First([](const Moment& m) { return m.health <= 0; }, laugh->time);
    ASSERT_NE(dead, nullptr) << "he never died";
    EXPECT_TRUE(run.Shown(run.At(dead->time + 0.5f), "GAME OVER"));
    // The watched ad revives him: full health, the panels gone, the play buttons back, and the
    // Glutton leaves him alone while the spell lasts.
    const Moment* revived = run.First([](const Moment& m) { return m.health >= 100; }, dead->time);
    ASSERT_NE(revived, nullptr) << "never revived";
    EXPECT_TRUE(run.f.log.Contains("[popup] complete: Revived!"));
    const Moment& up = run.At(revived->time + 0.5f);
    EXPECT_FALSE(run.Shown(up, "GAME OVER"));
    EXPECT_FALSE(run.Shown(up, "CAUGHT!"));
    EXPECT_TRUE(run.Shown(up, "Use"));
    EXPECT_EQ(run.At(revived->time + 9.5f).health, 100) << "ignored for ten seconds";
    // And he can walk again.
    EXPECT_GT(Flat(run.moments.back().player, up.player), 2) << "the revived player walks away";
}

// An empty laugh button offers the rewarded refill; the ad watched to the end refills it at
// once, and the ad closed early gives nothing.
TEST(AbilitiesRoom, TheRewardedRefillIsGivenForAWatchedAdOnly) {
    for (const char* viewer : {"watch", "close"}) {
        SCOPED_TRACE(viewer);
        RoomRun run;
        ads::AdNetwork::Get().ApplyOverrides({std::string("rewarded.viewer=") + viewer});
        run.Start("First", "abilities.txt");
        run.Play(62);
        bool watched = std::string(viewer) == "watch";
        EXPECT_NE(run.First([](const Moment& m) { return m.glutton == State::laugh; }), nullptr);
        const Moment* offer = run.First([&](const Moment& m) { return run.Shown(m, "No laugh left"); });
        ASSERT_NE(offer, nullptr) << "the empty button offers the refill";
        EXPECT_EQ(StoredSettings::GetInt("LaughAbilityCount_"), watched ? 1 : 0);
        EXPECT_EQ(run.f.log.Contains("[popup] complete: Laugh Ability Count!"), watched);
        const Moment& end = run.moments.back();
        EXPECT_EQ(run.Shown(end, "recharging"), !watched);
    }
}

// The room on its own: the Glutton walks its route through the chair, the food, the bed and
// the stun bottle, and opens the door by the way.
TEST(AbilitiesRoom, TheGluttonSitsEatsSleepsIsStunnedAndOpensTheDoor) {
    RoomRun run;
    run.Start("GAMEPLAY", "");
    run.Play(90);
    auto seen = [&](State s) { return run.First([s](const Moment& m) { return m.glutton == s; }); };
    const Moment* sat = seen(State::sit);
    ASSERT_NE(sat, nullptr) << "never sat";
    EXPECT_LT(Flat(run.At(sat->time + 0.1f).gluttonAt, {14, 0, 13.3f}), 0.5f) << "on the chair's seat";
    EXPECT_NE(seen(State::eat), nullptr) << "never ate";
    EXPECT_EQ(run.f.rt->Find("Food", true), nullptr) << "the food is eaten";
    EXPECT_NE(seen(State::sleep), nullptr) << "never slept";
    EXPECT_NE(seen(State::stun), nullptr) << "never stunned";
    GameObject* bottle = run.f.rt->Find("StunBottle", true);
    ASSERT_NE(bottle, nullptr);
    EXPECT_FALSE(bottle->ActiveSelf()) << "the bottle is used up";
    EXPECT_GE(AudioLog::Current().Count(AudioEvent::Start, "door_open"), 1) << "the door opened for it";
}

// A level that raised its route flag sends the Glutton along its night route from the start.
TEST(AbilitiesRoom, TheStoredRouteFlagGivesTheGluttonItsNightRoute) {
    RoomRun run;
    StoredSettings::SetInt("ChangeWayPoint", 1);
    run.Start("GAMEPLAY", "");
    run.Play(20);
    float east = 0;
    for (const Moment& m : run.moments) {
        EXPECT_GT(m.gluttonAt.z, 15.5f) << "it keeps to the far wall at " << m.time;
        east = std::max(east, m.gluttonAt.x);
    }
    EXPECT_GT(east, 31) << "it walks along it toward the east end";
}
