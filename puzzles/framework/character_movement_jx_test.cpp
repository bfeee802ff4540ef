// The kit's demo character in a small scene: a body on a floor (and a ramp), its head, the
// puzzle manager that says when mouse look starts, and a touch canvas with its two sticks.
#include "puzzles/framework/character_movement_jx.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/rigidbody.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "puzzles/framework/character_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/sc_prevent_climbing_jx.h"
#include "puzzles/framework/virtual_controller_jx.h"

#include <gtest/gtest.h>

using namespace engine;
using Json = engine::Json;

namespace {

// Both tangents equal the slope between the two keys, which makes the curve a straight line.
// Curve(1, 1) is 1 everywhere and leaves input unscaled; Curve(0, 1) returns its own argument, so
// a ramp position of 0.52 gives a strength of 0.52.
Json Curve(float at0, float at1) {
    return {{"keys",
             {{{"time", 0}, {"value", at0}, {"outTangent", at1 - at0}},
              {{"time", 1}, {"value", at1}, {"inTangent", at1 - at0}}}}};
}

// Builds a 300 pixel rim with a 100 pixel knob inside a screen-sized group, so that the position
// is measured from the screen's centre. Pressing and dragging call the same method, which means a
// press off the centre already tilts the stick.
Json Stick(const std::string& name, const std::string& id, Vector2 at, const std::string& drag,
           const std::string& up) {
    auto call = [](const std::string& method) {
        return Json::array(
            {{{"target", "@touchCanvas"}, {"component", "canvasMobileConnect_Jx"}, {"method", method}}});
    };
    return {{"name", name + "Group"},
            {"components", {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {1920, 1080}}}}}}},
            {"children",
             {{{"name", name},
               {"id", id},
               {"components",
                {{{"type", "RectTransform"},
                  {"fields", {{"anchoredPosition", {at.x, at.y}}, {"sizeDelta", {300, 300}}}}},
                 {{"type", "Image"}},
                 {{"type", "VirtualController_Jx"}, {"fields", {{"virtualCenter", "@" + id + "Knob"}}}},
                 {{"type", "EventTrigger"},
                  {"fields",
                   {{"onPointerDown", call(drag)}, {"onDrag", call(drag)}, {"onPointerUp", call(up)}}}}}},
               {"children",
                {{{"name", "Knob"},
                  {"id", id + "Knob"},
                  {"components",
                   {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {100, 100}}}}},
                    {{"type", "Image"}}}}}}}}}}};
}

// Each instance loads a fresh scene, so position, pitch and ramp progress never carry over between
// tests.
struct CharacterScene {
    engine::testing::SceneFixture f{"data/demo"};
    InputSystem* input = f.rt->GetSystem<InputSystem>();
    GameObject* body = nullptr;

    explicit CharacterScene(bool desktop = true, Json tweaks = Json::object()) {
        // The mask of 1 lets the ground ray see layer 0 alone. The ray starts inside the
        // character's own capsule, which is on the Player layer, while the floor and the ramp name
        // no layer.
        Json movement = {{"rbBodyCharacter", "@character"},
                         {"tangentStartPosition", "@tangent"},
                         {"objCamera", "@head"},
                         {"addForceObj", "@forcePoint"},
                         {"myLayerMask", 1},
                         {"character", "@character"},
                         {"preventClimbing", "@character"},
                         // Strong enough to overcome the floor's friction.
                         {"characterSpeed", 10},
                         {"animationCurveJoystick", Curve(1, 1)},
                         {"animationCurveMobile", Curve(1, 1)},
                         {"animationCurveMobileSmoothMove", Curve(0, 1)}};
        // Comes after the defaults so that a test's own values replace them.
        movement.update(tweaks);
        Json objects = Json::array();
        objects.push_back(
            {{"name", "PuzzleManager"}, {"components", {{{"type", "Qv_GlobalPuzzleManager_Jx"}}}}});
        // One unit thick and centred at -0.5, so its top is at y = 0. The two unit tall capsule
        // centred at y = 1 just touches it, and the ground ray starts at 0.1.
        objects.push_back({{"name", "Floor"},
                           {"position", {0, -0.5, 0}},
                           {"tag", "Wood"},
                           {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {40, 1, 40}}}}}}}});
        // Covers x from 23 to 27, past the floor's edge at 20, so a ray cast down there meets the
        // ramp and not the floor.
        objects.push_back({{"name", "Ramp"},
                           {"position", {25, -1, 0}},
                           {"rotation", {-30, 0, 0}},
                           {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {4, 0.2, 8}}}}}}}});
        objects.push_back({{"name", "Character"},
                           {"id", "character"},
                           {"layer", "Player"},
                           {"position", {0, 1, 0}},
                           {"components",
                            {{{"type", "Rigidbody"}, {"fields", {{"freezeRotation", true}}}},
                             {{"type", "CapsuleCollider"}, {"fields", {{"radius", 0.3}, {"height", 2}}}},
                             {{"type", "scPreventClimbing_Jx"}},
                             {{"type", "Character_Jx"}, {"fields", {{"b_DesktopInputs", desktop}}}},
                             {{"type", "characterMovement_Jx"}, {"fields", movement}}}},
                           {"children",
                            {{{"name", "Head"}, {"id", "head"}, {"position", {0, 0.7, 0}}},
                             {{"name", "ForcePoint"}, {"id", "forcePoint"}},
                             {{"name", "TangentStart"}, {"id", "tangent"}, {"position", {0, -0.9, 0}}}}}});
        // On the 1920x1080 screen the offsets put the camera stick at (960 + 600, 540 - 300) =
        // (1560, 240) and the movement stick at (360, 240).
        objects.push_back(
            {{"name", "TouchCanvas"},
             {"id", "touchCanvas"},
             {"components",
              {{{"type", "Canvas"}},
               {{"type", "canvasMobileConnect_Jx"},
                {"fields",
                 {{"virtualJoystick", "@cameraStick"}, {"virtualJoystickLeftStickToMove", "@moveStick"}}}}}},
             {"children",
              {Stick("CameraStick", "cameraStick", {600, -300}, "F_pointerDrag", "F_pointerUp"),
               Stick("MoveStick", "moveStick", {-600, -300}, "F_pointerDrag_MoveWithLeftStick",
                     "F_pointerUp_MoveWithLeftStick")}}});
        f.rt->LoadSceneFromJson({{"objects", objects}}, "Character", "character test");
        body = f.rt->Find("Character");
        f.Frames(1);
    }
    characterMovement_Jx* Movement() { return body->GetComponent<characterMovement_Jx>(); }
    Rigidbody* Body() { return body->GetComponent<Rigidbody>(); }
    Transform& Head() { return f.rt->Find("Character/Head")->transform(); }
    // Brings the upper half of the circle back to negative angles, so 300 reads as -60 and
    // compares directly with the limits.
    float Pitch() {
        float x = Head().LocalEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
    VirtualController_Jx* CameraStick() {
        return f.rt->Find("cameraStick")->GetComponent<VirtualController_Jx>();
    }
    VirtualController_Jx* MoveStick() {
        return f.rt->Find("TouchCanvas/MoveStickGroup/MoveStick")->GetComponent<VirtualController_Jx>();
    }
    Vector2 KnobOf(const std::string& stick) {
        return RectOf(*f.rt->Find("TouchCanvas/" + stick + "Group/" + stick + "/Knob")).AnchoredPosition();
    }
};

} // namespace

TEST(KitCharacter, MouseLookWaitsForTheFirstVerticalMoveAndStepsAtMostFourAndAHalfTimesTheSensitivity) {
    CharacterScene s;
    ASSERT_FALSE(Qv_GlobalPuzzleManager_Jx::instance->mouseWaitUntilFirstMouseMove)
        << "the manager's cursor lock clears the flag";
    VirtualInput::SetAxis("Mouse X", 5);
    s.f.Frames(3);
    EXPECT_FLOAT_EQ(s.Head().LocalEulerAngles().y, 0) << "no look before the mouse's vertical axis changes";

    // The axis goes from 0 to -10 and so differs from mouseYLastValue. In this frame
    // cameraRotation only starts the manager's coroutine, and the head keeps its angles.
    VirtualInput::SetAxis("Mouse Y", -10);
    s.f.Frames(1);
    EXPECT_FLOAT_EQ(s.Pitch(), 0) << "the change itself only starts mouse look";
    EXPECT_TRUE(Qv_GlobalPuzzleManager_Jx::instance->mouseWaitUntilFirstMouseMove);
    s.f.Frames(1);
    EXPECT_NEAR(s.Pitch(), 4.5f * 2, 1e-3f) << "-10 is taken as -3, times 1.5, times the sensitivity";
    EXPECT_NEAR(s.Head().LocalEulerAngles().y, 5 * 1.1f * 2, 1e-3f);
    // Ten more steps of 9 degrees would reach 99, so the limit of 60 has to cut in.
    s.f.Frames(10);
    EXPECT_NEAR(s.Pitch(), 60, 1e-3f) << "held at the lower limit";
    // Axis values are set through static calls and not on the scene, so they are cleared here to
    // keep them out of later tests.
    VirtualInput::Clear();
}

TEST(KitCharacter, GamepadLookIsOneLongAtFullDiagonalAndItsPitchStopsAtTheLimit) {
    CharacterScene s;
    s.body->GetComponent<Character_Jx>()->b_Joystick = true;
    VirtualInput::SetAxis("JoyHorizontalHead", 1);
    VirtualInput::SetAxis("JoyVerticalHead", 1);
    s.f.Frames(2);
    EXPECT_NEAR(glm::length(s.Movement()->joyInput), 1, 1e-5f);
    EXPECT_NEAR(s.Head().LocalEulerAngles().y, 2 * 100 * 0.02f * 0.70710678f, 1e-2f)
        << "input times curve times 100 times the frame time";
    s.f.Seconds(2);
    EXPECT_NEAR(s.Pitch(), 60, 1e-3f);
    // The way from 60 to -60 crosses 0, where Euler angles jump to just under 360, so this also
    // runs the other branch of ClampAngle. At 70.7 degrees a second the 120 degrees take about 1.7
    // of the 3 seconds.
    VirtualInput::SetAxis("JoyVerticalHead", -1);
    s.f.Seconds(3);
    EXPECT_NEAR(s.Pitch(), -60, 1e-3f);
    VirtualInput::Clear();
}

TEST(KitCharacter, KeysPushItAlongTheGroundWhereTheHeadLooksAndItBrakesAndKeepsToItsTopSpeed) {
    CharacterScene s;
    s.f.Seconds(0.5f); // settles on the floor
    const Vector3 start = s.body->transform().Position();
    s.input->PressKey(KeyCode::W);
    s.f.Seconds(1.5f);
    Vector3 v = s.Body()->velocity();
    EXPECT_GT(s.body->transform().Position().z - start.z, 0.5f);
    // Checks horizontal speed alone, with some room above the MaxSpeed of 1.
    EXPECT_LE(glm::length(Vector3(v.x, 0, v.z)), 1.2f);
    EXPECT_NEAR(s.body->transform().Position().x, start.x, 0.05f);
    s.input->ReleaseKey(KeyCode::W);
    s.f.Seconds(1);
    EXPECT_LT(glm::length(s.Body()->velocity()), 0.05f) << "the brake stops it";

    // With a yaw of 90 degrees the head faces along x, so the same key now has to move the body
    // that way.
    s.Head().SetLocalEulerAngles({0, 90, 0});
    const Vector3 turned = s.body->transform().Position();
    s.input->PressKey(KeyCode::W);
    s.f.Seconds(1);
    EXPECT_GT(s.body->transform().Position().x - turned.x, 0.3f) << "forward is the head's";
    s.input->ReleaseKey(KeyCode::W);

    s.Body()->SetVelocity({3, 0, 4});
    // Called directly, with no physics step in between, to show that the speed limit acts within
    // the call itself.
    s.Movement()->bodyMovement();
    EXPECT_NEAR(glm::length(s.Body()->velocity() - Vector3(0.6f, 0, 0.8f)), 0, 1e-4f)
        << "cut back to the top speed at once, direction kept";
}

// The ramp is tilted by 30 degrees, so the forward tangent is about (0, 0.5, 0.87). The flag
// zeroes the 0.5 before the push, and the body should then keep its height.
TEST(KitCharacter, OnARampTheNoClimbingFlagTakesTheVerticalPartOutOfThePush) {
    for (bool flat : {false, true}) {
        CharacterScene s;
        s.body->GetComponent<scPreventClimbing_Jx>()->b_preventClimbing = flat;
        // Without gravity, and hovering clear of the ramp, the push is the only thing that can
        // change the height.
        s.Body()->SetUseGravity(false);
        s.Body()->Teleport({25, 2, 0}, Quaternion(1, 0, 0, 0));
        const Vector3 tangent = s.Movement()->FindTangentZ();
        ASSERT_GT(tangent.y, 0.1f) << "the ramp rises ahead";
        s.input->PressKey(KeyCode::W);
        s.f.Seconds(0.5f);
        const float rise = s.body->transform().Position().y - 2;
        if (flat)
            EXPECT_NEAR(rise, 0, 1e-3f);
        else
            EXPECT_GT(rise, 0.05f);
    }
}

TEST(KitCharacter, MoveButtonsRampInHalfASecondOfPhysicsAndStopResetsTheRamp) {
    CharacterScene s;
    characterMovement_Jx* m = s.Movement();
    m->MoveForward();
    m->MoveLeft();
    EXPECT_TRUE(m->b_MoveLeft);
    EXPECT_FALSE(m->b_MoveForward) << "one button at a time";
    // A frame here advances physics by 0.02 seconds, so each adds 0.04: 13 frames give 0.52, and
    // the next 20 would pass 1 if the ramp did not stop there.
    s.f.Frames(13);
    EXPECT_NEAR(m->smoothStart, 0.52f, 1e-4f) << "two per second of physics";
    s.f.Frames(20);
    EXPECT_EQ(m->smoothStart, 1);
    EXPECT_LT(s.body->transform().Position().x, -0.1f) << "left moves left";
    m->StopMoving();
    EXPECT_EQ(m->smoothStart, 0);
    EXPECT_FALSE(m->b_MoveLeft);
}

TEST(KitCharacter, SticksDraggedPastTheirRimGiveALengthOfOneAndTheKnobStopsAtAThird) {
    CharacterScene s(false);
    // The movement stick is centred at (360, 240) on the 1920x1080 screen, 300 pixels wide.
    s.input->BeginTouch(0, {360, 240});
    s.f.Frames(1);
    // 60 pixels on a 300 pixel rim give 2 * 60 / 300 = 0.4, and the knob moves 0.4 * 300 / 3 = 40
    // pixels.
    s.input->MoveTouch(0, {360 + 60, 240});
    s.f.Frames(1);
    EXPECT_NEAR(s.MoveStick()->inputVector.x, 0.4f, 1e-4f);
    EXPECT_NEAR(s.KnobOf("MoveStick").x, 0.4f * 100, 1e-3f);
    // 900 pixels each way would give (6, 6); cut to a length of 1 that is 0.707 on both axes, so
    // the body has to move equally in x and z.
    s.input->MoveTouch(0, {360 + 900, 240 + 900});
    s.f.Frames(1);
    EXPECT_NEAR(glm::length(s.MoveStick()->inputVector), 1, 1e-5f);
    EXPECT_NEAR(glm::length(s.KnobOf("MoveStick")), 100, 1e-3f) << "a third of 300";
    const Vector3 before = s.body->transform().Position();
    s.f.Seconds(1);
    const Vector3 moved = s.body->transform().Position() - before;
    EXPECT_GT(moved.x, 0.2f);
    EXPECT_GT(moved.z, 0.2f);

    s.input->EndTouch(0, {360 + 900, 240 + 900});
    s.f.Frames(1);
    EXPECT_EQ(s.MoveStick()->inputVector, Vector3(0));
    EXPECT_EQ(s.KnobOf("MoveStick"), Vector2(0, 0));

    // The camera stick turns the body and tilts the head.
    s.input->BeginTouch(1, {1560, 240});
    s.f.Frames(1);
    // The corner gives (1, -1), cut to 0.707 and -0.707. With a sensitivity of 2 that is about 1.4
    // degrees of yaw and of pitch per frame, so a few frames pass the checked 1 degree.
    s.input->MoveTouch(1, {1560 + 150, 240 - 150});
    s.f.Frames(5);
    EXPECT_GT(s.body->transform().EulerAngles().y, 1);
    EXPECT_GT(s.Pitch(), 1) << "the stick pulled down looks down";
    s.input->EndTouch(1, {1560 + 150, 240 - 150});
    s.f.Frames(1);
}

TEST(KitCharacter, TouchDragsTurnTheHeadOnlyOnceFiftyPixelsFromTheirStart) {
    CharacterScene s(false, {{"b_MobileCamRotation_Stick", false}, {"mobileSpeedRotation", 50}});
    s.input->BeginTouch(0, {900, 600});
    s.f.Frames(1);
    s.input->MoveTouch(0, {940, 600});
    s.f.Frames(1);
    EXPECT_NEAR(s.Head().EulerAngles().y, 0, 1e-4f) << "40 pixels out";
    // Now 60 pixels out, yet only this frame's 20 count: the 40 moved inside the circle are not
    // made up for.
    s.input->MoveTouch(0, {960, 600});
    s.f.Frames(1);
    EXPECT_NEAR(s.Head().EulerAngles().y, 20 * 50 * 0.02f, 1e-3f) << "the frame's 20 pixels";
    // The finger goes back towards its start but is still about 54 pixels away, from 50 across and
    // 20 down, so the 20 pixels down tilt the head by 20 degrees.
    s.input->MoveTouch(0, {950, 580});
    s.f.Frames(1);
    EXPECT_NEAR(s.Pitch(), 20 * 50 * 0.02f, 1e-3f) << "still out of the circle: every move turns";
    s.input->EndTouch(0, {950, 580});
    s.f.Frames(1);
}

TEST(KitCharacter, AnInactiveCharacterNeitherLooksNorMovesAndTheHooksShowItsCameraStickOnTouch) {
    CharacterScene s;
    auto* character = s.body->GetComponent<Character_Jx>();
    // Only the manager's flag says touch; the character keeps its own desktop flag, so the W key
    // still drives it after activation.
    Qv_GlobalPuzzleManager_Jx::instance->b_DesktopInputs = false;
    EXPECT_TRUE(character->bool_DeactivateCharacter());
    EXPECT_FALSE(s.f.rt->Find("TouchCanvas/CameraStickGroup", true)->ActiveSelf());
    s.f.Seconds(0.5f);
    const Vector3 rest = s.body->transform().Position();
    s.input->PressKey(KeyCode::W);
    s.f.Seconds(0.5f);
    EXPECT_NEAR(glm::length(s.body->transform().Position() - rest), 0, 0.01f);
    // W is still held from before, so movement resumes without a new key press.
    EXPECT_TRUE(character->bool_ActivateCharacter());
    EXPECT_TRUE(s.f.rt->Find("TouchCanvas/CameraStickGroup", true)->ActiveSelf());
    s.f.Seconds(0.5f);
    EXPECT_GT(s.body->transform().Position().z - rest.z, 0.1f);
}

// 0.15 lies within the default dead zone of 0.2 on either side of zero and must not move the body.
// The last case fixes the negated sideways axis of the gamepad branch.
TEST(KitCharacter, TheGamepadMovesOutsideItsDeadZoneWithItsSidewaysAxisTurnedRound) {
    struct Case {
        const char* what;
        float horizontal, vertical;
        int sideways, forward; // the sign of the move along x and z
    } cases[] = {
        {"inside the dead zone", 0.15f, -0.15f, 0, 0},
        {"forward", 0, 1, 0, 1},
        {"the stick pushed right moves left", 1, 0, -1, 0},
    };
    for (const Case& c : cases) {
        CharacterScene s;
        s.body->GetComponent<Character_Jx>()->b_Joystick = true;
        s.f.Seconds(0.5f);
        const Vector3 rest = s.body->transform().Position();
        VirtualInput::SetAxis("Horizontal", c.horizontal);
        VirtualInput::SetAxis("Vertical", c.vertical);
        s.f.Seconds(1);
        const Vector3 moved = s.body->transform().Position() - rest;
        // Shifts of up to 0.1 units count as standing still, so slight drift does not show up as a
        // direction.
        auto sign = [](float d) { return d > 0.1f ? 1 : d < -0.1f ? -1 : 0; };
        EXPECT_EQ(sign(moved.x), c.sideways) << c.what;
        EXPECT_EQ(sign(moved.z), c.forward) << c.what;
        VirtualInput::Clear();
    }
}
