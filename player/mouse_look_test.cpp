// Look, lean and zoom of the player's view, its trailing, return to rest and breathing, and the
// player lock that stops and restores them.
#include "engine/animation/animation.h"
#include "engine/core/reflect.h"
#include "engine/input/input.h"
#include "framework/constants.h"
#include "framework/vrex_game_manager.h"
#include "player/breath_anim.h"
#include "player/delay_effect.h"
#include "player/player_functions.h"
#include "player/player_test_support.h"
#include "player/stabilize_kickback.h"

using namespace player_testing;

namespace {
// glm takes this middle Euler angle from an arcsine, so it reads correctly only between -90 and 90
// degrees. The tests here stay within 60.
float Yaw(const PlayerRig& rig) {
    return glm::degrees(glm::eulerAngles(rig.player->transform().LocalRotation()).y);
}
// Look axes held for `frames` frames, then let go.
void Look(PlayerRig& rig, float ax, float ay, int frames = 1) {
    // The axes are let go for one closing frame, which adds no turn of its own but still runs
    // Update, so a waiting offset would be used up in it.
    rig.Axis("Mouse X", ax);
    rig.Axis("Mouse Y", ay);
    rig.f.Frames(frames);
    rig.Axis("Mouse X", 0);
    rig.Axis("Mouse Y", 0);
    rig.f.Frames(1);
}
} // namespace

TEST(MouseLook, TurnsByFieldOfViewAxisAndSensitivityWithoutFrameTime) {
    struct Case {
        const char* what;
        float stored, fov, ax;
        MouseLook::RotationAxes axes;
        float expected;
    };
    // The expected turns come to 2, 3, 3, 1 and 1 degrees. They are written out as the formula so
    // that each row shows which factor it varies.
    const std::vector<Case> cases = {
        {"the stored default 2 replaces 15", 2, 60, 0.5f, MouseLook::RotationAxes::MouseXAndY,
         60 * 0.5f * 2 / 30},
        {"a stored 3", 3, 60, 0.5f, MouseLook::RotationAxes::MouseXAndY, 60 * 0.5f * 3 / 30},
        {"a stored 0 keeps the designer's 15", 0, 60, 0.1f, MouseLook::RotationAxes::MouseXAndY,
         60 * 0.1f * 15 / 30},
        {"a narrower view turns slower", 2, 30, 0.5f, MouseLook::RotationAxes::MouseXAndY,
         30 * 0.5f * 2 / 30},
        {"single-axis modes divide by 60", 2, 60, 0.5f, MouseLook::RotationAxes::MouseX, 60 * 0.5f * 2 / 60},
    };
    for (const Case& c : cases) {
        PlayerRig rig;
        Constants::SetSensitivity(c.stored);
        rig.look->sensitivityX = 15; // the designer's value; the settle frames took the stored one
        rig.cam->fieldOfView = c.fov;
        rig.look->axes = c.axes;
        // Both frame lengths must give the same angle. A frame time slipped into the formula would
        // make the second turn 2.5 times the first.
        for (float step : {0.02f, 0.05f}) {
            // The angle adds up over frames, so without this reset the second step length would
            // start from the first one's result.
            rig.look->rotationX = 0;
            rig.f.step = step; // a longer frame turns no further
            Look(rig, c.ax, 0);
            EXPECT_NEAR(rig.look->rotationX, c.expected, 1e-4f) << c.what << " at " << step << " s a frame";
        }
    }
    PlayerRig rig;
    Look(rig, 0, 0.25f);
    // 60 * 0.25 * 2 / 30 = 1 at a field of view of 60 and a sensitivity of 2.
    EXPECT_NEAR(rig.look->rotationY, 1, 1e-4f);
    EXPECT_GT(rig.holder->transform().Forward().y, 0) << "a positive angle looks up";
}

TEST(MouseLook, ClampsWrapsAndWaitsWhileThePointerIsFree) {
    PlayerRig rig;
    rig.look->minimumX = -60;
    rig.look->maximumX = 60;
    // Thirty frames would add up to 120 degrees, twice the limit, so both angles are sure to end
    // on their clamps: one on the maximum, the other on the minimum.
    Look(rig, 1, -1, 30); // 4 degrees a frame
    EXPECT_FLOAT_EQ(rig.look->rotationX, 60);
    EXPECT_FLOAT_EQ(rig.look->rotationY, -60);
    EXPECT_NEAR(Yaw(rig), 60, 0.01f) << "the body turns, from its start rotation";
    // The limits of 400 are wider than a full turn, so the clamp leaves these values alone and
    // only the wrap shows.
    EXPECT_FLOAT_EQ(MouseLook::ClampAngle(370, -400, 400), 10);
    EXPECT_FLOAT_EQ(MouseLook::ClampAngle(-370, -400, 400), -10);
    EXPECT_FLOAT_EQ(MouseLook::ClampAngle(-730, -400, 400), -370) << "wraps once";

    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    // SetRotation changes the stored angles at once, but the body should stay at 60 while the
    // cursor is free.
    rig.look->SetRotation({10, 5});
    rig.look->offsetX = 3;
    Look(rig, 1, 1, 5);
    EXPECT_NEAR(Yaw(rig), 60, 0.01f) << "nothing turns while the pointer is free";
    EXPECT_FLOAT_EQ(rig.look->offsetX, 3) << "the offset waits";
    engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
    rig.f.Frames(1);
    // The axes are at zero by now, so the turn is the set 10 plus the waiting 3. The offset is
    // then used up.
    EXPECT_NEAR(Yaw(rig), 13, 0.01f) << "the set rotation and the offset, once locked again";
    EXPECT_FLOAT_EQ(rig.look->offsetX, 0);
}

TEST(MouseLook, ThePlayerLockStopsAndRestoresLookAndLean) {
    PlayerRig rig;
    auto* functions = rig.holder->AddComponent<PlayerFunctions>();
    functions->MainCamera.Reset(rig.cam);
    functions->LeanRay = 1;
    functions->LeanAngle = 15;
    functions->LeanPos = 0.4f;
    functions->LeanSpeed = 5;
    functions->LeanBackSpeed = 5;
    auto* registry = rig.holder->GetComponent<ScriptManager>();
    registry->bl_PlayerFunctions.Reset(functions);
    auto* gmObject = GameObject::Create("GameManager");
    auto* gm = gmObject->AddComponent<Vrex_GameManager>();
    gm->Player.Reset(rig.player);
    gm->scriptManager.Reset(registry);
    rig.f.Frames(2);

    // Tells a turn by the change of rotationX. The two calls expected to succeed add 2 degrees
    // each, well short of a limit, where a working look would seem stuck.
    auto turns = [&] {
        float before = rig.look->rotationX;
        Look(rig, 0.5f, 0);
        return rig.look->rotationX != before;
    };
    // Counts as leaning once the camera has passed half of LeanPos, 0.2 of 0.4. The extra second
    // lets it slide back, so the next call does not measure what is left of this lean.
    auto leans = [&] {
        rig.Press(KeyCode::X);
        rig.f.Seconds(0.5f);
        rig.Release(KeyCode::X);
        bool leaned = rig.cam->transform().LocalPosition().x > 0.2f;
        rig.f.Seconds(1.0f);
        return leaned;
    };
    // Look and lean must work before the lock, or the EXPECT_FALSE checks after it would pass
    // without proving anything. Hence ASSERT here.
    ASSERT_TRUE(turns());
    ASSERT_TRUE(leans());
    // The last argument is the lock level. The test goes through 1, which locks, 0, which must not
    // undo that, and 2, which releases it.
    gm->LockPlayerControls(false, false, true, 1, true, true, 1); // examining: a hard lock
    EXPECT_FALSE(turns());
    EXPECT_FALSE(leans());
    EXPECT_FALSE(rig.pc->controllable);
    gm->LockPlayerControls(true, true, false, 3, false, false, 0); // e.g. closing the inventory
    EXPECT_FALSE(turns()) << "a level-0 call leaves the hard lock";
    gm->LockPlayerControls(true, true, false, 1, false, false, 2);
    rig.f.Frames(1);
    EXPECT_TRUE(turns()) << "level 2 gives the look back";
    EXPECT_TRUE(leans());
    EXPECT_TRUE(rig.pc->controllable);
}

TEST(PlayerFunctions, LeansOnlyWhereTheWayIsClearAndZoomsWithTheArmsAStepAhead) {
    PlayerRig rig;
    auto* functions = rig.holder->AddComponent<PlayerFunctions>();
    functions->MainCamera.Reset(rig.cam);
    auto* armsObject = GameObject::Create("ArmsCamera");
    auto* arms = armsObject->AddComponent<engine::Camera>();
    rig.holder->GetComponent<ScriptManager>()->ArmsCamera.Reset(arms); // taken from the registry at start
    functions->LeanMask = 1;
    functions->LeanRay = 1;
    functions->LeanAngle = 15;
    functions->LeanPos = 0.4f;
    functions->LeanSpeed = 5;
    // Deliberately slower than LeanSpeed, so that the roll and the slide return at different rates
    // and can be told apart below.
    functions->LeanBackSpeed = 2;
    functions->LeanBackDistance = 0.6f;
    functions->NormalFOV = 60;
    functions->ZoomFOV = 40;
    rig.f.Frames(1);
    auto roll = [&] { return glm::degrees(glm::eulerAngles(rig.cam->transform().LocalRotation()).z); };

    rig.Press(KeyCode::Q);
    rig.f.Seconds(2.0f);
    EXPECT_NEAR(roll(), 15, 0.1f) << "left: a positive roll";
    EXPECT_NEAR(rig.cam->transform().LocalPosition().x, -0.4f, 0.01f);
    rig.Release(KeyCode::Q);
    rig.f.Seconds(0.3f);
    // Back upright more slowly than it slides back.
    float rollBack = roll() / 15, slideBack = -rig.cam->transform().LocalPosition().x / 0.4f;
    // Both values are fractions of the full lean, 15 degrees and 0.4, so that an angle and a
    // distance can be compared.
    EXPECT_GT(rollBack, slideBack);
    rig.f.Seconds(3.0f);
    EXPECT_NEAR(roll(), 0, 0.05f);

    // A wall 0.5 m to the right, nearer than LeanBackDistance: no lean.
    rig.Box("Wall", {0.5f + 0.05f, 1.5f, 0}, {0.1f, 3, 3});
    // The box is 0.1 wide with its centre at 0.55, which puts its near face at 0.5, short of the
    // 0.6 of LeanBackDistance.
    rig.Press(KeyCode::X);
    rig.f.Seconds(1.0f);
    EXPECT_NEAR(roll(), 0, 0.05f);
    EXPECT_NEAR(rig.cam->transform().LocalPosition().x, 0, 0.01f);
    rig.Release(KeyCode::X);

    rig.Press(KeyCode::Mouse1);
    rig.f.Frames(1);
    // With a step of 0.02, z is 0.1: the main camera goes from 60 to 58, and the arms camera from
    // that 58 on to 56.2. The arms blend starts from the main camera's new value, not from its own
    // old one.
    const float z = 5 * rig.f.step;
    float first = 60 + (40 - 60) * z;
    EXPECT_NEAR(rig.cam->fieldOfView, first, 1e-3f);
    EXPECT_NEAR(arms->fieldOfView, first + (40 - first) * z, 1e-3f) << "one blend step ahead";
    rig.f.Seconds(3.0f);
    EXPECT_NEAR(rig.cam->fieldOfView, 40, 0.05f);
    // Switched off before the button is let go: the field of view has to stay at 40 instead of
    // returning to NormalFOV.
    functions->zoomEnabled = false;
    rig.Release(KeyCode::Mouse1);
    rig.f.Seconds(1.0f);
    EXPECT_NEAR(rig.cam->fieldOfView, 40, 0.05f) << "the firearm has the zoom";
}

TEST(CameraEffects, TrailingReturnToRestAndBreathing) {
    PlayerRig rig;
    auto* holderObject = GameObject::Create("ArmsHolder");
    holderObject->transform().SetParent(&rig.cam->transform(), false);
    holderObject->AddComponent<DelayEffect>();
    auto* settle = rig.fallEffect->AddComponent<StabilizeKickback>();
    settle->myTransform.Reset(&rig.fallEffect->transform());
    auto* clips = holderObject->AddComponent<engine::Animation>();
    // Both clips loop, so one stops playing only because the other took over, not because it ran
    // out.
    clips->AddClip(engine::AnimationClip::Create("Breath", 3, engine::WrapMode::Loop), "Breath");
    clips->AddClip(engine::AnimationClip::Create("BreathIdle", 3, engine::WrapMode::Loop), "BreathIdle");
    auto* breath = holderObject->AddComponent<BreathAnim>();
    breath->anim.Reset(clips);
    rig.f.Frames(1);

    // An axis this large drives the trailing to its limit. The sign is negative because the arms
    // lag behind the look.
    rig.Axis("Mouse X", 10);
    rig.f.Seconds(2.0f);
    EXPECT_NEAR(holderObject->transform().LocalPosition().x, -0.03f, 1e-3f)
        << "against the look, at most 0.03";
    rig.Axis("Mouse X", 0);
    rig.f.Seconds(3.0f);
    EXPECT_NEAR(holderObject->transform().LocalPosition().x, 0, 1e-3f);

    // Stands in for a kick: a tilt put on the effect transform by hand, which StabilizeKickback
    // must bring back to no rotation.
    rig.fallEffect->transform().SetLocalEulerAngles({12, 1, 0});
    rig.f.Seconds(4.0f);
    EXPECT_LT(glm::angle(rig.fallEffect->transform().LocalRotation()), glm::radians(0.05f)) << "back to rest";

    EXPECT_TRUE(clips->IsPlaying("Breath"));
    rig.Press(KeyCode::Mouse1); // "Fire2"
    // A full second, so that the cross-fade is over and the old clip has really stopped.
    rig.f.Seconds(1.0f);
    EXPECT_TRUE(clips->IsPlaying("BreathIdle"));
    EXPECT_FALSE(clips->IsPlaying("Breath")) << "faded out";
    rig.Release(KeyCode::Mouse1);
    // Two frames are enough here, since the returning clip counts as playing from the start of its
    // fade.
    rig.f.Frames(2);
    EXPECT_TRUE(clips->IsPlaying("Breath"));
}
