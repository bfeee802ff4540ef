// The antagonists' wing of the sample house, played from data/demo/input/antagonists.txt as a
// player would: the dog's bite is a noise that draws the Brumlok, which sees, chases and
// catches him; the alarm pad draws the Hagwen from its room; the closet holds them all off.
#include "antagonists/zombie_behaviour.h"
#include "engine/audio/audio_log.h"
#include "engine/testing/scene_fixture.h"
#include "framework/constants.h"
#include "player/health_manager.h"
#include "player/player_controller.h"
#include "tests/scenario_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

using namespace engine;
using namespace engine::testing;

namespace {

struct Npc {
    Vector3 position;
    bool chased, attracted;
    ZombieBehaviour::npcStates state;
    Vector3 forward;
    Vector3 hips; // where its body's hips are, relative to its root
};

struct Moment {
    float time;
    Vector3 player;
    float health;
    bool safe, alarm;
    std::map<std::string, Npc> npcs;
};

Vector3 Hips(const ZombieBehaviour& z) {
    const Transform* hips = z.transform().Find("Hips");
    return hips ? hips->Position() : z.transform().Position();
}

struct WingRun : ScenarioRun {
    std::vector<Moment> moments;
    std::map<std::string, ZombieBehaviour*> npcs;

    void Load(const char* input) {
        AudioLog::Current().Clear();
        StartWithPlayer("GAMEPLAY", input ? input : "");
        if (::testing::Test::HasFatalFailure()) return;
        // The side room's Glutton keeps behind its own wall and is not part of this walk.
        for (ZombieBehaviour* z : f.rt->FindObjectsOfType<ZombieBehaviour>())
            if (z->gameObject().Name() != "Glutton") npcs[z->gameObject().Name()] = z;
        ASSERT_EQ(npcs.size(), 3u);
    }
    void Play(float seconds) {
        PlayFor(seconds, [this](int i) {
            Moment m{static_cast<float>(f.rt->unscaledTime),
                     pc->transform().Position(),
                     pc->GetComponent<HealthManager>()->Health,
                     Constants::isPlayerInSafeZone,
                     Constants::isAlarmOn,
                     {}};
            for (auto& [name, z] : npcs)
                m.npcs[name] = {z->transform().Position(),
                                z->playerChased,
                                z->isAttracted,
                                z->CurrentNpcState,
                                z->transform().Forward(),
                                Hips(*z) - z->transform().Position()};
            moments.push_back(m);
            if (std::getenv("WING_TRACE") && i % 10 == 0) {
                std::printf("%6.2f player %6.2f %6.2f hp %5.1f safe %d alarm %d", m.time, m.player.x,
                            m.player.z, m.health, m.safe, m.alarm);
                for (auto& [name, n] : m.npcs)
                    std::printf(" | %s %6.2f %6.2f c%d a%d s%d", name.c_str(), n.position.x, n.position.z,
                                n.chased, n.attracted, static_cast<int>(n.state));
                std::printf("\n");
            }
        });
    }
    const Moment& At(float time) const {
        for (const Moment& m : moments)
            if (m.time >= time - 1e-4f) return m;
        return moments.back();
    }
    // The first moment from `from` on at which `pick` holds, or null.
    template <typename Pick> const Moment* First(Pick pick, float from = 0) const {
        for (const Moment& x : moments)
            if (x.time >= from && pick(x)) return &x;
        return nullptr;
    }
};

// How many log lines of the run hold `text`.
int LogLines(const WingRun& run, const std::string& text) {
    int n = 0;
    for (const LogEntry& e : run.f.log.Entries())
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}

float Flat(const Vector3& a, const Vector3& b) {
    return glm::length(Vector3(a.x - b.x, 0, a.z - b.z));
}

// When `clip` first started on `source`, or a negative time when it never did.
double FirstSound(const std::string& prefix, const std::string& source = {}) {
    for (const AudioLogEntry& e : AudioLog::Current().Entries())
        if (e.event == AudioEvent::Start && e.clip.rfind(prefix, 0) == 0 &&
            (source.empty() || e.source == source))
            return e.time;
    return -1;
}

// Attack sounds play where the antagonist stands, on a one-shot source of their own.
int Sounds(const std::string& prefix, double from, double to) {
    int n = 0;
    for (const AudioLogEntry& e : AudioLog::Current().Entries())
        if (e.event == AudioEvent::Start && e.clip.rfind(prefix, 0) == 0 && e.time >= from && e.time < to)
            ++n;
    return n;
}

} // namespace

// The whole script, each step as the player meets it.
TEST(AntagonistWing, TheDogsBiteDrawsTheBrumlokTheAlarmTheHagwenAndTheClosetHoldsThemOff) {
    WingRun run;
    run.Load("antagonists.txt");
    run.Play(30);
    const std::vector<Moment>& m = run.moments;
    auto first = [&](auto pick) { return run.First(pick); };

    // In the house nothing stirs: the wing's wall hides the player, and he is out of hearing.
    for (const Moment& x : m) {
        if (x.time > 2.5f) break;
        for (const auto& [name, n] : x.npcs)
            EXPECT_FALSE(n.chased || n.attracted) << name << " at " << x.time;
    }

    // Through the side door the dog runs at him and bites: a bark and no harm.
    double bark = FirstSound("DogBark");
    ASSERT_GT(bark, 2.6) << "the dog never bit";
    EXPECT_TRUE(run.At(static_cast<float>(bark)).npcs.at("Dog").chased);
    EXPECT_FLOAT_EQ(run.At(static_cast<float>(bark) + 0.5f).health, 100) << "the dog's bite hurts no one";

    // The bite is a noise: the Brumlok behind the partition, which cannot see him, comes to look.
    const Moment* drawn = first([](const Moment& x) { return x.npcs.at("Brumlok").attracted; });
    ASSERT_NE(drawn, nullptr) << "the Brumlok never heard the bite";
    EXPECT_GE(drawn->time, bark);
    EXPECT_LT(drawn->time, bark + 0.5) << "drawn by the bite, not by something later";
    EXPECT_FALSE(drawn->npcs.at("Brumlok").chased) << "heard, not seen";
    EXPECT_FALSE(run.At(drawn->time).npcs.at("Hagwen").attracted) << "the Hagwen does not react to noises";

    // It comes round the partition, sees him, chases and catches him: attack sounds and lost health.
    const Moment* seen = first([](const Moment& x) { return x.npcs.at("Brumlok").chased; });
    ASSERT_NE(seen, nullptr) << "the Brumlok never found him";
    EXPECT_GT(seen->time, drawn->time);
    EXPECT_LT(Flat(seen->npcs.at("Brumlok").position, seen->player),
              Flat(drawn->npcs.at("Brumlok").position, drawn->player))
        << "it came toward the noise";
    EXPECT_GT(FirstSound("AntagonistAlert", "Brumlok"), 0) << "its alert sound on sighting";
    const Moment& caught = run.At(12);
    EXPECT_LT(caught.health, 100) << "caught before he walks on";
    EXPECT_LT(Flat(caught.npcs.at("Brumlok").position, caught.player), 1.8f);
    EXPECT_GE(Sounds("BrumlokAttack", seen->time, 12), 1);
    EXPECT_EQ(std::fmod(100 - caught.health, 5.0f), 0) << "hits of the Brumlok's damage";

    // On the alarm pad the alarm rings and the Hagwen, in its own room, comes for him.
    const Moment* ringing = first([](const Moment& x) { return x.alarm; });
    ASSERT_NE(ringing, nullptr) << "the alarm never rang";
    EXPECT_GT(FirstSound("Alarm", "AlarmPad"), 0);
    EXPECT_FALSE(run.At(ringing->time - 0.1f).npcs.at("Hagwen").chased);
    const Moment& alarmed = run.At(ringing->time + 0.1f);
    EXPECT_TRUE(alarmed.npcs.at("Hagwen").chased) << "the alarm tells the Hagwen where he is";
    EXPECT_GT(Flat(alarmed.npcs.at("Hagwen").position, alarmed.player), 10);
    const Moment& reached = run.At(20.9f);
    EXPECT_TRUE(reached.alarm);
    EXPECT_LT(Flat(reached.npcs.at("Hagwen").position, reached.player), 2.5f) << "it came all the way";
    EXPECT_GE(Sounds("HagwenAttack", ringing->time, 21), 1);

    // In the closet they stand round him and do nothing: not one more hit to the end.
    const Moment* hidden = first([](const Moment& x) { return x.safe; });
    ASSERT_NE(hidden, nullptr) << "the closet never took him";
    EXPECT_FALSE(run.At(hidden->time + 1).alarm) << "off the pad, the alarm stops";
    float kept = run.At(hidden->time + 0.5f).health;
    EXPECT_GT(kept, 0) << "alive: the health he had when he got in";
    for (const Moment& x : m) {
        if (x.time < hidden->time + 0.5f) continue;
        EXPECT_EQ(x.health, kept) << "hurt in the safe zone at " << x.time;
        for (const auto& [name, n] : x.npcs)
            EXPECT_FALSE(n.chased) << name << " chases into the safe zone at " << x.time;
    }
    const Moment& end = m.back();
    EXPECT_LT(Flat(end.npcs.at("Brumlok").position, end.player), 5) << "they followed him to its door";
    EXPECT_EQ(Sounds("BrumlokAttack", hidden->time + 0.5, 100) +
                  Sounds("HagwenAttack", hidden->time + 0.5, 100),
              0);
}

// The routes, the Hagwen's chair, and a hiding place that is no safe zone: the wardrobe's walls
// hide him, so the Hagwen the alarm sent loses him instead of dropping him, and searches where
// it lost him.
TEST(AntagonistWing, RoutesTurnAtTheirEndsTheHagwenSitsAndALostPlayerIsSearchedForWhereTheAlarmShowedHim) {
    WingRun run;
    run.Load("antagonists_hide.txt");
    run.Play(40);
    const std::vector<Moment>& m = run.moments;
    auto first = [&](float from, auto pick) { return run.First(pick, from); };

    // Before anyone sees him, the Brumlok walks its route out to the far point and back,
    // facing the way it walks; the Hagwen keeps to the line between its two points.
    float farthest = 0, farTime = 0;
    for (const Moment& x : m) {
        if (x.time > 6) break;
        const Npc& b = x.npcs.at("Brumlok");
        EXPECT_NEAR(b.position.z, 4, 0.1f) << x.time;
        EXPECT_GE(b.position.x, 16.9f) << x.time;
        EXPECT_LE(b.position.x, 23.1f) << x.time;
        if (b.position.x > farthest) farthest = b.position.x, farTime = x.time;
    }
    EXPECT_GT(farthest, 21.5f) << "it got near the far point";
    EXPECT_GT(run.At(farTime - 1).npcs.at("Brumlok").forward.x, 0.9f) << "walking out, facing out";
    EXPECT_LT(run.At(farTime + 1.5f).npcs.at("Brumlok").forward.x, -0.9f) << "turned at the point";
    EXPECT_LT(run.At(farTime + 1.5f).npcs.at("Brumlok").position.x, farthest - 1.2f) << "and walks back";
    bool nearOne = false, nearTwo = false;
    for (const Moment& x : m) {
        if (x.time > 9) break;
        Vector3 h = x.npcs.at("Hagwen").position;
        Vector3 a{34, 0, 2}, b{37, 0, 7};
        Vector3 ab = b - a;
        float t = glm::clamp(glm::dot(h - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        EXPECT_LT(Flat(h, a + t * ab), 0.4f) << "off its route at " << x.time;
        nearOne |= Flat(h, a) < 1.3f;
        nearTwo |= Flat(h, b) < 1.3f;
    }
    EXPECT_TRUE(nearOne && nearTwo) << "it walked to both ends";

    // At the far end of its route the Hagwen takes up its chair: it sits there, on the seat.
    const Moment* sat = first(
        0, [](const Moment& x) { return x.npcs.at("Hagwen").state == ZombieBehaviour::npcStates::sit; });
    ASSERT_NE(sat, nullptr) << "the Hagwen never sat down";
    EXPECT_LT(sat->time, 6);
    Vector3 seat{36.4f, 0, 6};

    // Over the pad the alarm rings and the Hagwen, in its room, comes for him.
    const Moment* ringing = first(0, [](const Moment& x) { return x.alarm; });
    ASSERT_NE(ringing, nullptr);
    for (const Moment& x : m) {
        if (x.time < sat->time + 0.1f || x.time >= ringing->time) continue;
        EXPECT_EQ(x.npcs.at("Hagwen").state, ZombieBehaviour::npcStates::sit) << x.time;
        EXPECT_LT(Flat(x.npcs.at("Hagwen").position, seat), 0.2f) << "on the seat at " << x.time;
    }
    // Sitting does not hide him from it: the alarm's chase gets it up at once.
    EXPECT_NE(run.At(ringing->time + 0.1f).npcs.at("Hagwen").state, ZombieBehaviour::npcStates::sit);
    EXPECT_GT(Flat(run.At(ringing->time + 1).npcs.at("Hagwen").position, seat), 1) << "up and away";
    EXPECT_TRUE(run.At(ringing->time + 0.1f).npcs.at("Hagwen").chased);
    EXPECT_GT(Flat(ringing->npcs.at("Hagwen").position, ringing->player), 8) << "from its room";
    const Moment* quiet = first(ringing->time, [](const Moment& x) { return !x.alarm; });
    ASSERT_NE(quiet, nullptr);
    Vector3 shown = run.At(quiet->time - 0.05f).player; // where the alarm showed him last

    // In the wardrobe: no safe zone, only walls. The Hagwen runs on to that place.
    const Moment* hidden = first(quiet->time, [](const Moment& x) { return x.player.z > -3.3f; });
    ASSERT_NE(hidden, nullptr) << "he never got into the wardrobe";
    EXPECT_FALSE(hidden->safe) << "a hiding place is no safe zone";
    EXPECT_TRUE(run.At(hidden->time + 1).npcs.at("Hagwen").chased) << "still running to where he was";
    const Moment* lost = first(hidden->time, [](const Moment& x) { return !x.npcs.at("Hagwen").chased; });
    ASSERT_NE(lost, nullptr) << "the Hagwen never got there";
    EXPECT_LT(Flat(lost->npcs.at("Hagwen").position, shown), 1.5f) << "it ran to where the alarm showed him";
    EXPECT_GE(LogLines(run, "Setting Destination to Patrol Point"), 1);

    // It searches: looks about a second where it lost him, walks back to a point of its route,
    // looks there for six seconds, then walks its route again.
    Vector3 there = run.At(lost->time + 0.1f).npcs.at("Hagwen").position;
    EXPECT_LT(Flat(run.At(lost->time + 0.8f).npcs.at("Hagwen").position, there), 0.15f);
    EXPECT_GT(Flat(run.At(lost->time + 3).npcs.at("Hagwen").position, there), 1) << "then walks off";
    const Moment* back = first(lost->time + 2, [](const Moment& x) {
        Vector3 h = x.npcs.at("Hagwen").position;
        return Flat(h, {34, 0, 2}) < 1.2f || Flat(h, {37, 0, 7}) < 1.2f;
    });
    ASSERT_NE(back, nullptr) << "it never got back to its route";
    Vector3 post = run.At(back->time + 1).npcs.at("Hagwen").position;
    EXPECT_LT(Flat(run.At(back->time + 5.5f).npcs.at("Hagwen").position, post), 0.15f) << "looking about";
    EXPECT_GT(Flat(m.back().npcs.at("Hagwen").position, post), 0.5f) << "and on along its route";

    // None of them finds him in there: no chase, no hit, no attack sound, and he keeps his health.
    float kept = run.At(hidden->time + 0.3f).health;
    for (const Moment& x : m) {
        if (x.time < lost->time) continue;
        EXPECT_EQ(x.health, kept) << x.time;
        for (const auto& [name, n] : x.npcs)
            EXPECT_FALSE(n.chased) << name << " found him in the wardrobe at " << x.time;
    }
    EXPECT_EQ(Sounds("HagwenAttack", hidden->time, 100) + Sounds("BrumlokAttack", hidden->time + 0.5, 100),
              0);
    // The dog stood over him, braked, when he vanished: it steps up to the spot, finds nothing
    // and trots back to its route rather than standing there barking at the wardrobe.
    EXPECT_NEAR(m.back().npcs.at("Dog").position.z, -8, 0.2f);
    EXPECT_EQ(Sounds("DogBark", hidden->time + 1, 100), 0);
}

// The trap in the Brumlok's room: whatever runs after him over it is snapped, whole, into the
// cage in the corner and stays there.
TEST(AntagonistWing, WhatChasesHimOverTheTrapIsSnappedIntoTheCage) {
    WingRun run;
    run.Load("antagonists_trap.txt");
    run.Play(20);
    const std::vector<Moment>& m = run.moments;
    auto inCage = [](const Vector3& p) { return p.x > 27.4f && p.x < 30 && p.z > -1.8f && p.z < 0.9f; };

    for (const char* name : {"Brumlok", "Dog"}) {
        SCOPED_TRACE(name);
        const Moment* snapped = nullptr;
        for (const Moment& x : m)
            if (inCage(x.npcs.at(name).position)) {
                snapped = &x;
                break;
            }
        ASSERT_NE(snapped, nullptr) << "never got into the cage";
        const Npc& before = run.At(snapped->time - 0.05f).npcs.at(name);
        EXPECT_TRUE(before.chased) << "it was running after him";
        EXPECT_GT(before.position.x, 23.5f) << "over the trap";
        EXPECT_LT(before.position.x, 27) << "over the trap";
        EXPECT_GT(Flat(before.position, snapped->npcs.at(name).position), 1.5f) << "snapped, not walked";
        for (const Moment& x : m) {
            if (x.time < snapped->time) continue;
            const Npc& n = x.npcs.at(name);
            EXPECT_TRUE(inCage(n.position)) << "out of the cage at " << x.time;
            EXPECT_NEAR(n.hips.y, 1, 0.05f) << "its hips left behind at " << x.time;
            EXPECT_LT(Flat(n.hips, {}), 0.05f) << "its hips left behind at " << x.time;
        }
    }
    EXPECT_FALSE(m.back().npcs.at("Brumlok").chased);
    for (const Moment& x : m)
        EXPECT_EQ(x.health, 100) << "caught before either reached him, at " << x.time;
    EXPECT_EQ(Sounds("BrumlokAttack", 0, 100), 0);
}

// The safe road through the Brumlok's room: it leaves him be there while it has not chased him
// since its anger was last reset; a chase makes the road useless against it until it walks
// over the anger reset on its route, and then the road takes him in again.
TEST(AntagonistWing, TheRoadKeepsTheBrumlokOffUntilItChasesAndAgainOnceItsAngerIsReset) {
    WingRun run;
    run.Load("antagonists_road.txt");
    run.Play(42);
    const std::vector<Moment>& m = run.moments;
    auto first = [&](float from, auto pick) { return run.First(pick, from); };
    auto brumlok = [](const Moment& x) -> const Npc& { return x.npcs.at("Brumlok"); };
    // Whether the Brumlok leaves him be from `from` to `to`, walking by within `near` metres.
    auto leftBe = [&](float from, float to, float near) {
        float closest = 100;
        for (const Moment& x : m) {
            if (x.time < from || x.time > to) continue;
            EXPECT_FALSE(brumlok(x).chased) << "chased on the road at " << x.time;
            EXPECT_EQ(x.health, run.At(from).health) << "hurt on the road at " << x.time;
            closest = std::min(closest, Flat(brumlok(x).position, x.player));
        }
        EXPECT_LT(closest, near) << "it walked by him";
    };

    const Moment* onRoad = first(0, [](const Moment& x) { return x.player.x > 11.6f; });
    ASSERT_NE(onRoad, nullptr) << "he never came through the back door";
    const Moment* off = first(onRoad->time, [](const Moment& x) { return x.player.z < 5.6f; });
    ASSERT_NE(off, nullptr);
    {
        SCOPED_TRACE("on the road, never chased before");
        leftBe(onRoad->time, off->time - 0.1f, 4);
        EXPECT_EQ(run.At(off->time).health, 100);
        EXPECT_EQ(Sounds("AntagonistAlert", 0, off->time - 0.1), 0) << "it never even looked up";
    }

    // One step off the road: it sees him, runs at him and hits him.
    const Moment* chased = first(off->time - 0.3f, [&](const Moment& x) { return brumlok(x).chased; });
    ASSERT_NE(chased, nullptr);
    EXPECT_LT(chased->time, off->time + 0.5f);
    EXPECT_GT(FirstSound("AntagonistAlert", "Brumlok"), off->time - 0.3);
    const Moment* back = first(off->time + 0.5f, [](const Moment& x) { return x.player.z > 6.4f; });
    ASSERT_NE(back, nullptr);
    EXPECT_LT(back->health, 100);

    // Back on the road it goes on chasing and hitting him: it has chased since its last reset.
    const Moment* hidden = first(back->time, [](const Moment& x) { return x.player.z > 9; });
    ASSERT_NE(hidden, nullptr) << "he never got into the cupboard";
    for (const Moment& x : m)
        if (x.time > back->time && x.time < hidden->time) {
            EXPECT_TRUE(brumlok(x).chased) << x.time;
        }
    EXPECT_LT(hidden->health, back->health) << "hit on the road";
    EXPECT_GE(Sounds("BrumlokAttack", off->time, hidden->time), 1);

    // In the cupboard it loses him and walks back to its route, over the anger reset by its
    // west end; he stays on the road all the while.
    const Moment* lost = first(hidden->time, [&](const Moment& x) { return !brumlok(x).chased; });
    ASSERT_NE(lost, nullptr) << "it stood over the cupboard for good";
    EXPECT_LT(lost->time, hidden->time + 1.5f);
    const Moment* reset = first(lost->time, [&](const Moment& x) {
        Vector3 b = brumlok(x).position;
        return b.x < 19.4f && std::abs(b.z - 4) < 1.4f;
    });
    ASSERT_NE(reset, nullptr) << "it never walked over the anger reset";
    const Moment* out = first(reset->time, [](const Moment& x) { return x.player.z < 8; });
    ASSERT_NE(out, nullptr) << "he never came out";

    // Out on the road again, it walks right by and leaves him be: the road holds once more.
    {
        SCOPED_TRACE("on the road after the anger reset");
        leftBe(out->time, m.back().time, 4);
        EXPECT_EQ(Sounds("BrumlokAttack", out->time, 100), 0);
    }
    for (const Moment& x : m)
        EXPECT_FALSE(x.npcs.at("Dog").chased || x.npcs.at("Hagwen").chased) << "behind their walls";
}
