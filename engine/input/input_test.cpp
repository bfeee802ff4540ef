/*
 * Exercises the input system through a whole runtime: a test queues presses, pointer moves or
 * touches, steps a frame, then reads the result through the static Input calls. That step makes
 * queued changes visible, so each expectation belongs to one particular frame, and an added or
 * dropped Frame() shifts the down and up edges. The fixture builds a fresh runtime and log capture
 * per test; the axis-settings test needs no runtime and parses JSON directly.
 */
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/virtual_input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Members are built in declaration order: the log capture exists before the runtime starts, and
// `in` can be bound only once rt is alive.
struct InputFixture : ::testing::Test {
    InputFixture() { Log::SetConsoleEnabled(false); }
    ~InputFixture() override { Log::SetConsoleEnabled(true); }
    LogCapture log;
    Runtime rt{RuntimeOptions{}};
    InputSystem& in = *rt.GetSystem<InputSystem>();
    // The step length matters: the smoothed axis values expected below are worked out from 0.02 s.
    void Frame() { rt.Step(0.02f); }
};
} // namespace

TEST_F(InputFixture, KeyGoesDownOnOneFrameAndIsHeldUntilReleased) {
    in.PressKey(KeyCode::E);
    EXPECT_FALSE(Input::GetKey(KeyCode::E)) << "nothing changes before the next frame";
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::GetKey(KeyCode::E));
    EXPECT_TRUE(Input::AnyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::GetKey(KeyCode::E));
    EXPECT_TRUE(Input::AnyKey());
    EXPECT_FALSE(Input::AnyKeyDown());
    in.ReleaseKey(KeyCode::E);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
    EXPECT_FALSE(Input::GetKey(KeyCode::E));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::E));
}

// The release is held back a frame; were both changes applied at once, a game polling once per
// frame could miss the tap.
TEST_F(InputFixture, PressAndReleaseInOneFrameStillHoldForOneFrame) {
    in.TapKey(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

// The lower-case "e" and the spaced "left shift" differ from the enum names, so these lookups
// accept a second spelling. An unknown name reads as not pressed and logs an error.
TEST_F(InputFixture, KeysByNameTextAndUnknownNamesLogged) {
    in.PressKey(KeyCode::LeftShift);
    in.PressKey(KeyCode::E);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown("e"));
    EXPECT_TRUE(Input::GetKey("left shift"));
    EXPECT_FALSE(Input::GetKey("no such key"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no such key"));
}

// Mapping a virtual button to a key makes one SetButton call show up in both the key and the
// button queries, with the same down, held and up frames as a real key.
TEST_F(InputFixture, VirtualButtonReadsAsItsKeyAndButton) {
    VirtualInput::MapButtonToKey("Jump", KeyCode::Space);
    VirtualInput::SetButton("Jump", true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    VirtualInput::SetButton("Jump", false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetButton("Jump"));
}

TEST_F(InputFixture, AxesSmoothTowardsKeysAndVirtualAxesStandIn) {
    in.PressKey(KeyCode::D);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.06f, 1e-5); // sensitivity 3 for 0.02 s
    // Each frame adds 0.06, so 17 frames would reach 1; 30 frames would make 1.8 and so also show
    // that the value stops at 1.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
    in.ReleaseKey(KeyCode::D);
    // A virtual axis is not smoothed: -0.5 arrives whole after one frame, where a key would have
    // moved the axis by 0.06.
    VirtualInput::SetAxis("Vertical", -0.5f);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.5f);
    VirtualInput::SetAxis("JoyHorizontalHead", 0.25f);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("JoyHorizontalHead"), 0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Nonexistent"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Nonexistent"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "an unknown axis is reported once";
}

TEST_F(InputFixture, MouseMovementAxesAndButtons) {
    // The first move and frame set a starting position, so the next move is a known step of (10,
    // -5) pixels. The axes scale by 0.1: 10 pixels read as 1.0, -5 as -0.5, and one wheel step as
    // 0.1.
    in.MovePointer({100, 100});
    Frame();
    in.MovePointer({110, 95});
    in.PressKey(KeyCode::Mouse1);
    in.Scroll({0, 1});
    Frame();
    EXPECT_EQ(Input::MousePosition(), Vector3(110, 95, 0));
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 1.0f, 1e-5);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -0.5f, 1e-5);
    EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.1f, 1e-5);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetButton("Fire2"));
    // Nothing moved in this frame, so the movement axis falls back to 0 instead of keeping its
    // last value.
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
}

TEST_F(InputFixture, TouchPhasesInStableOrderAndTheFirstDrivesThePointer) {
    in.BeginTouch(3, {10, 10});
    in.BeginTouch(7, {50, 50});
    Frame();
    // An assertion that ends the test, because the lines below index into the touch list.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(10, 10, 0));
    in.MoveTouch(3, {15, 12});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 2));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    in.EndTouch(3, {15, 12});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // An ended touch stays listed for the frame that reports Ended and is gone one frame later,
    // which moves finger 7 from index 1 to index 0.
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_FALSE(Input::GetMouseButton(0)) << "only the first touch stands for the mouse";
}

TEST_F(InputFixture, CursorLockKeepsThePointerCentred) {
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::None);
    Cursor::SetLockState(CursorLockMode::Locked);
    Cursor::SetVisible(false);
    // The pointer is sent to a corner on purpose: while locked, the reported position must stay at
    // the centre (960, 540), whatever was queued.
    in.MovePointer({5, 5});
    Frame();
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::Locked);
    EXPECT_FALSE(Cursor::Visible());
    EXPECT_EQ(Vector2(Input::MousePosition()), Vector2(960, 540));
}

TEST(InputAxes, SettingsReplaceTheDefaultsAndBadEntriesAreSkipped) {
    Log::SetConsoleEnabled(false);
    LogCapture log;
    // Two good entries surround two bad ones: "Broken" names an unknown key and the third has no
    // name. The good ones close up, so "Look" is axes[1], and each bad one logs an error.
    auto axes = ParseInputAxes(Json::parse(R"([
        {"name": "Lean", "negativeButton": "q", "positiveButton": "E", "sensitivity": 2},
        {"name": "Broken", "positiveButton": "NotAKey"},
        {"positiveButton": "E"},
        {"name": "Look", "type": "MouseMovement", "axis": "Y", "invert": true}
    ])"));
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].negativeButton, KeyCode::Q);
    EXPECT_EQ(axes[1].axis, MouseAxis::Y);
    EXPECT_TRUE(axes[1].invert);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("NotAKey"));
    // A null document counts as no settings at all and yields the default axes rather than an
    // empty list.
    EXPECT_EQ(ParseInputAxes(Json()).size(), DefaultInputAxes().size());
    Log::SetConsoleEnabled(true);
}

TEST_F(InputFixture, ATapMovesNoLookAxisAndADragDoes) {
    // Puts the pointer far from where the finger will land; a plain difference would then be (540,
    // -380) pixels, a violent look movement.
    in.MovePointer({960, 540});
    Frame();
    in.BeginTouch(0, {1500, 160});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0)
        << "a finger landing far from the last pointer is no movement";
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0);
    EXPECT_EQ(Input::MousePosition(), Vector3(1500, 160, 0));
    in.MoveTouch(0, {1510, 160});
    Frame();
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 1.0f, 1e-5) << "dragging it is";
    in.EndTouch(0, {1510, 160});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
}
