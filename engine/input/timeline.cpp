/*
 * Reads a script of timed input events and plays it into the input system. Parse() splits the text
 * into lines and gives each to a LineParser, which produces one entry with its moment and events,
 * or an error text; a bad line is logged, recorded and skipped while the rest still loads.
 * InputTimelineSource then sorts the entries into a frame queue and a time queue, and Feed() posts
 * whatever has come due. Its two cursors only move forward, so an entry is posted once and frames
 * must be fed in rising order.
 */
#include "engine/input/timeline.h"

#include "engine/core/log.h"
#include "engine/input/key_code.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {
namespace {
// The words are views into the line, so the script text must outlive them. A carriage return
// counts as a space, which lets files with Windows line ends parse unchanged.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Accepts a word only if all of it is a finite number: "1.5s" fails at the "s", and "inf" and
// "nan", which from_chars can read, fail the last test. A leading plus sign is refused as well.
bool Number(std::string_view w, double& out) {
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && p == w.data() + w.size() && std::isfinite(out);
}

// Positions, axis values and wheel steps are single floats; a value outside their range
// would not survive the conversion.
bool FloatNumber(std::string_view w, float& out) {
    double d;
    // 1e39, for example, is a fine double but lies beyond the largest float, about 3.4e38.
    if (!Number(w, d) || std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

// Whole numbers only: "3.0" stops at the dot and is refused, and a value too large for long long
// reports an error.
bool Whole(std::string_view w, long long& out) {
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && p == w.data() + w.size();
}

// Walks the words of one line, with `at` as the next unread one. The methods return false at the
// first problem and leave its text in `error`, so calls can be chained with || and && and the
// first failure is the one reported. Use a new parser for each line.
struct LineParser {
    std::vector<std::string_view> w;
    std::size_t at = 0;
    std::string error;

    // Always returns false, so a caller can record the message and fail in a single return.
    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }
    // `what` names the expected word for the message, as in "missing axis name".
    bool Word(std::string_view& out, const char* what) {
        if (at >= w.size()) return Fail(fmt::format("missing {}", what));
        out = w[at++];
        return true;
    }
    bool Float(float& out, const char* what) {
        std::string_view s;
        if (!Word(s, what)) return false;
        if (!FloatNumber(s, out)) return Fail(fmt::format("{} is not a number in range: \"{}\"", what, s));
        return true;
    }
    bool Point(Vector2& out) { return Float(out.x, "x") && Float(out.y, "y"); }
    // Called last in each event form, so a stray extra word makes the line an error instead of
    // being ignored.
    bool End() { return at == w.size() || Fail(fmt::format("unexpected \"{}\"", w[at])); }

    bool Key(KeyCode& out) {
        std::string_view name;
        if (!Word(name, "key name")) return false;
        auto code = KeyCodeFromName(name);
        if (!code) return Fail(fmt::format("unknown key \"{}\"", name));
        out = *code;
        return true;
    }

    // Splits an action into two flags: "down" gives down alone, "tap" gives both, "up" gives
    // neither. Both flags are set even for an unknown action, but the false return tells the
    // caller not to use them.
    bool DownUp(std::string_view action, bool& down, bool& tap) {
        tap = action == "tap";
        down = action == "down" || tap;
        return action == "down" || action == "up" || tap ||
               Fail(fmt::format("unknown action \"{}\"", action));
    }

    // Appends the events of one line to `out`. A failure can leave some there already, as a
    // pointer line stores its move before the button is checked; that does no harm because Parse()
    // drops the whole entry.
    bool Event(std::vector<InputEvent>& out) {
        using K = InputEvent::Kind;
        std::string_view kind, action;
        if (!Word(kind, "event")) return false;
        InputEvent e;
        if (kind == "key") {
            bool down, tap;
            if (!Word(action, "down, up or tap") || !DownUp(action, down, tap) || !Key(e.key) || !End())
                return false;
            e.kind = K::Key;
            e.down = down;
            out.push_back(e);
            // A tap is a press followed by a release in the same entry; both are posted together,
            // in this order.
            if (tap) {
                e.down = false;
                out.push_back(e);
            }
            return true;
        }
        if (kind == "pointer") {
            if (!Word(action, "move, down, up or click")) return false;
            Vector2 p;
            if (!Point(p)) return false;
            InputEvent move;
            move.kind = K::PointerMove;
            move.position = p;
            // Every pointer action moves first, so a press lands at the given point. "pointer
            // click 100 200 1" becomes three events: a move to (100, 200), Mouse1 down, Mouse1 up.
            out.push_back(move);
            if (action == "move") return End();
            if (action != "down" && action != "up" && action != "click")
                return Fail(fmt::format("unknown pointer action \"{}\"", action));
            // The button is optional and defaults to 0. The limit of 6 matches the last mouse key,
            // so the sum below stays within Mouse0 to Mouse6.
            long long button = 0;
            if (at < w.size() && (!Whole(w[at++], button) || button < 0 || button > 6))
                return Fail("the button is not 0 to 6");
            if (!End()) return false;
            e.kind = K::Key;
            e.key = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + static_cast<int>(button));
            // Only "down" and "click" get this far besides "up", so anything that isn't "up" is a
            // press.
            e.down = action != "up";
            out.push_back(e);
            if (action == "click") {
                e.down = false;
                out.push_back(e);
            }
            return true;
        }
        if (kind == "scroll") {
            float a, b = 0;
            if (!Float(a, "scroll amount")) return false;
            bool two = at < w.size();
            if (two && !Float(b, "scroll amount")) return false;
            if (!End()) return false;
            e.kind = K::Scroll;
            // One number scrolls vertically and two give x then y: "scroll 2" is (0, 2), "scroll 1
            // 2" is (1, 2).
            e.position = two ? Vector2(a, b) : Vector2(0, a);
            out.push_back(e);
            return true;
        }
        if (kind == "axis") {
            std::string_view name;
            if (!Word(name, "axis name") || !Float(e.value, "axis value") || !End()) return false;
            e.kind = K::VirtualAxis;
            e.name = std::string(name);
            out.push_back(e);
            return true;
        }
        if (kind == "button") {
            std::string_view name;
            bool down, tap;
            if (!Word(action, "down, up or tap") || !DownUp(action, down, tap) ||
                !Word(name, "button name") || !End())
                return false;
            e.kind = K::VirtualButton;
            e.name = std::string(name);
            e.down = down;
            out.push_back(e);
            if (tap) {
                e.down = false;
                out.push_back(e);
            }
            return true;
        }
        if (kind == "touch") {
            long long finger;
            std::string_view f;
            if (!Word(action, "begin, move, end or cancel") || !Word(f, "finger")) return false;
            // The range check comes before the cast to int, so the conversion can't lose anything.
            if (!Whole(f, finger) || finger < 0 || finger > 1000)
                return Fail(fmt::format("bad finger \"{}\"", f));
            e.finger = static_cast<int>(finger);
            if (action == "cancel") {
                e.kind = K::TouchCancel;
                // A cancel may leave out the point, but if it gives one, both x and y are
                // required.
                if (at < w.size() && !Point(e.position)) return false;
            } else {
                // The point is read before the action is checked, so an unknown action without
                // coordinates is reported as a missing x.
                if (!Point(e.position)) return false;
                if (action == "begin")
                    e.kind = K::TouchBegin;
                else if (action == "move")
                    e.kind = K::TouchMove;
                else if (action == "end")
                    e.kind = K::TouchEnd;
                else
                    return Fail(fmt::format("unknown touch action \"{}\"", action));
            }
            if (!End()) return false;
            out.push_back(e);
            return true;
        }
        return Fail(fmt::format("unknown event \"{}\"", kind));
    }

    // Reads the moment, then hands the remaining words to Event(). "frame 5 key tap Space" gives
    // an entry for frame 5 with two events.
    bool Entry(TimelineEntry& entry) {
        std::string_view when, value;
        if (!Word(when, "\"at\" or \"frame\"") || !Word(value, "moment")) return false;
        if (when == "at") {
            entry.when = TimelineEntry::When::Time;
            if (!Number(value, entry.time) || entry.time < 0 || entry.time > kTimelineMaxSeconds)
                return Fail(fmt::format("bad time \"{}\" (0 to {} seconds)", value, kTimelineMaxSeconds));
        } else if (when == "frame") {
            entry.when = TimelineEntry::When::Frame;
            // Frames count from 1, so 0 is refused, while a time of 0 is allowed.
            if (!Whole(value, entry.frame) || entry.frame < 1 || entry.frame > kTimelineMaxFrame)
                return Fail(fmt::format("bad frame \"{}\" (1 to {})", value, kTimelineMaxFrame));
        } else {
            return Fail(fmt::format("a line starts with \"at\" or \"frame\", not \"{}\"", when));
        }
        return Event(entry.events);
    }
};
} // namespace

InputTimeline InputTimeline::Parse(std::string_view text, const std::string& origin) {
    InputTimeline t;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Blank and comment lines are counted too, so the numbers in messages match what an editor
        // shows.
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        LineParser p;
        p.w = Words(line);
        // Skips lines that hold nothing, or nothing but a comment, without an error.
        if (p.w.empty()) continue;
        TimelineEntry entry;
        entry.line = lineNo;
        if (p.Entry(entry)) {
            t.entries.push_back(std::move(entry));
        } else {
            Log::ErrorF("{}:{}: {}; the line is skipped", origin, lineNo, p.error);
            t.errors.push_back({lineNo, p.error});
        }
        // The text ran out without a newline, so this was the last line.
        if (end == text.size()) break;
    }
    return t;
}

InputTimeline InputTimeline::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::ErrorF("{}: the input timeline can't be read", path);
        InputTimeline t;
        t.errors.push_back({0, "the file can't be read"});
        return t;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path);
}

InputTimelineSource::InputTimelineSource(InputTimeline t) : timeline(std::move(t)) {
    // The queues hold indices, not copies. An index is also the entry's place in the file, which
    // Feed() uses to put due entries back in file order.
    for (std::size_t i = 0; i < timeline.entries.size(); ++i)
        (timeline.entries[i].when == TimelineEntry::When::Frame ? byFrame : byTime).push_back(i);
    auto& entries = timeline.entries;
    // A stable sort keeps entries of the same frame in the order they were written.
    std::stable_sort(byFrame.begin(), byFrame.end(),
                     [&](std::size_t a, std::size_t b) { return entries[a].frame < entries[b].frame; });
    std::stable_sort(byTime.begin(), byTime.end(),
                     [&](std::size_t a, std::size_t b) { return entries[a].time < entries[b].time; });
}

void InputTimelineSource::Feed(InputSystem& input, long long frame, double time) {
    // Times are compared with a little slack, so "at 0.1" is frame 5 at 0.02 s, not frame 6.
    constexpr double kSlack = 1e-6;
    // Each entry is looked at once when it falls due (and the first one not yet due once a
    // frame), so a dense script costs no more per entry than a sparse one.
    std::vector<std::size_t> due;
    // Moves one queue's cursor past everything due and collects the indices. Stopping at the first
    // entry not yet due is right only because the queue is sorted.
    auto take = [&](const std::vector<std::size_t>& order, std::size_t& cursor, auto isDue) {
        for (; cursor < order.size(); ++cursor) {
            ++examined;
            if (!isDue(timeline.entries[order[cursor]])) break;
            due.push_back(order[cursor]);
        }
    };
    // Compared with >= rather than ==, so entries aren't lost if frames are skipped: a first call
    // at frame 5 posts those of frames 1 to 5.
    take(byFrame, nextFrame, [&](const TimelineEntry& e) { return frame >= e.frame; });
    take(byTime, nextTime, [&](const TimelineEntry& e) { return time + kSlack >= e.time; });
    // Entries of the same moment apply in file order, whichever way they name it.
    std::sort(due.begin(), due.end());
    for (std::size_t i : due)
        for (const InputEvent& ev : timeline.entries[i].events)
            input.Post(ev);
}

} // namespace engine
