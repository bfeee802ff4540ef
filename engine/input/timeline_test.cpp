/*
 * Runs timeline scripts and piped terminal bytes through a real Runtime stepped by hand at 0.02 s,
 * and checks what the static Input calls report after each step. Parsing is also tested without a
 * Runtime, by looking at the entries, errors or keys that come back. Sources must be added before
 * the step that is to read them, and each Input check speaks of the latest step alone. One test
 * counts entries and events examined instead of measuring time, so its result does not depend on
 * the machine.
 */
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/terminal_source.h"
#include "engine/input/timeline.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace engine;

namespace {
// Member order matters: `in` is bound from `rt`, so `rt` has to be declared first. Console logging
// is turned off while a test runs because several tests provoke errors on purpose; `log` lets them
// check the messages.
struct TimelineFixture : ::testing::Test {
    TimelineFixture() { Log::SetConsoleEnabled(false); }
    ~TimelineFixture() override { Log::SetConsoleEnabled(true); }
    LogCapture log;
    Runtime rt{RuntimeOptions{}};
    InputSystem& in = *rt.GetSystem<InputSystem>();
    // Parse errors go into the source unseen, so a test that expects bad lines calls Parse itself.
    void Play(std::string_view text) {
        in.AddSource(std::make_unique<InputTimelineSource>(InputTimeline::Parse(text)));
    }
    // Frame n ends up at time n * 0.02, which is how the scripts below line up "at" moments with
    // "frame" numbers.
    void Frame() { rt.Step(0.02f); }
};
} // namespace

TEST_F(TimelineFixture, KeyIsDownForExactlyOneFrameAndHeldUntilReleased) {
    // The two kinds of moment are mixed on purpose: 0.1 s is 5 steps of 0.02 s, so the release
    // must land on frame 5.
    Play("frame 3 key down E\nat 0.1 key up E # frame 5 at 0.02 s\n");
    std::vector<int> down, held, up;
    for (int frame = 1; frame <= 7; ++frame) {
        Frame();
        if (Input::GetKeyDown(KeyCode::E)) down.push_back(frame);
        if (Input::GetKey(KeyCode::E)) held.push_back(frame);
        if (Input::GetKeyUp(KeyCode::E)) up.push_back(frame);
    }
    EXPECT_EQ(down, (std::vector<int>{3}));
    // Frame 5 is not among the held ones: on the frame that reports the release the key already
    // reads as up.
    EXPECT_EQ(held, (std::vector<int>{3, 4}));
    EXPECT_EQ(up, (std::vector<int>{5}));
}

TEST_F(TimelineFixture, BadLinesAreReportedWithTheirNumbersAndTheRestPlays) {
    auto t = InputTimeline::Parse("# a scripted run\n"
                                  "at 0.02 key down Space\n"
                                  "at x key down E\n"
                                  "frame 2 key down Banana\n"
                                  "\n"
                                  "frame 2 wave hello\n"
                                  "frame 2 button tap Jump\n"
                                  "frame 3 pointer click 400 300 extra\n"
                                  "frame 3 touch begin 0 100\n"
                                  "frame 4 axis Horizontal 0.5\n");
    std::vector<int> lines;
    for (auto& e : t.errors)
        lines.push_back(e.line);
    EXPECT_EQ(lines, (std::vector<int>{3, 4, 6, 8, 9}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "timeline:4: unknown key \"Banana\""));
    ASSERT_EQ(t.entries.size(), 3u);
    in.AddSource(std::make_unique<InputTimelineSource>(std::move(t)));
    Frame();
    // The entry at 0.02 s is due on the very first frame, whose time is 0.02 and not 0.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Jump")) << "a tap's release comes a frame later";
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
}

TEST_F(TimelineFixture, PointerAndTouchEvents) {
    Play("frame 1 pointer click 400 300\n"
         "frame 3 scroll -2\n"
         "frame 4 touch begin 2 10 20\n"
         "frame 5 touch move 2 15 20\n"
         "frame 6 touch end 2 15 20\n");
    Frame();
    EXPECT_EQ(Input::MousePosition(), Vector3(400, 300, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // A click is a press and a release of button 0, so the release shows up on frame 2 with no
    // line of its own.
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    // A lone scroll number is the vertical amount; x stays 0.
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, -2));
    std::vector<TouchPhase> phases;
    for (int i = 0; i < 3; ++i) {
        Frame();
        // The finger still counts on the frame it ends, frame 6, and is gone on frame 7.
        ASSERT_EQ(Input::TouchCount(), 1);
        phases.push_back(Input::GetTouch(0).phase);
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(TimelineFixture, AByteOrderMarkDoesNotCostTheFirstLine) {
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows: joined up, \xBF would swallow the "f" of "frame".
    auto t = InputTimeline::Parse("\xEF\xBB\xBF"
                                  "frame 1 key down E\n");
    EXPECT_TRUE(t.errors.empty());
    ASSERT_EQ(t.entries.size(), 1u);
    EXPECT_EQ(t.entries[0].frame, 1);
}

TEST_F(TimelineFixture, MomentsAndValuesTooLargeToCountAreRefused) {
    struct Case {
        const char* line;
        bool accepted;
    };
    // Both sides of each limit, plus numbers that do not fit their type at all: 1e400 overflows a
    // double, the twenty nines a long long, and 1e39 a float, whose largest value is about 3.4e38.
    const Case cases[] = {
        {"at 999999 key down E", true},
        {"frame 100000000 key down E", true},
        {"at 1e300 key down E", false},
        {"at 1e400 key down E", false},
        {"at 1000001 key down E", false},
        {"frame 100000001 key down E", false},
        {"frame 99999999999999999999 key down E", false},
        {"at 1 pointer move 1e39 0", false},
        {"at 1 axis Horizontal -1e39", false},
        {"at 1 scroll 1e300", false},
    };
    for (const Case& c : cases) {
        auto t = InputTimeline::Parse(c.line);
        EXPECT_EQ(t.entries.size(), c.accepted ? 1u : 0u) << c.line;
        EXPECT_EQ(t.errors.size(), c.accepted ? 0u : 1u) << c.line;
    }
}

namespace {
// Plays `taps` taps of one key, ten to a frame, until every one has been seen, and returns
// how many entries and events the frames looked at on the way.
std::uint64_t DenseTapWork(int taps) {
    Log::SetConsoleEnabled(false);
    Runtime rt{RuntimeOptions{}};
    auto& input = *rt.GetSystem<InputSystem>();
    std::string text;
    // Taps 0 to 9 go on frame 1, 10 to 19 on frame 2, so 500 taps are all due by frame 50 and a
    // long backlog builds up.
    for (int i = 0; i < taps; ++i)
        text += fmt::format("frame {} key tap E\n", 1 + i / 10);
    auto source = std::make_unique<InputTimelineSource>(InputTimeline::Parse(text));
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
    // reference still reaches its counter.
    const InputTimelineSource& timeline = *source;
    input.AddSource(std::move(source));
    int downs = 0, ups = 0;
    // A tap needs two frames, one down and one up, so 500 taps take about 1000. The bound of 1500
    // ends the loop if a tap is lost.
    for (int frame = 0; frame < 3 * taps && ups < taps; ++frame) {
        rt.Step(0.02f);
        downs += Input::GetKeyDown(KeyCode::E);
        ups += Input::GetKeyUp(KeyCode::E);
    }
    EXPECT_EQ(downs, taps) << "every tap is seen, one change a frame";
    EXPECT_EQ(ups, taps);
    Log::SetConsoleEnabled(true);
    return timeline.EntriesExamined() + input.EventsExamined();
}
} // namespace

// Twice the taps should cost about twice the work; rescanning the whole backlog each frame would
// cost about four times. The factor 2.5 separates the two.
TEST(TimelineCost, TapsFasterThanTheFrameRateCostLinearWork) {
    std::uint64_t small = DenseTapWork(500);
    std::uint64_t large = DenseTapWork(1000);
    EXPECT_LT(static_cast<double>(large), 2.5 * static_cast<double>(small))
        << "twice the taps took " << large << " steps against " << small;
}

TEST(TerminalInput, TypedBytesBecomeKeyTaps) {
    // Holds an unfinished escape sequence between calls: "\x1b[" yields nothing until "D"
    // completes it as the left arrow, while a lone escape byte at the end counts as the Escape key
    // at once.
    std::string pending;
    auto keys = TerminalInputSource::Decode(pending, "eE1 \n\x1b[A\x1b");
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::E, KeyCode::E, KeyCode::Alpha1, KeyCode::Space,
                                          KeyCode::Return, KeyCode::UpArrow, KeyCode::Escape}));
    EXPECT_TRUE(TerminalInputSource::Decode(pending, "\x1b[").empty());
    EXPECT_EQ(TerminalInputSource::Decode(pending, "D"), (std::vector<KeyCode>{KeyCode::LeftArrow}));

    // Through a pipe, as the runner reads standard input.
    Log::SetConsoleEnabled(false);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    {
        // The inner scope destroys the Runtime and its source before the descriptors are closed.
        Runtime rt{RuntimeOptions{}};
        rt.GetSystem<InputSystem>()->AddSource(std::make_unique<TerminalInputSource>(fds[0]));
        rt.Step(0.02f);
        EXPECT_FALSE(Input::AnyKey()) << "nothing typed: the read does not block";
        ASSERT_EQ(write(fds[1], "m", 1), 1);
        rt.Step(0.02f);
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::M));
        rt.Step(0.02f);
        // A terminal sends no key releases, so the source has to supply this one a frame after the
        // press.
        EXPECT_TRUE(Input::GetKeyUp(KeyCode::M));
    }
    close(fds[0]);
    close(fds[1]);
    Log::SetConsoleEnabled(true);
}

TEST(TerminalInput, OtherKeysEscapeSequencesAreIgnoredWhole) {
    std::string pending;
    // F5, an arrow in application mode, Ctrl+Right, Shift+Tab, Home.
    auto keys = TerminalInputSource::Decode(pending, "\x1b[15~a\x1bOA\x1b[1;5Cb\x1b[Z\x1b[H\t");
    // Ctrl+Right gives no RightArrow, and none of the letters or digits inside the sequences leak
    // out as keys. The Tab is the final \t.
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::A, KeyCode::UpArrow, KeyCode::B, KeyCode::Tab}));
    EXPECT_TRUE(TerminalInputSource::Decode(pending, "\x1b[1").empty());
    // The "7" belongs to the sequence begun in the previous call, so it must not come out as
    // Alpha7.
    EXPECT_EQ(TerminalInputSource::Decode(pending, "7~\r"), (std::vector<KeyCode>{KeyCode::Return}));
}

TEST(TerminalInput, LiveKeysTouchTheScreenWhereTheOnScreenControlsAre) {
    Log::SetConsoleEnabled(false);
    LogCapture log;
    auto keys = ParseLiveKeys("# key x y label\n"
                              "U 1720 160 the Use button\n"
                              "Banana 1 2 nothing\n"
                              "V 10\n",
                              "live-keys.txt");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].point, Vector2(1720, 160));
    // The label is the rest of the line, spaces included.
    EXPECT_EQ(keys[0].label, "the Use button");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "live-keys.txt:3: unknown key \"Banana\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "live-keys.txt:4:"));

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    {
        Runtime rt{RuntimeOptions{}};
        rt.GetSystem<InputSystem>()->AddSource(std::make_unique<TerminalInputSource>(fds[0], keys));
        // Both bytes arrive before one step, so the touch and the key press share a frame.
        // Lower-case "u" finds the mapping written as "U".
        ASSERT_EQ(write(fds[1], "ue", 2), 2);
        rt.Step(0.02f);
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
        EXPECT_EQ(Input::GetTouch(0).position, Vector2(1720, 160));
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::U)) << "a mapped key stands for the touch alone";
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::E)) << "the others are the game's keys";
        rt.Step(0.02f);
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    }
    close(fds[0]);
    close(fds[1]);
    Log::SetConsoleEnabled(true);
}
