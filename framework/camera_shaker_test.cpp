// The camera shaker on the player's camera: presets, fades, held shakes, and the view back
// exactly at rest.
#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/testing/scene_fixture.h"
#include "framework/camera_shake_presets.h"
#include "framework/camera_shaker.h"
#include "player/player_controller.h"

#include <gtest/gtest.h>

using namespace Brackwell::Camera::Shaker;
using engine::GameObject;
using engine::Vector3;

namespace {
// The fixture is declared first because the objects below are created in its runtime, and it is
// destroyed last. Its fixed step of 1/60 second is what the frame counts in these tests rest on.
struct ShakeRig {
    engine::testing::SceneFixture f{{}, 1.0f / 60};
    GameObject* player = GameObject::Create("Player");
    PlayerController* pc = player->AddComponent<PlayerController>();
    GameObject* camObject = GameObject::Create("MainCamera");
    engine::Camera* cam = camObject->AddComponent<engine::Camera>();
    engine::Animation* bob = camObject->AddComponent<engine::Animation>();
    CameraShaker* shaker = nullptr;
    ShakeRig() {
        // Silences expected messages on the console; the fixture's log still records them. The
        // destructor turns the console back on for later tests.
        engine::Log::SetConsoleEnabled(false);
        camObject->transform().SetParent(&player->transform(), false);
        camObject->transform().SetLocalEulerAngles({10, 20, 0}); // where the look has turned it
        // Added after the Animation, because the shaker looks for it once, when it wakes.
        shaker = camObject->AddComponent<CameraShaker>();
        f.Frames(1);
    }
    ~ShakeRig() { engine::Log::SetConsoleEnabled(true); }
    // Exact equality is possible because the sums restart from zero and the reset offsets are zero
    // here, so nothing has to settle.
    bool AtRest() const {
        return cam->viewOffsetPosition == Vector3(0) &&
               cam->viewOffsetRotation == engine::Quaternion(1, 0, 0, 0);
    }
};
} // namespace

TEST(CameraShakePresets, CarryThePartsValues) {
    struct Case {
        const char* name;
        CameraShakePresets::Shake shake;
        float magnitude, roughness, fadeIn, fadeOut;
        Vector3 position, rotation;
    };
    const std::vector<Case> cases = {
        {"Scare", CameraShakePresets::Scare(), 3, 3, 0.1f, 2, {0.15f, 0.15f, 0}, {1, 1, 1}},
        {"Bump", CameraShakePresets::Bump(), 2.5f, 4, 0.1f, 0.75f, {0.15f, 0.15f, 0.15f}, {1, 1, 1}},
        {"Explosion", CameraShakePresets::Explosion(), 5, 10, 0, 1.5f, {0.25f, 0.25f, 0.25f}, {4, 1, 1}},
        {"Earthquake", CameraShakePresets::Earthquake(), 0.6f, 3.5f, 2, 10, {0.25f, 0.25f, 0.25f}, {1, 1, 4}},
        {"BadTrip", CameraShakePresets::BadTrip(), 10, 0.15f, 5, 10, {0, 0, 0.15f}, {2, 1, 4}},
        {"HandheldCamera", CameraShakePresets::HandheldCamera(), 1, 0.25f, 5, 10, {0, 0, 0}, {1, 0.5f, 0.5f}},
        {"Vibration", CameraShakePresets::Vibration(), 0.4f, 20, 2, 2, {0, 0.15f, 0}, {1.25f, 0, 4}},
        {"RoughDriving", CameraShakePresets::RoughDriving(), 1, 2, 1, 1, {0, 0, 0}, {1, 1, 1}},
    };
    // Reads the instance's own fields, which hold the preset's numbers unchanged until the first
    // update.
    for (const Case& c : cases) {
        const CameraShakeInstance& s = *c.shake;
        EXPECT_FLOAT_EQ(s.Magnitude, c.magnitude) << c.name;
        EXPECT_FLOAT_EQ(s.Roughness, c.roughness) << c.name;
        EXPECT_FLOAT_EQ(s.fadeInDuration, c.fadeIn) << c.name;
        EXPECT_FLOAT_EQ(s.fadeOutDuration, c.fadeOut) << c.name;
        EXPECT_EQ(s.PositionInfluence, c.position) << c.name;
        EXPECT_EQ(s.RotationInfluence, c.rotation) << c.name;
        // A fade-in starts from level 0; without one the shake is at full level from the start.
        EXPECT_EQ(s.NormalizedFadeTime(), c.fadeIn > 0 ? 0.0f : 1.0f) << c.name;
        EXPECT_GE(s.tick, -100);
        EXPECT_LE(s.tick, 99);
    }
    // Compares the pointers: a shared instance would carry its used-up fade into the next scare.
    EXPECT_NE(CameraShakePresets::Scare(), CameraShakePresets::Scare()) << "each read builds a new one";
}

TEST(CameraShaker, AScareFadesInInThreeFramesShakesTheViewAndEndsExactlyAtRest) {
    ShakeRig rig;
    ASSERT_TRUE(rig.AtRest());
    // Taken before the shake, to compare with the object's own rotation afterwards.
    const engine::Quaternion look = rig.camObject->transform().LocalRotation();
    auto scare = rig.shaker->Shake(CameraShakePresets::Scare());
    EXPECT_TRUE(rig.shaker->IsShaking());
    // Twice a frame by dt / 0.1 at 60 frames a second: in after three frames.
    rig.f.Frames(2);
    // Four advances of 1/6 each give a level of about 0.67.
    EXPECT_TRUE(scare->IsFadingIn());
    rig.f.Frames(1);
    EXPECT_GE(scare->NormalizedFadeTime(), 1);
    EXPECT_TRUE(rig.pc->shakeCamera) << "the controller leaves its bob clips alone";
    EXPECT_FALSE(rig.bob->Enabled());
    float largest = 0;
    int frames = 0;
    // The limit of 200 frames stops the loop if a shake never ends.
    while (rig.shaker->IsShaking() && frames < 200) {
        rig.f.Frames(1);
        ++frames;
        largest = std::max(largest, glm::length(rig.cam->viewOffsetPosition));
        EXPECT_LE(std::abs(rig.cam->viewOffsetPosition.z), 0.0f) << "Scare has no depth influence";
    }
    // Then out by dt / 2 twice a frame: about a second.
    EXPECT_NEAR(frames, 62, 4);
    EXPECT_GT(largest, 0.02f) << "the view did shake";
    // Strength 3, noise of 0.5 and influence 0.15 give 0.225 on one axis; the factor 1.5 leaves
    // room for x and y peaking together, which is about 1.41 times as far.
    EXPECT_LT(largest, 3 * 0.5f * 0.15f * 1.5f);
    rig.f.Frames(1);
    EXPECT_TRUE(rig.AtRest()) << "exactly at rest";
    EXPECT_EQ(rig.camObject->transform().LocalRotation(), look) << "the look's rotation was never touched";
    EXPECT_FALSE(rig.pc->shakeCamera);
    EXPECT_TRUE(rig.bob->Enabled());
}

TEST(CameraShaker, HeldShakesOneOffsAndInactiveInstances) {
    ShakeRig rig;
    auto held = rig.shaker->StartShake(1, 5, 0.5f);
    EXPECT_EQ(held->PositionInfluence, rig.shaker->MaxPositionShake);
    // Far longer than the fade-in of 0.5, so the shake is well into its held stage.
    rig.f.Seconds(3.0f);
    EXPECT_TRUE(rig.shaker->IsShaking()) << "a held shake lasts until it is faded out";
    EXPECT_EQ(held->CurrentState(), CameraShakeState::Sustained);
    // Sets the level to 0 and clears sustain, so the next Update drops the shake before it adds
    // anything.
    held->StartFadeOut(0);
    rig.f.Frames(1);
    EXPECT_FALSE(rig.shaker->IsShaking()) << "a fade-out of 0 ends it on the next frame";
    EXPECT_TRUE(rig.AtRest());

    auto once = rig.shaker->ShakeOnce(2, 3, 0, 0.5f);
    EXPECT_EQ(once->NormalizedFadeTime(), 1) << "no fade-in: full strength at once";
    // Two advances of (1/60) / 0.5 bring the level to about 0.93, which already counts as fading
    // out.
    rig.f.Frames(1);
    EXPECT_TRUE(once->IsFadingOut());
    rig.f.Seconds(0.5f);
    EXPECT_FALSE(rig.shaker->IsShaking());

    // A shake with neither fade ends at once, without throwing the view anywhere.
    rig.shaker->ShakeOnce(5, 5, 0, 0);
    // The level falls to minus infinity in the first advance, and UpdateShake answers with zero
    // instead of multiplying by it.
    rig.f.Frames(1);
    EXPECT_TRUE(std::isfinite(rig.cam->viewOffsetPosition.x));
    // The second frame finds the shake inactive and removes it.
    rig.f.Frames(1);
    EXPECT_TRUE(rig.AtRest());

    auto kept = std::make_shared<CameraShakeInstance>(1, 1);
    kept->DeleteOnInactive = false;
    rig.shaker->Shake(kept);
    // Needed because a shake from the two-argument constructor counts as sustained even at level
    // 0.
    kept->StartFadeOut(0);
    rig.f.Frames(3);
    EXPECT_TRUE(rig.shaker->IsShaking()) << "listed while inactive";
    // Update skips the shake but leaves it listed, so its owner could start it again with
    // StartFadeIn.
    EXPECT_EQ(rig.shaker->ShakeInstances().size(), 1u);
    EXPECT_TRUE(rig.AtRest()) << "adding nothing";
}

TEST(CameraShaker, FoundByItsObjectsName) {
    ShakeRig rig;
    // The key is the object's name, not one given to the component.
    EXPECT_EQ(CameraShaker::GetInstance("MainCamera"), rig.shaker);
    EXPECT_EQ(CameraShaker::Instance.Get(), rig.shaker);
    EXPECT_EQ(CameraShaker::GetInstance("Nobody"), nullptr);
    EXPECT_TRUE(rig.f.log.Contains(engine::LogLevel::Error, "CameraShake Nobody not found!"));
    engine::Destroy(rig.camObject);
    // Gives the destruction a frame to take effect. The list is static and outlives the rig, so an
    // entry left behind would be seen by later tests.
    rig.f.Frames(1);
    EXPECT_EQ(CameraShaker::instanceList.count("MainCamera"), 0u);
}
