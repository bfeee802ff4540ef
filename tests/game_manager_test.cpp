// The game manager's level services in the antagonists' side room, played from the sample's
// scripted inputs: the throw, freeze and shock on the room's Glutton, the story lines, the loop
// arch with its fade and teleport, the stored puzzle flags, the cupboard, and the back stairs'
// scene change with a retry after it.
#include "antagonists/throwable_ability.h"
#include "antagonists/zombie_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"
#include "framework/constants.h"
#include "player/health_manager.h"
#include "player/player_controller.h"
#include "tests/scenario_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace engine;
using namespace engine::testing;
using State = ZombieBehaviour::npcStates;

namespace {

// What the player sees and where things stand at the end of one frame.
struct Frame {
    float time = 0;
    std::string scene;
    std::string view;
    Vector3 player{};
    float yaw = 0;
    float health = 0;
    bool invisible = false;
    State glutton = State::Patrol;
    Vector3 gluttonAt{};
    float light = 0;
    bool aimed = false;
};

struct HouseRun : ScenarioRun {
    std::vector<Frame> frames;

    GameObject* Find(const std::string& name) const { return f.rt->Find(name, true); }
    ZombieBehaviour* Glutton() const {
        GameObject* go = Find("Glutton");
        return go ? go->GetComponent<ZombieBehaviour>() : nullptr;
    }
    // Plays on; `each` looks at the scene after every frame.
    void Play(float seconds, const std::function<void(const Frame&)>& each = {}) {
        PlayFor(seconds, [&](int i) {
            Frame m;
            m.time = static_cast<float>(f.rt->unscaledTime);
            m.scene = SceneManager::GetActiveScene().Name();
            m.view = UiTextView::Render();
            m.invisible = Constants::isPlayerInvisible;
            if (auto* pc = f.rt->FindObjectOfType<PlayerController>()) {
                m.player = pc->transform().Position();
                m.yaw = pc->transform().EulerAngles().y;
                if (auto* h = pc->GetComponent<HealthManager>()) m.health = h->Health;
                if (GameObject* lamp = pc->player_Light.Get())
                    if (auto* light = lamp->GetComponentInChildren<Light>(true)) m.light = light->intensity;
            }
            if (ThrowableAbility* thrower = ThrowableAbility::instance.Get())
                m.aimed = thrower->isPointingToBrumlok;
            if (ZombieBehaviour* z = Glutton()) {
                m.glutton = z->CurrentNpcState;
                m.gluttonAt = z->transform().Position();
            }
            if (std::getenv("HOUSE_TRACE") && i % 10 == 0)
                std::printf("%6.2f %s player %6.2f %6.2f %6.2f yaw %6.1f hp %5.1f light %.1f inv %d aim %d "
                            "glutton %d at %6.2f %6.2f\n",
                            m.time, m.scene.c_str(), m.player.x, m.player.y, m.player.z, m.yaw, m.health,
                            m.light, m.invisible, m.aimed, static_cast<int>(m.glutton), m.gluttonAt.x,
                            m.gluttonAt.z);
            frames.push_back(m);
            if (each) each(frames.back());
        });
    }
    const Frame* First(const std::function<bool(const Frame&)>& pick, float from = 0) const {
        for (const Frame& m : frames)
            if (m.time >= from && pick(m)) return &m;
        return nullptr;
    }
    const Frame& At(float time) const {
        for (const Frame& m : frames)
            if (m.time >= time - 1e-4f) return m;
        return frames.back();
    }
    static bool Shown(const Frame& m, const std::string& text) {
        return m.view.find(text) != std::string::npos;
    }
};

float Flat(const Vector3& a, const Vector3& b) {
    return glm::length(Vector3(a.x - b.x, 0, a.z - b.z));
}

} // namespace

// The throw button lights while the Glutton is in the middle of the view; the press throws the
// fart bag, spends the stored charge, and the Glutton stands choking in the cloud for its six
// seconds.
TEST(SideRoomAbilities, TheThrowAtTheGluttonSpendsTheChargeAndHoldsItInTheCloud) {
    HouseRun run;
    run.Start("GAMEPLAY", "throw.txt");
    EXPECT_EQ(StoredSettings::GetInt("ThrowAbilityCount_", 1), 1);
    run.Play(34);

    const Frame* held = run.First([](const Frame& m) { return m.glutton == State::fart; });
    ASSERT_NE(held, nullptr) << "the throw never reached the Glutton";
    EXPECT_NE(run.Find("ThrownFart(Clone)"), nullptr) << "the bag flew";
    EXPECT_EQ(StoredSettings::GetInt("ThrowAbilityCount_", 1), 0) << "the charge is spent";
    const Frame* free = run.First([](const Frame& m) { return m.glutton != State::fart; }, held->time);
    ASSERT_NE(free, nullptr) << "it never came out of the cloud";
    EXPECT_NEAR(free->time - held->time, 6, 0.3) << "held for the cloud's time";
    EXPECT_LT(Flat(run.At(free->time - 0.1f).gluttonAt, held->gluttonAt), 0.3f) << "it stood in the cloud";
}

// The freeze and then the shock on the same Glutton: each holds it for ten seconds, shows its
// close-up in place of the controls for three, hides the player for five, and spends its own
// button's charge when the view comes back.
TEST(SideRoomAbilities, TheFreezeThenTheShockEachHoldTheGluttonAndSpendTheirCharge) {
    HouseRun run;
    run.Start("GAMEPLAY", "freeze_shock.txt");
    GameObject* closeUp = run.Find("FocusCamera");
    ASSERT_NE(closeUp, nullptr);
    std::vector<std::pair<float, bool>> closeUpShown;
    run.Play(60, [&](const Frame& m) { closeUpShown.emplace_back(m.time, closeUp->ActiveSelf()); });
    auto shownAt = [&](float t) {
        for (auto& [time, on] : closeUpShown)
            if (time >= t - 1e-4f) return on;
        return false;
    };

    struct Case {
        State state;
        const char* key;
        const char* label;
    };
    float after = 0;
    for (const Case& c : {Case{State::freeze, "FreezeAbilityCount_", "Freeze"},
                          Case{State::shock, "ShockAbilityCount_", "Shock"}}) {
        SCOPED_TRACE(c.label);
        const Frame* hit = run.First([&](const Frame& m) { return m.glutton == c.state; }, after);
        ASSERT_NE(hit, nullptr) << "never reached the Glutton";
        EXPECT_LT(Flat(hit->gluttonAt, hit->player), 3) << "at arm's length";
        const Frame& focus = run.At(hit->time + 1);
        EXPECT_TRUE(shownAt(hit->time + 1)) << "its close-up";
        EXPECT_FALSE(HouseRun::Shown(focus, c.label)) << "the controls are hidden during the close-up";
        EXPECT_TRUE(focus.invisible);
        EXPECT_EQ(run.At(hit->time + 2.9f).health, hit->health) << "a held Glutton does not attack";
        const Frame& back = run.At(hit->time + 3.2f);
        EXPECT_FALSE(shownAt(hit->time + 3.2f)) << "the view is back";
        EXPECT_TRUE(HouseRun::Shown(back, c.label));
        EXPECT_TRUE(run.At(hit->time + 4.8f).invisible);
        EXPECT_FALSE(run.At(hit->time + 5.2f).invisible) << "five seconds of invisibility";
        const Frame* released = run.First([&](const Frame& m) { return m.glutton != c.state; }, hit->time);
        ASSERT_NE(released, nullptr);
        EXPECT_NEAR(released->time - hit->time, 10, 0.3) << "held for ten seconds";
        after = released->time;
    }
    EXPECT_EQ(StoredSettings::GetInt("FreezeAbilityCount_", 1), 0);
    EXPECT_EQ(StoredSettings::GetInt("ShockAbilityCount_", 1), 0);
    EXPECT_EQ(StoredSettings::GetInt("LaughAbilityCount_", 1), 1) << "the laugh was not used";
}

// Along the side room's front wall: the story corner's two lines, each half a second after the
// one before has had its five seconds; the key plate and the picture frame store their puzzles
// solved; with the torch taken, the loop arch stores its puzzle, replays the fade, and a second
// later lets him out by the opening with the way-out lit. A scene made again afterwards shows
// all three puzzles solved.
TEST(SideRoomTrail, StoryLinesTheLoopArchAndThePuzzleFlagsWhenTheSceneIsMadeAgain) {
    HouseRun run;
    run.Start("GAMEPLAY", "trail.txt");
    const char* first = "Someone still sleeps in this room.";
    const char* second = "Keep to the wall and do not wake it.";
    GameObject* fade = run.Find("TrailFade");
    GameObject* wayOut = run.Find("WayOutLit");
    GameObject* dark = run.Find("LoopDark");
    ASSERT_TRUE(fade && wayOut && dark);
    struct Seen {
        float time;
        float fadeTime;
        bool wayOut, dark;
        int key, picture, loop;
    };
    std::vector<Seen> seen;
    run.Play(32, [&](const Frame& m) {
        seen.push_back({m.time, fade->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime,
                        wayOut->ActiveSelf(), dark->ActiveSelf(), StoredSettings::GetInt("KeyPuzzelSolved"),
                        StoredSettings::GetInt("PicPuzzelSolved"), StoredSettings::GetInt("LoopPuzzel")});
    });
    auto at = [&](float t) -> const Seen& {
        for (const Seen& s : seen)
            if (s.time >= t - 1e-4f) return s;
        return seen.back();
    };

    // The story lines.
    const Frame* corner = run.First([](const Frame& m) { return m.player.x > 12.2f && m.player.z < 12.4f; });
    ASSERT_NE(corner, nullptr) << "he never reached the story corner";
    const Frame* one = run.First([&](const Frame& m) { return HouseRun::Shown(m, first); });
    ASSERT_NE(one, nullptr) << "the first line never showed";
    EXPECT_NEAR(one->time - corner->time, 0.5f, 0.15f);
    const Frame* two = run.First([&](const Frame& m) { return HouseRun::Shown(m, second); });
    ASSERT_NE(two, nullptr) << "the second line never showed";
    EXPECT_NEAR(two->time - one->time, 5.5f, 0.05f);
    EXPECT_TRUE(HouseRun::Shown(run.At(two->time - 0.3f), first)) << "the first stays up until the second";
    EXPECT_TRUE(HouseRun::Shown(run.At(two->time + 4.9f), second));
    EXPECT_FALSE(HouseRun::Shown(run.At(two->time + 5.1f), second)) << "gone after its five seconds";

    // The plates and the loop arch.
    EXPECT_EQ(seen.back().key, 1);
    EXPECT_EQ(seen.back().picture, 1);
    const Seen* stored = nullptr;
    for (const Seen& s : seen)
        if (s.loop == 1) {
            stored = &s;
            break;
        }
    ASSERT_NE(stored, nullptr) << "the loop arch never stored its puzzle";
    EXPECT_LT(at(stored->time).fadeTime, 0.1f) << "the fade plays again from its start";
    EXPECT_GT(at(stored->time - 0.1f).fadeTime, 1) << "after the one of the scene's start had ended";
    EXPECT_TRUE(at(stored->time + 0.9f).dark) << "the swap waits for the fade";
    const Frame& out = run.At(stored->time + 1.1f);
    EXPECT_LT(Flat(out.player, {12, 0, 13}), 0.3f) << "let out by the opening";
    EXPECT_NEAR(std::fmod(out.yaw + 360, 360), 270, 2) << "facing the house";
    EXPECT_TRUE(at(stored->time + 1.1f).wayOut);
    EXPECT_FALSE(at(stored->time + 1.1f).dark);

    // The same scene made again: the stored puzzles come back solved.
    ASSERT_NE(run.f.rt->LoadSceneNow("GAMEPLAY"), nullptr);
    run.f.Frames(2);
    struct Pair {
        const char* unsolved;
        const char* solved;
    };
    for (const Pair& p : {Pair{"LockedDoor", "OpenedDoor"}, Pair{"LoopCabinet", "LoopCabinetIdle"},
                          Pair{"PictureCabinet", "PictureCabinetIdle"}}) {
        SCOPED_TRACE(p.solved);
        GameObject* unsolved = run.Find(p.unsolved);
        GameObject* solved = run.Find(p.solved);
        ASSERT_TRUE(unsolved && solved);
        EXPECT_FALSE(unsolved->ActiveSelf());
        EXPECT_TRUE(solved->ActiveSelf());
    }
    GameObject* light = run.Find("LoopLightTrigger");
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->ActiveSelf());
}

// The side room's cupboard: Hide puts him inside with his light turned low, Get out stands him
// before it with his light up again. Then over the nails to the back stairs: the next scene (the
// house again in the sample) loads through the loader with the health he carried, and after a
// death there Retry starts it again from what he carried in, not from a fresh start.
TEST(SideRoomCupboard, HidingTurnsHisLightDownAndARetryAfterTheStairsKeepsWhatHeCarried) {
    HouseRun run;
    run.Start("GAMEPLAY", "cupboard.txt");
    std::vector<std::pair<float, bool>> inside;
    std::string lastScene = "GAMEPLAY";
    std::vector<std::pair<float, std::string>> scenes;
    run.Play(55, [&](const Frame& m) {
        GameObject* shown = run.Find("Inside");
        inside.emplace_back(m.time, shown && shown->ActiveSelf());
        if (m.scene != lastScene) {
            scenes.emplace_back(m.time, m.scene);
            lastScene = m.scene;
        }
    });
    auto insideAt = [&](float t) {
        for (auto& [time, on] : inside)
            if (time >= t - 1e-4f) return on;
        return false;
    };

    const Frame* offer = run.First([](const Frame& m) { return HouseRun::Shown(m, "Hide"); });
    ASSERT_NE(offer, nullptr) << "the cupboard never offered to hide him";
    EXPECT_LT(Flat(offer->player, {36.5f, 0, 13}), 1.3f);
    EXPECT_FLOAT_EQ(offer->light, 3.5f);
    const Frame* hidden = run.First([](const Frame& m) { return m.light < 1; });
    ASSERT_NE(hidden, nullptr) << "he never hid";
    EXPECT_FLOAT_EQ(hidden->light, 0.2f);
    EXPECT_LT(Flat(hidden->player, {38, 0, 13}), 0.1f) << "inside the cupboard";
    EXPECT_TRUE(insideAt(hidden->time));
    EXPECT_EQ(run.At(hidden->time + 2).health, hidden->health) << "the Glutton cannot reach him inside";
    EXPECT_TRUE(HouseRun::Shown(run.At(hidden->time + 0.1f), "Get out"));
    const Frame* out = run.First([](const Frame& m) { return m.light > 3; }, hidden->time);
    ASSERT_NE(out, nullptr) << "he never came out";
    EXPECT_FLOAT_EQ(out->light, 3.5f);
    EXPECT_LT(Flat(out->player, {36, 0, 13}), 0.1f) << "before the cupboard";
    EXPECT_FALSE(insideAt(out->time));
    EXPECT_FALSE(HouseRun::Shown(run.At(out->time + 0.1f), "Get out"));

    // The nails, then the stairs: the loader, then the house again with his 75.
    ASSERT_GE(scenes.size(), 4u) << "the stairs and the retry each go through the loader";
    EXPECT_EQ(scenes[0].second, "Loading");
    EXPECT_EQ(scenes[1].second, "GAMEPLAY");
    const Frame* nails = run.First([](const Frame& m) { return m.player.z > 14.5f; }, out->time);
    ASSERT_NE(nails, nullptr);
    const float before = run.At(nails->time - 0.3f).health;
    EXPECT_LE(run.At(nails->time + 0.3f).health, before - 25) << "the nails";
    const float carried = run.At(scenes[1].first + 0.5f).health;
    EXPECT_GT(carried, 0);
    EXPECT_LT(carried, 100) << "what he carried up the stairs, not a fresh start";
    // The death there and Retry: from what he carried in.
    const Frame* dead = run.First([](const Frame& m) { return m.health <= 0; }, scenes[1].first);
    ASSERT_NE(dead, nullptr) << "he never died in the next scene";
    ASSERT_GE(scenes.size(), 4u);
    EXPECT_NE(
        run.First([&](const Frame& m) { return m.time < scenes[2].first && HouseRun::Shown(m, "GAME OVER"); },
                  dead->time),
        nullptr);
    EXPECT_EQ(scenes[2].second, "Loading");
    EXPECT_GT(scenes[2].first, dead->time);
    EXPECT_EQ(scenes[3].second, "GAMEPLAY");
    EXPECT_EQ(run.At(scenes[3].first + 0.5f).health, carried) << "the retry reloads what he carried in";
    EXPECT_EQ(StoredSettings::GetInt("LoadState"), 2);
    EXPECT_EQ(StoredSettings::GetString("LevelToLoad"), "GAMEPLAY");
}
