/*
 * Saves a terminal's mode and descriptor flags, switches it to unbuffered, silent, non-blocking
 * input, and puts both back from the destructor, an exit hook or a signal handler. These all go
 * through Restore(), which works on file-level state because a signal handler is given no object.
 * The `owned` flag gates that state: Restore() does nothing until it is set.
 */
#include "engine/input/terminal_guard.h"

#include "engine/core/log.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace engine {
namespace {

// Signal handlers read this state, so it is plain data set before they are installed.
struct Saved {
    int fd = -1, out = 1;
    int flags = -1;
    bool haveMode = false;
    termios mode{};
};
Saved saved;
volatile std::sig_atomic_t owned = 0;
volatile std::sig_atomic_t cursorHidden = 0;
volatile std::sig_atomic_t interrupted = 0;

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kSignalCount = 65;
// Indexed by signal number, so each handler can find what it replaced.
struct sigaction previous[kSignalCount];

void RestorePrevious(int sig) {
    if (sig > 0 && sig < kSignalCount) sigaction(sig, &previous[sig], nullptr);
}

void OnStop(int sig) {
    TerminalGuard::Restore();
    // A second stop signal exits with the shell's usual code, such as 130 for SIGINT (2).
    if (interrupted) _exit(128 + sig);
    interrupted = 1;
}

void OnCrash(int sig) {
    TerminalGuard::Restore();
    // Whatever handled the signal before (the default, or a sanitizer's report) takes it on.
    RestorePrevious(sig);
    // The signal is blocked while its handler runs, so this one is delivered to the restored
    // handler after the return.
    raise(sig);
}

void Install(const int* signals, std::size_t count, void (*handler)(int)) {
    for (std::size_t i = 0; i < count; ++i) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(signals[i], &action, &previous[signals[i]]);
    }
}

bool atExitRegistered = false;

} // namespace

TerminalGuard::TerminalGuard(int fd, int out) {
    if (owned) {
        Log::Warning("The terminal is already held for live play; a second hold changes nothing");
        return;
    }
    owner = true;
    saved = Saved{};
    saved.fd = fd;
    saved.out = out;
    saved.flags = fcntl(fd, F_GETFL, 0);
    if (isatty(fd) && tcgetattr(fd, &saved.mode) == 0) saved.haveMode = true;
    interrupted = 0;
    cursorHidden = 0;
    // Set after the saved values are complete and before any handler can run.
    owned = 1;
    Install(kStopSignals, std::size(kStopSignals), OnStop);
    Install(kCrashSignals, std::size(kCrashSignals), OnCrash);
    // Registered once per process, as exit hooks can't be removed.
    if (!atExitRegistered) atExitRegistered = std::atexit([] { Restore(); }) == 0;

    if (saved.flags >= 0) fcntl(fd, F_SETFL, saved.flags | O_NONBLOCK);
    if (saved.haveMode) {
        termios raw = saved.mode;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        // With both at zero, read returns at once even when no byte is waiting.
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        // Ctrl-Z would stop the game with the terminal still raw; Ctrl-C stays a stop.
        raw.c_cc[VSUSP] = _POSIX_VDISABLE;
        // Forgetting the mode makes RawMode() false and leaves Restore() nothing to undo.
        if (tcsetattr(fd, TCSANOW, &raw) != 0) saved.haveMode = false;
    }
}

TerminalGuard::~TerminalGuard() {
    if (!owner) return;
    Restore();
    for (int sig : kStopSignals)
        RestorePrevious(sig);
    for (int sig : kCrashSignals)
        RestorePrevious(sig);
    owned = 0;
}

bool TerminalGuard::RawMode() const {
    return owner && saved.haveMode;
}

void TerminalGuard::HideCursor() {
    if (!owned || !isatty(saved.out)) return;
    // Set before the write, so an interruption in between still shows the cursor again.
    cursorHidden = 1;
    (void)!write(saved.out, "\x1b[?25l", 6);
}

bool TerminalGuard::Interrupted() {
    return interrupted != 0;
}

void TerminalGuard::Restore() {
    if (!owned) return;
    if (saved.haveMode) tcsetattr(saved.fd, TCSANOW, &saved.mode);
    if (saved.flags >= 0) fcntl(saved.fd, F_SETFL, saved.flags);
    if (cursorHidden) {
        cursorHidden = 0;
        (void)!write(saved.out, "\x1b[?25h", 6);
    }
}

} // namespace engine
