#include "engine/input/terminal_source.h"

#include "engine/input/input_system.h"

#include <cctype>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace engine {

struct TerminalInputSource::Saved {
    termios mode;
    int flags;
};

TerminalInputSource::TerminalInputSource(int f) : fd(f < 0 ? STDIN_FILENO : f) {
    saved = new Saved{};
    saved->flags = fcntl(fd, F_GETFL, 0);
    if (saved->flags >= 0) fcntl(fd, F_SETFL, saved->flags | O_NONBLOCK);
    if (isatty(fd) && tcgetattr(fd, &saved->mode) == 0) {
        termios raw = saved->mode;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        rawMode = tcsetattr(fd, TCSANOW, &raw) == 0;
    }
}

TerminalInputSource::~TerminalInputSource() {
    if (rawMode) tcsetattr(fd, TCSANOW, &saved->mode);
    if (saved->flags >= 0) fcntl(fd, F_SETFL, saved->flags);
    delete saved;
}

void TerminalInputSource::Feed(InputSystem& input, long long, double) {
    char buffer[256];
    std::string bytes;
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    for (KeyCode k : Decode(pending, bytes))
        input.TapKey(k);
}

std::vector<KeyCode> TerminalInputSource::Decode(std::string& pending, std::string_view bytes) {
    std::string data = pending + std::string(bytes);
    pending.clear();
    std::vector<KeyCode> out;
    for (std::size_t i = 0; i < data.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(data[i]);
        if (c == 27) {
            // Arrow keys arrive as ESC [ A..D; a lone ESC is the escape key.
            if (i + 1 >= data.size()) {
                out.push_back(KeyCode::Escape);
                continue;
            }
            if (data[i + 1] == '[') {
                if (i + 2 >= data.size()) {
                    pending = data.substr(i);
                    break;
                }
                char a = data[i + 2];
                KeyCode k = a == 'A'   ? KeyCode::UpArrow
                            : a == 'B' ? KeyCode::DownArrow
                            : a == 'C' ? KeyCode::RightArrow
                            : a == 'D' ? KeyCode::LeftArrow
                                       : KeyCode::None;
                if (k != KeyCode::None) out.push_back(k);
                i += 2;
                continue;
            }
            out.push_back(KeyCode::Escape);
        } else if (std::isalpha(c)) {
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
