#pragma once
// Holds a terminal in the mode live play needs (no echo, no line buffering, keys as they are
// typed, reads that never block) and gives it back as it was: when the guard goes, at exit,
// on Ctrl-C, SIGTERM, SIGHUP or SIGQUIT, and on a crash. The first of those interruptions only
// raises Interrupted(), so the game can stop at the end of its frame and keep what it stored;
// a second one leaves at once. A crash restores the terminal and then goes on as it would have
// without the guard. One guard at a time; a second one while the first lives does nothing.

namespace engine {

class TerminalGuard {
public:
    // `fd` is the terminal to read from; `out` the one the view is drawn on (for the cursor).
    explicit TerminalGuard(int fd, int out = 1);
    ~TerminalGuard();
    TerminalGuard(const TerminalGuard&) = delete;
    TerminalGuard& operator=(const TerminalGuard&) = delete;

    // True when `fd` is a terminal and its mode was changed.
    bool RawMode() const;
    // Hides the cursor while a view is redrawn; it shows again when the terminal is restored.
    static void HideCursor();
    // A stop was asked for (Ctrl-C and the like) since the guard was made.
    static bool Interrupted();
    // Puts the terminal back now; safe in a signal handler and to call more than once.
    static void Restore();

private:
    bool owner = false;
};

} // namespace engine
