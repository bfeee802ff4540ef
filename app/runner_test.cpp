// The runner as a player or a script meets it: the built program, its exit codes, what it
// prints where, the folders it stores in, and the terminal it leaves behind.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utmp.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "vrex-runner-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// Runs in the source folder, with a home of its own so that the user's folders stay out of it.
void Exec(const std::vector<std::string>& args, const fs::path& home) {
    if (chdir(VREX_SOURCE_DIR) != 0) _exit(126);
    setenv("HOME", home.c_str(), 1);
    unsetenv("VREX_PERSISTENT_DIR");
    unsetenv("XDG_DATA_HOME");
    std::vector<char*> argv;
    std::string program = VREX_RUNNER;
    argv.push_back(program.data());
    for (auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

struct Result {
    int code = -1;
    std::string out, err;
};

struct Runner {
    TempDir home;

    Result Run(const std::vector<std::string>& args) {
        TempDir logs;
        pid_t pid = fork();
        if (pid == 0) {
            int null = open("/dev/null", O_RDONLY);
            int out = open((logs.path / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            int err = open((logs.path / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(null, 0);
            dup2(out, 1);
            dup2(err, 2);
            Exec(args, home.path);
        }
        Result r;
        int status = 0;
        waitpid(pid, &status, 0);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.out = ReadFile(logs.path / "out");
        r.err = ReadFile(logs.path / "err");
        return r;
    }
};

} // namespace

TEST(Runner, MistakesInTheArgumentsAreErrorsThatSayWhat) {
    TempDir data;
    WriteFile(data.path / "project.json", R"({"scenes": ["Broken"]})");
    WriteFile(data.path / "scenes" / "Broken.json", "{ \"objects\": [");
    TempDir empty;
    WriteFile(empty.path / "project.json", "{}");
    struct Case {
        std::vector<std::string> args;
        std::string message;
        int code = 2;
    };
    const Case cases[] = {
        {{"play", "--trace", "log,uii"}, "unknown trace \"uii\"; the traces are log, ui, sound, analytics"},
        {{"play", "--frames", "-5"}, "--frames must be from 1 to 100000000"},
        {{"play", "--frames", "0"}, "--frames must be from 1"},
        {{"play", "--frames", "1000000000"}, "--frames must be from 1"},
        {{"play", "--seconds", "-1"}, "--seconds must be more than 0"},
        {{"play", "--seconds", "1e300"}, "--seconds must be more than 0 and at most 1000000"},
        {{"play", "--seconds", "nan"}, "--seconds must be"},
        {{"play", "--seconds", "100000", "--fixed-step", "0.0001"}, "is more than 100000000 frames"},
        {{"play", "--fixed-step", "0"}, "--fixed-step must be more than 0"},
        {{"play", "--input", "no/such/timeline.txt"}, "no input timeline at 'no/such/timeline.txt'"},
        {{"play", "--scene", "Cellar"}, "no scene 'Cellar' in 'data/demo'; the scenes are: First, GAMEPLAY"},
        {{"play", "no/such/folder"}, "no game data folder at 'no/such/folder'"},
        {{"play", "--ads", "fill=2"}, "bad --ads setting \"fill=2\""},
        {{"play", "--ads", "colour=red"}, "bad --ads setting \"colour=red\""},
        {{"play", "--frames", "many"}, "--frames"},
        {{"play", data.path.string()}, "scene 'Broken' could not be loaded", 1},
        {{"play", empty.path.string()}, "the data folder lists no scenes"},
        {{"types", "NoSuchType"}, "no component type 'NoSuchType'"},
    };
    Runner runner;
    for (const Case& c : cases) {
        Result r = runner.Run(c.args);
        std::string line = fmt::format("{}", fmt::join(c.args, " "));
        EXPECT_EQ(r.code, c.code) << line << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << line << "\nstderr: " << r.err;
        EXPECT_EQ(r.out.find("--- ui"), std::string::npos) << line << ": nothing was played";
    }
}

TEST(Runner, WarningsAndErrorsReachStderrWhateverTheTrace) {
    Runner runner;
    Result quiet = runner.Run({"play", "--trace", "ui", "--frames", "60"});
    EXPECT_EQ(quiet.code, 0) << quiet.err;
    EXPECT_NE(quiet.err.find("[error] Open App Ad are disabled"), std::string::npos) << quiet.err;
    EXPECT_EQ(quiet.out.find("[info]"), std::string::npos) << "info lines come with --trace log only";

    Result logged = runner.Run({"play", "--trace", "log", "--frames", "60"});
    EXPECT_NE(logged.err.find("[error] Open App Ad are disabled"), std::string::npos);
    EXPECT_NE(logged.out.find("[info]"), std::string::npos);
}

TEST(Runner, TwoScriptedRunsInARowBothMeetTheGate) {
    Runner runner;
    const std::vector<std::string> run{"play", "--trace", "ui", "--frames", "150"};
    for (int i = 0; i < 2; ++i) {
        Result r = runner.Run(run);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find("How old are you?"), std::string::npos)
            << "run " << i + 1 << " skipped the gate";
    }
    EXPECT_FALSE(fs::exists(runner.home.path / ".local")) << "a scripted run leaves the user's folder alone";

    // What a named folder stores is kept: the second run there finds the gate answered.
    TempDir kept;
    auto persistent = std::vector<std::string>(run);
    persistent.insert(persistent.end(), {"--persistent", kept.path.string()});
    EXPECT_NE(runner.Run(persistent).out.find("How old are you?"), std::string::npos);
    EXPECT_EQ(runner.Run(persistent).out.find("How old are you?"), std::string::npos);
}

TEST(Runner, TheUiTracePrintsEachChangeOnceItHasSettled) {
    Runner runner;
    Result r = runner.Run({"play", "--trace", "ui"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The menu, the loader, then the house: the loader's read is given the time a player would
    // wait for it, so the house comes at the same moment as in the scenario tests and the pick-up
    // at 11 s finds the key.
    auto menu = r.out.find("NewGame: Image  [Button]");
    auto loader = r.out.find("Press any key or tap the screen to continue");
    auto house = r.out.find("Canvas HUD");
    ASSERT_NE(menu, std::string::npos) << r.out;
    EXPECT_LT(menu, loader);
    EXPECT_LT(loader, house);
    // The pick-up notice and the hint fade in over most of a second: one view, at full colour.
    auto from = r.out.find("--- ui at 11.00 s");
    auto to = r.out.find("--- ui at 12.00 s");
    ASSERT_NE(from, std::string::npos) << r.out;
    ASSERT_NE(to, std::string::npos) << r.out;
    std::string pickUp = r.out.substr(from, to - from);
    EXPECT_NE(pickUp.find("--- ui at 11.12 s"), std::string::npos) << pickUp;
    EXPECT_EQ(pickUp.find("\"PICKED UP KEY\" #"), std::string::npos) << "a view in the middle of the fade";
    EXPECT_NE(pickUp.find("Text \"PICKED UP KEY\"\n"), std::string::npos);
    EXPECT_LE(Count(pickUp, "--- ui at "), 3) << "the tap, the notice, the notice settled";
    // A view for each change the player sees over the minute of play, never one a frame: the
    // fades of the loader, the notices and the panels would print hundreds.
    EXPECT_LT(Count(r.out, "--- ui at "), 100) << r.out;
}

TEST(Runner, TheScreenViewIsRedrawnWhenItChangesNotEveryFrame) {
    Runner runner;
    Result r = runner.Run({"play", "--show", "--frames", "500"});
    ASSERT_EQ(r.code, 0) << r.err;
    int redraws = Count(r.out, "\x1b[2J");
    EXPECT_GT(redraws, 3);
    EXPECT_LE(redraws, 101) << "at most ten a second of the run's ten seconds, and the last";
}

TEST(Runner, HelpShowsTheDefaultsAndTheAdKeysAndTypesListTheFields) {
    Runner runner;
    Result help = runner.Run({"play", "--help"});
    EXPECT_EQ(help.code, 0);
    for (const char* text : {"DATA_DIR TEXT=data/demo", "--fixed-step FLOAT=0.02", "--trace TEXT=[log]",
                             "viewer (watch|close)", "rewarded.viewer=close", "Ctrl-C quits"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text;

    Result types = runner.Run({"types", "Slider"});
    EXPECT_EQ(types.code, 0) << types.err;
    EXPECT_NE(types.out.find("Slider (engine::Slider), a Selectable"), std::string::npos) << types.out;
    EXPECT_NE(types.out.find("maxValue                 number = 1.0"), std::string::npos) << types.out;
    EXPECT_NE(types.out.find("interactable             true or false = true"), std::string::npos)
        << "fields of the base type too";
}

// ------------------------------------------------------------------ live play in a terminal

namespace {

struct LiveRun {
    int master = -1, slave = -1;
    pid_t pid = -1;
    std::string screen;
    TempDir home, persistent;

    explicit LiveRun(std::vector<std::string> extra) {
        if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return;
        std::vector<std::string> args{"play", "--live", "--persistent", persistent.path.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        pid = fork();
        if (pid == 0) {
            close(master);
            if (login_tty(slave) != 0) _exit(125);
            Exec(args, home.path);
        }
    }
    ~LiveRun() {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (master >= 0) close(master);
        if (slave >= 0) close(slave);
    }
    void Drain(int waitMs) {
        pollfd p{master, POLLIN, 0};
        char buffer[4096];
        while (poll(&p, 1, waitMs) > 0 && (p.revents & POLLIN)) {
            ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0) break;
            screen.append(buffer, static_cast<std::size_t>(n));
            waitMs = 0;
        }
    }
    bool WaitFor(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(120)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (screen.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > end) return false;
            Drain(100);
        }
        return true;
    }
    bool WaitUntilRaw(std::chrono::seconds limit = std::chrono::seconds(60)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (Mode().c_lflag & (ECHO | ICANON)) {
            if (std::chrono::steady_clock::now() > end) return false;
            Drain(20);
        }
        return true;
    }
    // The exit code, or 128 + the signal that ended it; -1 if it is still running at the limit.
    int WaitForExit(std::chrono::seconds limit = std::chrono::seconds(120)) {
        auto end = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) return -1;
            Drain(50);
        }
        Drain(0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    termios Mode() const {
        termios t{};
        tcgetattr(slave, &t);
        return t;
    }
};

bool Cooked(const termios& t) {
    return (t.c_lflag & ECHO) && (t.c_lflag & ICANON);
}

} // namespace

TEST(LiveRunner, TheTerminalIsGivenBackHoweverThePlayEnds) {
    struct Case {
        const char* how;
        std::vector<std::string> extra;
        int signal; // sent once the game runs; 0: typed Ctrl-C; -1: nothing, it ends by itself
        bool clean; // the run ends with exit code 0
    };
    const Case cases[] = {
        {"at the end of --seconds", {"--seconds", "1"}, -1, true},
        {"on Ctrl-C", {}, 0, true},
        {"on SIGTERM", {}, SIGTERM, true},
        {"on a crash", {"--show"}, SIGSEGV, false},
        {"on an abort", {}, SIGABRT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        LiveRun live(c.extra);
        ASSERT_GT(live.pid, 0);
        ASSERT_TRUE(Cooked(live.Mode())) << "a new terminal echoes and reads lines";
        ASSERT_TRUE(live.WaitFor("Ctrl-C")) << live.screen;
        EXPECT_NE(live.screen.find("the on-screen Use button"), std::string::npos) << "the key map shows";
        if (c.signal != -1) {
            // Playing: keys arrive as typed, without echo.
            ASSERT_TRUE(live.WaitUntilRaw()) << live.screen;
            if (c.extra == std::vector<std::string>{"--show"}) {
                ASSERT_TRUE(live.WaitFor("Canvas GateCanvas"));
            }
            if (c.signal == 0)
                ASSERT_EQ(write(live.master, "\x03", 1), 1);
            else
                kill(live.pid, c.signal);
        }
        int code = live.WaitForExit();
        ASSERT_NE(code, -1) << "the run did not end";
        if (c.clean)
            EXPECT_EQ(code, 0) << live.screen;
        else
            EXPECT_NE(code, 0);
        EXPECT_TRUE(Cooked(live.Mode())) << "echo and line mode are back";
        if (!c.extra.empty() && c.extra[0] == "--show") {
            EXPECT_NE(live.screen.find("\x1b[?25l"), std::string::npos);
            EXPECT_NE(live.screen.find("\x1b[?25h", live.screen.rfind("\x1b[?25l")), std::string::npos)
                << "the cursor shows again";
        }
    }
}

TEST(LiveRunner, TheGateTheMenuTheLoaderAndThePlaySceneAreWorkedFromTheKeyboard) {
    LiveRun live({"--show"});
    ASSERT_GT(live.pid, 0);
    ASSERT_TRUE(live.WaitFor("How old are you?")) << live.screen;
    ASSERT_TRUE(live.WaitUntilRaw());
    // One key at a time, each once the screen shows what the one before did.
    const std::pair<const char*, const char*> steps[] = {
        {"\t", "AgeSlider: Image  Slider 16 of 4..19 (selected)"},
        {"\t", "Confirm: Image  [Button] (selected)"},
        {"\r", "May we show ads picked for you?"},
        {"\t", "Yes: Image  [Button] (selected)"},
        {" ", "Canvas MainMenu"},
        {"\t", "NewGame: Image  [Button] (selected)"},
        {"\r", "Press any key or tap the screen to continue"},
        {" ", "Canvas HUD"},
        {"u", "PICKED UP KEY"},
    };
    for (auto& [key, shows] : steps) {
        ASSERT_EQ(write(live.master, key, 1), 1);
        ASSERT_TRUE(live.WaitFor(shows)) << "waiting for " << shows << " in\n" << live.screen;
    }
    ASSERT_EQ(write(live.master, "\x03", 1), 1);
    EXPECT_EQ(live.WaitForExit(), 0);

    // The answers are stored: a run on the same folder goes past the gate.
    Runner runner;
    Result again = runner.Run(
        {"play", "--trace", "ui", "--frames", "100", "--persistent", live.persistent.path.string()});
    EXPECT_EQ(again.out.find("How old are you?"), std::string::npos) << again.out;
}
