// The full-body model follows the controller: animator parameters by keys, posture and look,
// offsets, the spine's yaw after updates, and the settle after a lock.
#include "engine/animation/animator.h"
#include "engine/core/reflection.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/storage/files.h"
#include "framework/vrex_game_manager.h"
#include "player/body_animator.h"
#include "player/player_test_support.h"

using namespace player_testing;

namespace {
// Builds the chain player, Body, Model, Spine. The component sits on Body and the animator on
// Model, since LateUpdate zeroes the position of the animator's object and would otherwise undo
// the offsets under test.
struct BodyRig : PlayerRig {
    GameObject* body = GameObject::Create("Body");
    GameObject* model = GameObject::Create("Model");
    GameObject* spine = GameObject::Create("Spine");
    BodyAnimator* ba = nullptr;
    engine::Animator* anim = nullptr;
    engine::SkinnedMeshRenderer* skin = nullptr;

    BodyRig() {
        auto controllerAsset = std::make_unique<engine::AnimatorController>();
        auto* controller = static_cast<engine::AnimatorController*>(
            f.rt->Assets().AddAsset(std::move(controllerAsset), "PlayerBody"));
        // The sample's own body controller.
        auto text =
            engine::Files::ReadAllText(engine::testing::SourcePath("data/demo/assets/PlayerBody.json"));
        EXPECT_TRUE(text);
        engine::Json data = engine::Json::parse(text.Value());
        for (auto& [key, value] : data["fields"].items())
            EXPECT_TRUE(engine::SetFieldJson(*controller, key, value)) << key;
        body->transform().SetParent(&player->transform(), false);
        // Start keeps this as originalOffset, so it is set before the component is added.
        body->transform().SetLocalPosition({0, -1, -0.25f});
        model->transform().SetParent(&body->transform(), false);
        spine->transform().SetParent(&model->transform(), false);
        anim = model->AddComponent<engine::Animator>();
        anim->SetController(controller);
        skin = model->AddComponent<engine::SkinnedMeshRenderer>();
        ba = body->AddComponent<BodyAnimator>();
        // These handles are set by hand after the component is added, so the tests don't depend on
        // what Awake finds.
        ba->MiddleSpine.Reset(&spine->transform());
        ba->cam.Reset(&cam->transform());
        ba->controller.Reset(pc);
        // The turning flags ask the game manager whether the look is on.
        auto* gm = GameObject::Create("GameManager")->AddComponent<Vrex_GameManager>();
        gm->Player.Reset(player);
        gm->scriptManager.Reset(holder->GetComponent<ScriptManager>());
        ba->gameManager.Reset(gm);
        // The rates are high enough for the waits below: at 8 a second, a 45 degree gap is far
        // under one degree after a second.
        ba->TurnSmooth = 8;
        ba->AdjustSmooth = 6;
        ba->OverrideSmooth = 4;
        ba->BackOverrideSmooth = 6;
        ba->LeftAngle = -45;
        ba->UpLeftAngle = -30;
        ba->RightAngle = 45;
        ba->NormalWalkSpeed = 1;
        ba->SlowWalkSpeed = 0.5f;
        ba->SlowWalkVelocity = 3;
        // Differs from the rest position in z alone, -0.9 against -0.25, so z shows how far the
        // model has sunk.
        ba->proneOffset = {0, -1, -0.9f};
        ba->crouchOffset = {0, -1, -0.35f};
        ba->spineMaxRotation = {-60, 60};
        // Gives Start and the first wait for a physics step time to pass, so that the tests begin
        // with a settled body.
        f.Frames(5);
    }
    bool Param(const char* name) const { return anim->GetBool(name); }
};
} // namespace

TEST(BodyAnimator, MoveParametersFollowTheKeysAndLeaveSomeUnchanged) {
    BodyRig rig;
    EXPECT_TRUE(rig.Param("Idle"));
    struct Step {
        std::vector<KeyCode> keys;
        bool forward, backward;
        const char* what;
    };
    // Each step holds its keys for a second after the one before.
    const std::vector<Step> steps = {
        {{KeyCode::S}, false, true, "backward"},
        {{KeyCode::W}, true, false, "forward (after a stop, which clears both)"},
        {{KeyCode::W, KeyCode::D}, true, false, "forward with a side key"},
        {{KeyCode::S, KeyCode::A}, false, true, "backward with a side key"},
        {{KeyCode::A}, true, false, "a side key alone"},
    };
    for (const Step& s : steps) {
        for (KeyCode k : s.keys)
            rig.Press(k);
        rig.f.Seconds(1.0f);
        EXPECT_EQ(rig.Param("MoveForward"), s.forward) << s.what;
        EXPECT_EQ(rig.Param("MoveBackward"), s.backward) << s.what;
        // Idle must be off in each case, which also shows that the body really moves and isn't
        // just holding a key while blocked.
        EXPECT_FALSE(rig.Param("Idle")) << s.what;
        for (KeyCode k : s.keys)
            rig.Release(k);
    }
    // Straight forward or back leaves the other flag as it was; with a side key it is cleared.
    rig.Press(KeyCode::W);
    rig.f.Seconds(1.0f);
    // Set by hand because no key alone would leave both flags on; the updates that follow show
    // whether the forward key touches it.
    rig.anim->SetBool("MoveBackward", true);
    rig.f.Seconds(0.2f);
    EXPECT_TRUE(rig.Param("MoveBackward")) << "forward alone leaves it";
    rig.Press(KeyCode::D);
    // Flags are written at once, without blending, so a couple of frames are enough.
    rig.f.Frames(2);
    EXPECT_FALSE(rig.Param("MoveBackward")) << "forward with a side key clears it";
    rig.Release(KeyCode::W);
    rig.Release(KeyCode::D);
    // Long enough for the speed to drop to blockStopVelocity, where Stopped clears both move
    // flags.
    rig.f.Seconds(1.0f);
    EXPECT_FALSE(rig.Param("MoveForward")) << "stopped";
    EXPECT_FALSE(rig.Param("MoveBackward"));
    EXPECT_TRUE(rig.Param("Idle"));

    rig.Press(KeyCode::A);
    rig.Press(KeyCode::D);
    rig.f.Seconds(1.0f);
    // The target is LeftAngle, -45; had the right key won, it would be 45. The tolerance covers
    // what is left of the blend.
    EXPECT_NEAR(rig.ba->localEuler.y, -45, 1) << "left wins when both side keys are held";
    rig.Release(KeyCode::A);
    rig.Release(KeyCode::D);
    rig.Press(KeyCode::LeftShift);
    rig.Press(KeyCode::W);
    rig.f.Seconds(1.0f);
    EXPECT_TRUE(rig.Param("Run"));
    // Running is above SlowWalkVelocity, 3, so the normal rate of 1 is expected and not the slow
    // 0.5.
    EXPECT_FLOAT_EQ(rig.anim->GetFloat("WalkSpeed"), 1);
    rig.Release(KeyCode::LeftShift);
    rig.Release(KeyCode::W);
    rig.f.Seconds(1.0f);
    EXPECT_FALSE(rig.Param("Run"));
}

TEST(BodyAnimator, PostureJumpAndTheArmsLayer) {
    BodyRig rig;
    // Off by default, and without it the skin would stay enabled at any offset.
    rig.ba->proneDisableBody = true;
    rig.Tap(KeyCode::C);
    rig.f.Seconds(1.0f);
    EXPECT_TRUE(rig.Param("Crouch"));
    rig.Tap(KeyCode::Z);
    rig.f.Seconds(2.0f);
    EXPECT_TRUE(rig.Param("Crouch")) << "prone counts as crouching";
    EXPECT_NEAR(rig.body->transform().LocalPosition().z, -0.9f, 0.05f) << "sunk to the prone offset";
    // The body hides from z -0.8 on, 0.1 short of the prone offset, so the unfinished end of the
    // blend doesn't matter.
    EXPECT_FALSE(rig.skin->Enabled()) << "hidden once there";
    rig.f.Seconds(0.6f);
    rig.Tap(KeyCode::Z);
    rig.f.Seconds(1.0f);
    EXPECT_FALSE(rig.Param("Crouch"));
    // Back near the rest position, z is above -0.8 again and the skin is switched on.
    EXPECT_TRUE(rig.skin->Enabled());

    const int arms = rig.anim->GetLayerIndex("Arms Layer");
    // Stops the test here if the layer isn't found, as the index is used for the weights below.
    ASSERT_GE(arms, 0);
    rig.Press(KeyCode::Space);
    rig.f.Frames(15);
    EXPECT_TRUE(rig.Param("isJumping"));
    EXPECT_FALSE(rig.Param("Idle"));
    // At rate 4 and 0.02 s a frame, the weight is 1 - 0.92^n after n frames in the air, so five
    // already give about 0.34.
    EXPECT_GT(rig.anim->GetLayerWeight(arms), 0.3f) << "the arms layer fades in while airborne";
    rig.Release(KeyCode::Space);
    rig.f.Seconds(1.5f);
    EXPECT_FALSE(rig.Param("isJumping"));
    // On the ground the weight falls at the faster rate of 6; it nears 0 without quite reaching
    // it, hence a limit and not equality.
    EXPECT_LT(rig.anim->GetLayerWeight(arms), 0.01f);
}

TEST(BodyAnimator, TurningFlagsSpineYawAndTheSettleAfterALock) {
    BodyRig rig;
    rig.Axis("Mouse X", 0.5f);
    rig.f.Frames(1);
    EXPECT_TRUE(rig.Param("TurningRight"));
    // Inside the band of 0.1 but not 0, so neither branch of the turning code runs.
    rig.Axis("Mouse X", 0.05f);
    rig.f.Frames(1);
    EXPECT_TRUE(rig.Param("TurningRight")) << "a small axis keeps the flag";
    rig.Axis("Mouse X", 0);
    rig.f.Frames(1);
    EXPECT_FALSE(rig.Param("TurningRight")) << "exactly 0 clears it";
    rig.Axis("Mouse X", -0.5f);
    rig.f.Frames(1);
    EXPECT_TRUE(rig.Param("TurningLeft"));
    rig.Axis("Mouse X", 0);
    rig.f.Frames(1);

    // The view 30.3 degrees to the right of the model's forward: 30 whole degrees; far to the
    // side: the limit.
    struct Case {
        float degrees, expected;
    };
    for (Case c : {Case{30.3f, 30}, Case{-44.6f, -45}, Case{80, 60}}) {
        // Detached so that the camera stays at the world position set next, whatever the player's
        // objects do.
        rig.cam->transform().SetParent(nullptr);
        float r = glm::radians(c.degrees);
        // Sine goes to x and cosine to z, matching the atan2 in SpineTarget. The height of 1.5 has
        // no effect on the yaw.
        rig.cam->transform().SetPosition(
            rig.body->transform().TransformPoint({std::sin(r), 1.5f, std::cos(r)}));
        rig.f.Frames(1);
        float yaw = rig.spine->transform().LocalEulerAngles().y;
        // Euler angles may come back as 0 to 360, so -45 can read as 315 and is brought back here.
        if (yaw > 180) yaw -= 360;
        EXPECT_NEAR(yaw, c.expected, 1e-3f) << c.degrees;
        // Rounding and whole limits leave a whole number, so exact equality holds: -44.6 gives
        // -45.
        EXPECT_EQ(rig.ba->spineAngle, c.expected);
    }

    rig.Press(KeyCode::W);
    rig.f.Seconds(1.0f);
    // Without a walking body to begin with, the cleared flag after the lock would prove nothing.
    ASSERT_TRUE(rig.Param("MoveForward"));
    rig.pc->controllable = false;
    rig.f.Frames(1);
    EXPECT_FALSE(rig.Param("MoveForward")) << "locked";
    EXPECT_FALSE(rig.ba->waitFixed);
    rig.pc->controllable = true;
    // This frame merely starts the wait; waitFixed turns true once a physics step has gone by.
    rig.f.Frames(1);
    EXPECT_FALSE(rig.ba->waitFixed) << "still for a physics step after the lock ends";
    rig.f.Frames(2);
    EXPECT_TRUE(rig.ba->waitFixed);
    rig.f.Seconds(0.5f);
    // W was held all through the lock, so the walk resumes without a new key press.
    EXPECT_TRUE(rig.Param("MoveForward"));
    rig.Release(KeyCode::W);
}
