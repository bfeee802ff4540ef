/*
 * Turns bytes typed at a terminal into key taps or screen touches, and parses the key map that
 * decides which. Each frame Feed() drains what is waiting, lets Decode() translate it, and looks
 * every key up in the map: a mapped key touches its point, another is tapped. An escape sequence
 * cut off between two reads is carried over in `pending`, so chunks must be decoded in the order
 * they arrive.
 */
#include "engine/input/terminal_source.h"

#include "engine/core/log.h"
#include "engine/input/input_system.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <poll.h>
#include <unistd.h>

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
    // The cast matters: isspace is undefined for negative values, which a plain char above 127 can
    // have.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Cuts the first word off `rest` and leaves the remainder there, so successive calls walk along a
// line. It returns an empty view once nothing is left.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end])))
        ++end;
    std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

bool Coordinate(std::string_view w, float& out) {
    double d;
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), d);
    // The whole word must be a number, so "12px" fails; from_chars also reads "inf" and "nan",
    // hence the finite test. A missing word is empty and fails too.
    if (ec != std::errc() || p != w.data() + w.size() || !std::isfinite(d) || std::abs(d) > 1e6) return false;
    out = static_cast<float>(d);
    return true;
}

KeyCode Arrow(char c) {
    switch (c) {
    case 'A':
        return KeyCode::UpArrow;
    case 'B':
        return KeyCode::DownArrow;
    case 'C':
        return KeyCode::RightArrow;
    case 'D':
        return KeyCode::LeftArrow;
    default:
        return KeyCode::None;
    }
}

} // namespace

std::vector<LiveKey> ParseLiveKeys(std::string_view text, const std::string& origin) {
    std::vector<LiveKey> out;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int lineNo = 0;
    while (!text.empty()) {
        std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // The last line may have no newline; without the cap, end + 1 would pass the end of the
        // text.
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNo;
        // Comments are cut before the words are split, so a label can't contain "#".
        line = line.substr(0, std::min(line.find('#'), line.size()));
        std::string_view rest = line;
        std::string_view name = NextWord(rest);
        if (name.empty()) continue;
        LiveKey k;
        auto code = KeyCodeFromName(name);
        // x is read before y, as declarators in one declaration are initialised from left to
        // right. What remains in `rest` becomes the label, spaces included.
        std::string_view x = NextWord(rest), y = NextWord(rest);
        if (!code || *code == KeyCode::None) {
            Log::ErrorF("{}:{}: unknown key \"{}\"; the line is skipped", origin, lineNo, name);
            continue;
        }
        if (!Coordinate(x, k.point.x) || !Coordinate(y, k.point.y)) {
            Log::ErrorF("{}:{}: expected a key, x and y; the line is skipped", origin, lineNo);
            continue;
        }
        k.key = *code;
        k.label = std::string(Trim(rest));
        out.push_back(std::move(k));
    }
    return out;
}

// Members are initialised in declaration order, so fd already holds the resolved descriptor when
// the guard takes it.
TerminalInputSource::TerminalInputSource(int f, std::vector<LiveKey> k)
    : fd(f < 0 ? STDIN_FILENO : f), guard(fd), keys(std::move(k)) {}

void TerminalInputSource::Feed(InputSystem& input, long long, double) {
    // Once a stop is asked for, the terminal may already be back in its own (blocking) mode.
    if (TerminalGuard::Interrupted()) return;
    char buffer[256];
    std::string bytes;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        // A timeout of 0 only asks whether input is waiting, so a frame is never held up.
        if (poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN)) break;
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    for (KeyCode code : Decode(pending, bytes)) {
        // The first entry wins when the map lists a key twice.
        auto live = std::find_if(keys.begin(), keys.end(), [&](const LiveKey& k) { return k.key == code; });
        if (live == keys.end()) {
            input.TapKey(code);
            continue;
        }
        // The lift waits a frame behind the touch, as a second change of one finger does.
        input.BeginTouch(0, live->point);
        input.EndTouch(0, live->point);
    }
}

std::vector<KeyCode> TerminalInputSource::Decode(std::string& pending, std::string_view bytes) {
    std::string data = pending + std::string(bytes);
    pending.clear();
    std::vector<KeyCode> out;
    for (std::size_t i = 0; i < data.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(data[i]);
        if (c == 27) {
            // A lone ESC is the escape key; ESC [ ... and ESC O x are sequences of other keys,
            // of which only the arrows are kept.
            if (i + 1 >= data.size()) {
                out.push_back(KeyCode::Escape);
                continue;
            }
            char kind = data[i + 1];
            if (kind == 'O') {
                if (i + 2 >= data.size()) {
                    pending = data.substr(i);
                    break;
                }
                // ESC O A, for example, is the up arrow. An unknown third byte is dropped with its
                // sequence instead of being read as a letter.
                if (KeyCode k = Arrow(data[i + 2]); k != KeyCode::None) out.push_back(k);
                i += 2;
                continue;
            }
            // Only the ESC is used up here; the next byte is decoded by itself, so ESC followed by
            // "a" gives Escape and then A.
            if (kind != '[') {
                out.push_back(KeyCode::Escape);
                continue;
            }
            // Parameters and intermediates (0x20 to 0x3F), then one final byte (0x40 to 0x7E).
            std::size_t j = i + 2;
            while (j < data.size() && data[j] >= 0x20 && data[j] <= 0x3F)
                ++j;
            if (j >= data.size()) {
                // Keep an unfinished sequence for the next read, but not a flood of bytes.
                if (data.size() - i <= 16) pending = data.substr(i);
                break;
            }
            // Arrows count only without parameters: ESC [ A has its final byte at i + 2. In ESC [
            // 3 ~ the scan stops at i + 3, so nothing is added and the whole sequence is passed
            // over.
            if (j == i + 2)
                if (KeyCode k = Arrow(data[j]); k != KeyCode::None) out.push_back(k);
            i = j;
        } else if (std::isalpha(c)) {
            // Upper and lower case give the same key: "c" is A + 2. This needs the letter codes to
            // be consecutive, and the digits below likewise.
            out.push_back(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (std::tolower(c) - 'a')));
        } else if (std::isdigit(c)) {
            out.push_back(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0')));
        } else if (c == ' ') {
            out.push_back(KeyCode::Space);
        } else if (c == '\n' || c == '\r') {
            out.push_back(KeyCode::Return);
        } else if (c == '\t') {
            out.push_back(KeyCode::Tab);
        } else if (c == 127 || c == 8) {
            out.push_back(KeyCode::Backspace);
        }
    }
    return out;
}

} // namespace engine
