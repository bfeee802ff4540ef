#pragma once
// Live play from a terminal: keys as they are typed. Standard input is read without blocking;
// a TerminalGuard holds it in raw mode and gives it back. A terminal reports no releases, so
// every typed key is a tap: down on one frame, up on the next. Letters, digits, space, return,
// tab, backspace, escape and the arrow keys are understood; other bytes and escape sequences
// (function keys, Home, ...) are ignored whole.
//
// A live key map stands in for the screen a phone player touches: each of its keys, typed,
// touches the screen at its point and lifts a frame later, instead of tapping the key.

#include "engine/core/math.h"
#include "engine/input/input_source.h"
#include "engine/input/key_code.h"
#include "engine/input/terminal_guard.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LiveKey {
    KeyCode key = KeyCode::None;
    Vector2 point{0, 0}; // screen pixels from the bottom left
    std::string label;   // what it stands for, shown in the key map
};

// One entry per line, "#" starts a comment: <key name> <x> <y> <label...>, e.g.
//   U 1720 160 the Use button
// A bad line is logged with its number and skipped.
std::vector<LiveKey> ParseLiveKeys(std::string_view text, const std::string& origin = "live keys");

class TerminalInputSource : public InputSource {
public:
    // -1: standard input.
    explicit TerminalInputSource(int fd = -1, std::vector<LiveKey> keys = {});
    TerminalInputSource(const TerminalInputSource&) = delete;
    TerminalInputSource& operator=(const TerminalInputSource&) = delete;

    void Feed(InputSystem& input, long long frame, double time) override;
    bool RawMode() const { return guard.RawMode(); }

    // The keys a chunk of typed bytes stands for; an unfinished escape sequence is kept in
    // `pending` for the next chunk.
    static std::vector<KeyCode> Decode(std::string& pending, std::string_view bytes);

private:
    int fd;
    TerminalGuard guard;
    std::vector<LiveKey> keys;
    std::string pending;
};

} // namespace engine
