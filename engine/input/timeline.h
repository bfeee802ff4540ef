#pragma once
// The input timeline: a script of input events that the runner and tests play, so a scripted
// run and a live one go through the same input layer. The README's "Input timeline" section
// describes the format for the people who write the scripts; in short, one event per line,
// "at <seconds> <event>" or "frame <n> <event>", e.g. "at 1.5 key down E".
//
// Events of the same moment apply in file order. A second change of one key in one frame
// (a tap) takes effect on the following frame, so every press is seen for at least a frame.
// A bad line is reported with its line number and skipped; the rest of the file still plays.

#include "engine/input/input_source.h"
#include "engine/input/input_system.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The latest moments a timeline can name; later ones are refused, so that a count of frames
// made from them stays within range.
inline constexpr double kTimelineMaxSeconds = 1e6; // about eleven and a half days
inline constexpr long long kTimelineMaxFrame = 100'000'000;

struct TimelineError {
    int line = 0;
    std::string message;
};

struct TimelineEntry {
    enum class When { Time, Frame };
    When when = When::Time;
    double time = 0;
    long long frame = 0;
    int line = 0;
    std::vector<InputEvent> events; // applied together
};

class InputTimeline {
public:
    // Never fails as a whole: bad lines land in `errors`, and are logged.
    static InputTimeline Parse(std::string_view text, const std::string& origin = "timeline");
    // A missing file is one error (line 0).
    static InputTimeline Load(const std::string& path);

    std::vector<TimelineEntry> entries;
    std::vector<TimelineError> errors;
};

// Plays a timeline into the input system, each entry at its frame or time.
class InputTimelineSource : public InputSource {
public:
    explicit InputTimelineSource(InputTimeline timeline);
    void Feed(InputSystem& input, long long frame, double time) override;
    bool Finished() const { return nextFrame == byFrame.size() && nextTime == byTime.size(); }
    // How many entries the frames so far have looked at (see InputSystem::EventsExamined).
    std::uint64_t EntriesExamined() const { return examined; }

private:
    InputTimeline timeline;
    // Entry indexes by moment (file order among equals), and the first not played of each.
    std::vector<std::size_t> byFrame, byTime;
    std::size_t nextFrame = 0, nextTime = 0;
    std::uint64_t examined = 0;
};

} // namespace engine
