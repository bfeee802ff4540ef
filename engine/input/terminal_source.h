#pragma once
// Live play from a terminal: keys as they are typed. Standard input is read without blocking;
// when it is a terminal it is put in raw mode (no echo, no line buffering) and restored when
// the source goes. A terminal reports no releases, so every typed key is a tap: down on one
// frame, up on the next. Letters, digits, space, return, tab, backspace, escape and the arrow
// keys are understood; other bytes are ignored.

#include "engine/input/input_source.h"
#include "engine/input/key_code.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TerminalInputSource : public InputSource {
public:
    // -1: standard input.
    explicit TerminalInputSource(int fd = -1);
    ~TerminalInputSource() override;
    TerminalInputSource(const TerminalInputSource&) = delete;
    TerminalInputSource& operator=(const TerminalInputSource&) = delete;

    void Feed(InputSystem& input, long long frame, double time) override;

    // The keys a chunk of typed bytes stands for; an unfinished escape sequence is kept in
    // `pending` for the next chunk.
    static std::vector<KeyCode> Decode(std::string& pending, std::string_view bytes);

private:
    int fd;
    bool rawMode = false;
    struct Saved;
    Saved* saved = nullptr;
    std::string pending;
};

} // namespace engine
