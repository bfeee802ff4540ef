/*
 * Runs the text, camera and sound helpers through small examples, along with the random, key-axis,
 * timing and example-input helpers. Tests that need objects, frames or log entries create a
 * FrameworkFixture first and step it before looking at results that depend on a frame.
 * Configuration and time scale are changed through static calls, so the tests that touch them
 * reset them at the end.
 */
#include "framework/tools.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "framework/config_manager.h"
#include "framework/example_input.h"
#include "framework/example_input_manager.h"
#include "framework/framework_test_support.h"
#include "framework/input_controller.h"
#include "framework/random_helper.h"

#include <gtest/gtest.h>

#include <set>

using Brackwell::Utility::Tools;
using engine::KeyCode;

TEST(Tools, DelimitedTagOperations) {
    EXPECT_EQ(Tools::GetBetween("Open [Use] now", '[', ']'), "Use");
    EXPECT_EQ(Tools::GetBetween("nothing here", '[', ']'), "");
    EXPECT_EQ(Tools::RegexBetween("a [b] c [d]", '[', ']'), "b");
    EXPECT_EQ(Tools::RegexBetween("no tags", '[', ']'), "no tags");
    EXPECT_EQ(Tools::RegexBetweens("a [b] c [d]", '[', ']'), (std::vector<std::string>{"b", "d"}));
    EXPECT_TRUE(Tools::RegexMatch("x {value} y", '{', '}', "value"));
    EXPECT_FALSE(Tools::RegexMatch("x {other} y", '{', '}', "value"));
    // The tag "(" makes an unbalanced pattern; the error is caught and counts as no match.
    EXPECT_FALSE(Tools::RegexMatch("x {(} y", '{', '}', "("));
    EXPECT_EQ(Tools::RegexReplaceTag("x {value} y {value}", '{', '}', "value", "3"), "x 3 y 3");
    EXPECT_EQ(Tools::RegexReplace("a[b]c[d]", '[', ']', "X"), "aXcX");
    // The match is ".b.", which uses up the second dot, so the last dot has no partner. "$&" comes
    // out as two plain characters instead of the matched text.
    EXPECT_EQ(Tools::RegexReplace("a.b.c.", '.', '.', "$&"), "a$&c.");
    EXPECT_EQ(Tools::ReplacePart("Find {the key} now", '{', '}', "it"), "Find it now");
    EXPECT_EQ(Tools::ReplacePart("abcabc", '\x01', '\x02', "Z"), "abcabc");
    EXPECT_EQ(Tools::ReplacePart("no end {here", '{', '}', "Z"), "no end {here");
    EXPECT_EQ(Tools::TitleCase("old rusty KEY of the house"), "Old Rusty KEY Of The House");
    EXPECT_EQ(Tools::Clamp({-2, 0.5f, 9}, 0, 1), engine::Vector3(0, 0.5f, 1));
}

TEST(Tools, GetStringWithInputGivesEachTagItsOwnKey) {
    FrameworkFixture f;
    auto* input = engine::GameObject::Create("Options")->AddComponent<InputController>();
    input->InputsList.emplace_back("Use", KeyCode::E, nullptr);
    input->InputsList.emplace_back("Jump", KeyCode::Space, nullptr);
    EXPECT_EQ(Tools::GetStringWithInput("Press [Use] to open", '[', ']', '(', ')', input),
              "Press (E) to open");
    // No controller is passed, so InputController::Instance() has to supply the one created above.
    EXPECT_EQ(Tools::GetStringWithInput("[Use] then [Jump]", '[', ']', '(', ')'), "(E) then (Space)");
    // No input is called "Nothing", so its tag becomes the name of KeyCode::None.
    EXPECT_EQ(Tools::GetStringWithInput("[Use] [Nothing]", '[', ']'), "E None");
    // The overloads differ when delimiters are missing: the one with surrounding characters
    // returns the text, the other an empty one.
    EXPECT_EQ(Tools::GetStringWithInput("no tags", '[', ']', '(', ')'), "no tags");
    EXPECT_EQ(Tools::GetStringWithInput("no tags", '[', ']'), "");
}

TEST(Tools, ObjectPathMainCameraAndOneShotSound) {
    FrameworkFixture f;
    auto* hall = engine::GameObject::Create("Hall");
    auto* house = engine::GameObject::Create("House");
    auto* lamp = engine::GameObject::Create("Lamp");
    house->transform().SetParent(&hall->transform());
    lamp->transform().SetParent(&house->transform());
    EXPECT_EQ(Tools::ObjectPath(*lamp), "Hall/House/Lamp");

    // An untagged camera does not count, and the failed search is not remembered, so the tagged
    // camera added next is found.
    engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
    EXPECT_EQ(Tools::MainCamera(), nullptr);
    auto* view = engine::GameObject::Create("View");
    view->SetTag("MainCamera");
    auto* camera = view->AddComponent<engine::Camera>();
    EXPECT_EQ(Tools::MainCamera(), camera);

    auto* clip = engine::AudioClip::Create("scare", 0.5f);
    Tools::PlayOneShot2D({1, 2, 3}, clip, 0.7f);
    auto* shot = f.rt.Find("OneShotAudio");
    ASSERT_NE(shot, nullptr);
    auto* source = shot->GetComponent<engine::AudioSource>();
    EXPECT_EQ(source->spatialBlend, 0.0f);
    EXPECT_FLOAT_EQ(source->volume, 0.7f);
    // Thirty frames of 0.02 s make 0.6 s, longer than the 0.5 s clip, so the object must be gone.
    f.Frames(30);
    EXPECT_EQ(f.rt.Find("OneShotAudio"), nullptr);
}

TEST(RandomHelper, NeverRepeatsAndStaysInItsRun) {
    Brackwell::Helpers::RandomHelper alternating;
    // The second argument is a count: (0, 2) allows 0 and 1, and with repeats barred the results
    // must alternate, beginning with 1.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(alternating.Range(0, 2), i % 2 == 0 ? 1 : 0);
    Brackwell::Helpers::RandomHelper helper;
    std::set<int> seen;
    int last = helper._old;
    // Range(3, 4) covers 3 to 6, and 200 draws are ample for all four values to turn up in the
    // set.
    for (int i = 0; i < 200; ++i) {
        int n = helper.Range(3, 4);
        EXPECT_NE(n, last);
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 6);
        seen.insert(n);
        last = n;
    }
    EXPECT_EQ(seen.size(), 4u);
    Brackwell::Helpers::RandomHelper single;
    // A run of one value has to repeat, and a run of none gives its start.
    EXPECT_EQ(single.Range(0, 1), 0);
    EXPECT_EQ(single.Range(0, 1), 0);
    EXPECT_EQ(single.Range(5, 0), 5);
    // Five entries from a run of three must include each of 10, 11 and 12.
    auto list = Brackwell::Helpers::RandomHelper::RandomList(10, 3, 5);
    EXPECT_EQ(std::set<int>(list.begin(), list.end()), (std::set<int>{10, 11, 12}));
    EXPECT_EQ(Brackwell::Helpers::RandomHelper::RandomList(0, 10, 4).size(), 4u);
}

TEST(InputHelper, KeyAxisStepsSnapsAndOvershoots) {
    FrameworkFixture f;
    using Brackwell::Helpers::Axis;
    using Brackwell::Helpers::InputHelper;
    f.Frames(1); // frame time 0.02
    // At speed 10 a frame of 0.02 moves the axis by 0.2. So 0.5 released falls to 0.3 and 0.85
    // pressed reaches 1.05, past the end, while 0.95 pressed gives exactly 1. The axis value 5
    // gives 0.
    const struct {
        Axis axis;
        float from;
        bool pressed;
        float expected;
    } cases[] = {
        {Axis::In, 0.95f, true, 1},       {Axis::In, 0.85f, true, 1.05f},
        {Axis::In, 0.5f, false, 0.3f},    {Axis::In, 0.05f, false, 0},
        {Axis::Out, -0.5f, true, -0.7f},  {Axis::Out, -0.95f, true, -1},
        {Axis::Out, -0.05f, false, 0},    {Axis::Out, 0.5f, false, 0},
        {Axis::Out, -0.5f, false, -0.3f}, {static_cast<Axis>(5), 0.5f, true, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(InputHelper::GetKeyAxis(c.axis, c.from, c.pressed, 10), c.expected, 1e-5f)
            << static_cast<int>(c.axis) << " " << c.from << " " << c.pressed;
}

TEST(Timekeeper, FrameTimeIgnoresTheTimeScale) {
    FrameworkFixture f;
    Timekeeper keeper;
    engine::Time::SetTimeScale(0.5f);
    // At half scale this step is 0.005 of scaled time; the keeper must report the full 0.01.
    f.rt.Step(0.01f);
    keeper.UpdateTime();
    EXPECT_NEAR(keeper.deltaTime(), 0.01f, 1e-6f);
    engine::Time::SetTimeScale(0);
    f.rt.Step(0.03f);
    keeper.UpdateTime();
    f.rt.Step(0.03f);
    EXPECT_GT(keeper.deltaTime(), 0.0f);
    engine::Time::SetTimeScale(1);
}

TEST(ExampleInput, BothDemonstrationsLogTheUseKey) {
    FrameworkFixture f;
    Brackwell::Configuration::ConfigManager::Reset();
    // The configuration says F and the controller's binding says E. Each component accepts just
    // one of them, so two log lines show that each read its key from its own source.
    Brackwell::Configuration::ConfigManager::UpdateDictionary("Input", "Use", "F");
    auto* input = engine::GameObject::Create("Options")->AddComponent<InputController>();
    input->InputsList.emplace_back("Use", KeyCode::E, nullptr);
    auto* fromFile = engine::GameObject::Create("A")->AddComponent<ExampleInput>();
    auto* fromBindings = engine::GameObject::Create("B")->AddComponent<ExampleInputManager>();
    fromFile->keyDown = [](KeyCode k) { return k == KeyCode::F; };
    fromBindings->keyDown = [](KeyCode k) { return k == KeyCode::E; };
    f.Frames(1);
    int lines = 0;
    for (auto& e : f.log.Entries())
        lines += e.text == "Use Key Pressed!";
    EXPECT_EQ(lines, 2);
    Brackwell::Configuration::ConfigManager::Reset();
}
