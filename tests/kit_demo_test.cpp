// The puzzle kit's demo scene, played from data as a designer trying the kit would: its own
// character walks and looks with the keyboard and mouse and, on a phone, with the on-screen
// sticks; it walks up to the rings puzzle, which is entered and solved; the kit's aids run
// beside it (the debug texts of the enter and leave lists, the door's save extension).
#include "engine/audio/audio_log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/input/timeline.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/text.h"
#include "puzzles/framework/character_jx.h"
#include "puzzles/framework/character_movement_jx.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/virtual_controller_jx.h"
#include "puzzles/types/cylinder_puzzle_jx.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::SceneFixture;

namespace {

// Selects which input script is replayed; Touch also switches off b_DesktopInputs on the puzzle
// manager and on the character.
enum class Mode { Desktop, Touch };

// Loads the KitDemo scene under a scripted input timeline and offers the readings the tests
// compare. The helpers look objects up by name on each call and use the result directly, so the
// names must exist in the scene.
struct KitDemo {
    SceneFixture f{"data/demo"};
    explicit KitDemo(Mode mode) {
        auto text = Files::ReadAllText(engine::testing::SourcePath(
            mode == Mode::Desktop ? "data/demo/input/kit_demo.txt" : "data/demo/input/kit_demo_touch.txt"));
        auto* input = f.rt->GetSystem<InputSystem>();
        // The source is added before the scene loads, so the script is in place from the scene's
        // first frame.
        input->AddSource(std::make_unique<InputTimelineSource>(InputTimeline::Parse(text.Value(), "script")));
        EXPECT_NE(f.rt->LoadSceneNow("KitDemo"), nullptr);
        // These flags can only be changed once the scene is loaded, since both objects come from
        // it.
        if (mode == Mode::Touch) {
            Qv_GlobalPuzzleManager_Jx::instance->b_DesktopInputs = false;
            Obj("Character")->GetComponent<Character_Jx>()->b_DesktopInputs = false;
        }
        // Drops whatever was logged up to here, so Footsteps() counts only sounds started during
        // the played script.
        AudioLog::Current().Clear();
    }
    // The lookup has to return inactive objects too: the tests ask for the puzzle camera, the
    // stick group and the hint while expecting them to be off.
    GameObject* Obj(const std::string& name) { return f.rt->Find(name, true); }
    Vector3 Position() { return Obj("Character")->transform().Position(); }
    // Maps angles above 180 to negative ones, so 359 becomes -1 and a check for "near 0" works on
    // both sides of zero.
    float Yaw() {
        float y = Obj("Head")->transform().EulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
    bool Moving() { return glm::length(Obj("Character")->GetComponent<Rigidbody>()->velocity()) > 0.3f; }
    cylinderPuzzle_Jx* Rings() { return Obj("RingsPuzzle")->GetComponent<cylinderPuzzle_Jx>(); }
    bool InPuzzle() { return Obj("RingsPuzzle/PuzzleCamera")->ActiveSelf(); }
    std::string Completion() { return Obj("Completion")->GetComponent<Text>()->GetText(); }
    int Footsteps() {
        int n = 0;
        for (const AudioLogEntry& e : AudioLog::Current().Entries())
            n += e.event == AudioEvent::Start && e.clip.rfind("step_wood", 0) == 0;
        return n;
    }
    // The scene's build index is part of the file name, so index 3 would read "0_KitDemo_3.dat". A
    // file that can't be read gives an empty string, which makes the caller's search fail with a
    // message.
    std::string Records() {
        const int index = SceneManager::BuildIndexOf("KitDemo");
        auto file = Files::ReadAllText(
            Files::Join(Application::PersistentDataPath(), "0_KitDemo_" + std::to_string(index) + ".dat"));
        return file ? file.Value() : std::string();
    }
    // Takes a point on the runtime's clock, not a duration, so calls must go in ascending order; a
    // time already reached runs no frame. The tolerance avoids one extra frame from rounding: at
    // 0.69995 a call for 0.7 stops.
    void TimeTo(float seconds) {
        while (f.rt->unscaledTime + 1e-4 < seconds)
            f.Frames(1);
    }
};

} // namespace

TEST(KitDemoScene, TheCharacterLooksAndWalksWithKeysAndMouseToThePuzzleWhichIsSolved) {
    KitDemo demo(Mode::Desktop);
    demo.TimeTo(0.7f);
    // The expected yaw is 22 degrees, accepted from 21.5 to 22.5.
    EXPECT_NEAR(demo.Yaw(), 10 * 1.1f * 2, 0.5f) << "the mouse turns the head once it has moved";
    demo.TimeTo(0.95f);
    EXPECT_NEAR(demo.Yaw(), 0, 0.5f);
    // Taken only after the head is back near 0, as the later checks expect a straight walk along z
    // with x almost unchanged.
    const Vector3 start = demo.Position();

    demo.TimeTo(3);
    EXPECT_TRUE(demo.Moving()) << "W pushes the character along the floor";
    demo.TimeTo(5.2f);
    EXPECT_GT(demo.Position().z - start.z, 3);
    EXPECT_NEAR(demo.Position().x, start.x, 0.2f);
    EXPECT_GT(demo.Footsteps(), 3) << "steps sound on the wooden floor";
    demo.TimeTo(6.4f);
    EXPECT_FALSE(demo.Moving()) << "it brakes once the key is up";

    demo.TimeTo(7);
    EXPECT_TRUE(demo.InPuzzle()) << "the left button enters the puzzle the head looks at";
    EXPECT_FALSE(demo.Obj("Character")->GetComponent<Character_Jx>()->b_IsActivated);
    EXPECT_TRUE(demo.f.log.Contains("Activated"));
    demo.TimeTo(8);
    EXPECT_TRUE(demo.Rings()->b_PuzzleSolved);
    demo.TimeTo(9.4f);
    EXPECT_FALSE(demo.InPuzzle()) << "the solved sequence leads out";
    EXPECT_EQ(demo.Completion(), "Completion: 1/2");
    EXPECT_TRUE(demo.f.log.Contains("Deactivated"));
    EXPECT_NE(demo.Records().find("T_False_False"), std::string::npos)
        << "the door's save extension writes its part of the record: " << demo.Records();

    // Measured after the puzzle is left, so only the walk back counts.
    const float before = demo.Position().z;
    demo.TimeTo(10.6f);
    EXPECT_LT(demo.Position().z, before - 0.3f) << "back in control, S walks it back";
}

TEST(KitDemoScene, OnAPhoneTheSticksWalkAndTurnTheCharacterToThePuzzleWhichIsSolved) {
    KitDemo demo(Mode::Touch);
    const Vector3 start = demo.Position();
    auto* moveStick = demo.Obj("MoveStick")->GetComponent<VirtualController_Jx>();
    demo.TimeTo(1);
    EXPECT_NEAR(moveStick->inputVector.z, 1, 1e-4f) << "the stick pushed to its rim";
    EXPECT_TRUE(demo.Moving());
    demo.TimeTo(4.9f);
    EXPECT_GT(demo.Position().z - start.z, 3);
    // Compared exactly, without a tolerance: the stick must be reset to zero, not merely drift
    // towards it.
    EXPECT_EQ(moveStick->inputVector, Vector3(0)) << "let go, the stick springs back";

    demo.TimeTo(5.3f);
    // Read from the body, as Yaw() reads the head. The angle is left unwrapped, so a turn the
    // wrong way, say to 350, fails the upper limit of 20.
    const float turned = demo.Obj("Character")->transform().EulerAngles().y;
    EXPECT_GT(turned, 2) << "the camera stick turns the body";
    EXPECT_LT(turned, 20);
    demo.TimeTo(5.9f);
    float back = demo.Obj("Character")->transform().EulerAngles().y;
    // A body resting just below zero reads about 359.5; wrapped to -0.5 it passes.
    if (back > 180) back -= 360;
    EXPECT_NEAR(back, 0, 1);

    demo.TimeTo(6.5f);
    EXPECT_TRUE(demo.InPuzzle()) << "the on-screen button enters the puzzle";
    EXPECT_FALSE(demo.Obj("CameraStickGroup")->ActiveSelf()) << "the camera stick hides in the puzzle";
    demo.TimeTo(7.6f);
    EXPECT_TRUE(demo.Rings()->b_PuzzleSolved);
    demo.TimeTo(9);
    EXPECT_FALSE(demo.InPuzzle());
    EXPECT_TRUE(demo.Obj("CameraStickGroup")->ActiveSelf());
    EXPECT_EQ(demo.Completion(), "Completion: 1/2");
}

TEST(KitDemoScene, TheAidsTestKeyDoesNothingInTheSampleWhereDeveloperAidsAreOff) {
    KitDemo demo(Mode::Desktop);
    demo.TimeTo(0.5f);
    // The key is pressed directly on the input system, outside the script, and the next TimeTo
    // gives the scene frames in which to react.
    demo.f.rt->GetSystem<InputSystem>()->PressKey(KeyCode::Y);
    demo.TimeTo(0.6f);
    EXPECT_FALSE(demo.Obj("LeverPuzzle/Hint")->ActiveSelf());
}
