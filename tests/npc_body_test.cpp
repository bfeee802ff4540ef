// The shed south of the sample house, played from data/demo/input/npc_body.txt as a player
// would: the intruder wakes as he steps in, turns its head to him and comes at him; two revolver
// shots on the bones of its arm knock it down (the objective done, the bones fallen as physics bodies), he
// walks over it unhindered, and after its wait it stands up again.
#include "antagonists/npc_health.h"
#include "antagonists/npc_look_at.h"
#include "antagonists/zombie_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"
#include "player/health_manager.h"
#include "player/mouse_look.h"
#include "player/player_controller.h"
#include "tests/scenario_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace engine;
using namespace engine::testing;

namespace {

struct Moment {
    float time;
    Vector3 player, npc, hips, lookAt, head;
    float lookWeight;
    int health;
    bool active, dead, hipsKinematic, chased;
    std::string view;
};

struct ShedRun : ScenarioRun {
    std::vector<Moment> moments;
    GameObject* intruder = nullptr;

    void Load() {
        AudioLog::Current().Clear();
        StartWithPlayer("GAMEPLAY", "npc_body.txt");
        if (::testing::Test::HasFatalFailure()) return;
        intruder = f.rt->Find("HouseBody/Intruder", true);
        ASSERT_NE(intruder, nullptr);
    }
    void Play(float seconds) {
        auto* health = intruder->GetComponent<NPCHealth>();
        auto* ai = intruder->GetComponent<ZombieBehaviour>();
        auto* animator = intruder->GetComponent<Animator>();
        Transform* hips = health->Hips.Get();
        Transform* head = intruder->GetComponent<NPCLookAt>()->head.Get();
        PlayFor(seconds, [&](int i) {
            Moment m{static_cast<float>(f.rt->unscaledTime),
                     pc->transform().Position(),
                     intruder->transform().Position(),
                     hips->Position(),
                     animator->LookAtPosition(),
                     head->Position(),
                     animator->GetLookAtWeights().weight,
                     health->Health,
                     intruder->ActiveInHierarchy(),
                     health->isDead,
                     hips->GetComponent<Rigidbody>()->isKinematic,
                     ai->playerChased,
                     UiTextView::Render()};
            if (std::getenv("SHED_TRACE") && i % 10 == 0) {
                auto* look = f.rt->FindObjectOfType<MouseLook>();
                GameObject* gun = f.rt->Find("FirearmModel", true);
                std::printf("%6.2f player %6.2f %6.2f %6.2f yaw %6.1f pitch %5.1f gun %d | npc %6.2f %6.2f "
                            "hips %5.2f hp %3d on %d dead %d chase %d look %5.2f %5.2f w %.2f\n",
                            m.time, m.player.x, m.player.y, m.player.z, pc->transform().EulerAngles().y,
                            look ? look->rotationY : 0.0f, gun && gun->ActiveInHierarchy(), m.npc.x, m.npc.z,
                            m.hips.y, m.health, m.active, m.dead, m.chased, m.lookAt.x, m.lookAt.z,
                            m.lookWeight);
            }
            moments.push_back(std::move(m));
        });
    }
    const Moment& At(float time) const {
        for (const Moment& m : moments)
            if (m.time >= time - 1e-4f) return m;
        return moments.back();
    }
};

int Played(const std::string& clip, double from, double to) {
    int n = 0;
    for (const AudioLogEntry& e : AudioLog::Current().Entries())
        n += e.event == AudioEvent::Start && e.clip == clip && e.time >= from && e.time < to;
    return n;
}

// The angle in degrees, seen from above, between where the head looks and where the player is.
float LookOff(const Moment& m) {
    Vector3 look = m.lookAt - m.head, to = m.player - m.head;
    look.y = to.y = 0;
    return glm::degrees(
        std::acos(std::clamp(glm::dot(glm::normalize(look), glm::normalize(to)), -1.0f, 1.0f)));
}

} // namespace

// data/demo/input/npc_body.txt, each step as the player meets it.
TEST(NpcBody, TheShedsIntruderLooksIsShotDownIsWalkedOverAndStandsUpAgain) {
    ShedRun run;
    run.Load();
    run.Play(24);
    if (std::getenv("SHED_TRACE"))
        for (auto& e : AudioLog::Current().Entries())
            if (e.event == AudioEvent::Start)
                std::printf("sound %.2f %s %s\n", e.time, e.clip.c_str(), e.source.c_str());

    // Asleep until he steps in; then the shed's task is given and the intruder is up.
    EXPECT_FALSE(run.At(9.5f).active);
    EXPECT_TRUE(run.At(10.6f).active);
    EXPECT_NE(run.At(10.6f).view.find("Knock down the intruder in the shed"), std::string::npos);
    EXPECT_TRUE(run.At(10.6f).chased);

    // It comes up to him with its head turned to him, fully.
    const Moment& close = run.At(12.1f);
    EXPECT_LT(glm::distance(close.npc, close.player), 1.8f);
    EXPECT_FLOAT_EQ(close.lookWeight, 1);
    EXPECT_LT(LookOff(close), 15) << "looking at the player";

    // Each shot on a bone takes the revolver's 20 from its 40, with its hurt sound.
    EXPECT_EQ(close.health, 40);
    EXPECT_EQ(run.At(12.3f).health, 20);
    EXPECT_TRUE(run.f.log.Contains("HIT: UpperArmL"));
    EXPECT_TRUE(run.f.log.Contains("HIT: ForearmL"));
    EXPECT_EQ(Played("AntagonistHurt", 12.1, 12.3), 1);
    EXPECT_EQ(Played("AntagonistHurt", 12.9, 13.1), 1);

    // At zero it drops: the bones fall as physics bodies, and the task is done on the HUD.
    const Moment& down = run.At(13.4f);
    EXPECT_EQ(down.health, 0);
    EXPECT_TRUE(down.dead);
    EXPECT_FALSE(down.hipsKinematic);
    EXPECT_LT(down.hips.y, close.hips.y - 0.15f) << "fallen";
    EXPECT_NE(down.view.find("Objective Updated"), std::string::npos) << down.view;
    EXPECT_EQ(StoredSettings::GetInt("ObjectiveStatus_0_4", 0), 1);

    // He walks straight on over the body to the back of the shed, unhindered.
    const Moment& beyond = run.At(16.0f);
    EXPECT_LT(beyond.player.z, -19);
    EXPECT_NEAR(beyond.player.x, close.player.x, 0.1f) << "not pushed aside";
    EXPECT_EQ(beyond.npc, down.npc) << "the body lies where it fell";

    // Six seconds after it dropped it stands up again and comes for him.
    EXPECT_TRUE(run.At(18.9f).dead);
    const Moment& up = run.At(19.2f);
    EXPECT_FALSE(up.dead);
    EXPECT_EQ(up.health, 100);
    EXPECT_TRUE(up.hipsKinematic);
    EXPECT_NEAR(up.hips.y, close.hips.y, 1e-3f) << "standing on its legs";
    EXPECT_TRUE(run.At(20.5f).chased);
    EXPECT_LT(glm::distance(run.At(20.5f).npc, beyond.player), 1.8f);

    // The player's collider passes through its bones in both postures.
    auto* playerCollider = run.pc->GetComponent<Collider>();
    int bones = 0;
    for (Collider* bone : run.intruder->GetComponentsInChildren<Collider>(true)) {
        if (&bone->gameObject() == run.intruder) continue;
        ++bones;
        EXPECT_TRUE(Physics::GetIgnoreCollision(*bone, *playerCollider)) << bone->gameObject().Name();
    }
    EXPECT_EQ(bones, 11);
}
