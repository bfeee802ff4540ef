/*
 * Turns the options into one headless run and an exit code: 0 for a finished run, 1 when a step of
 * it fails, 2 when the options or the data folder don't fit. Play checks the options, settles
 * where stored data goes, builds the runtime, picks a scene and steps it frame by frame, calling
 * the hooks at each phase. The storage paths must be set before the settings open. The Configure
 * hooks must run before the scene loads, since they can refuse the run or supply the script length
 * that decides the frame count.
 */
#include "app/play.h"

#include "app/hooks.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "engine/input/terminal_guard.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/stored_settings.h"
#include "framework/scene_tool.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

namespace vrex {

namespace fs = std::filesystem;

// The parser keeps references to the fields of o and writes to them while parsing, so o must
// outlive the parse. A field whose option isn't given keeps its default.
void AddPlayOptions(CLI::App& app, PlayOptions& o) {
    app.add_option("DATA_DIR", o.dataFolder, "Game data folder")->capture_default_str();
    app.add_option("--scene", o.scene, "Scene to start in (default: the first of the scene list)");
    app.add_option("--input", o.inputFile, "Input timeline file (default: DATA_DIR/input/default.txt)");
    auto* frames = app.add_option("--frames", o.frames,
                                  fmt::format("Frames to play, 1 to {} (default: until a second after the "
                                              "scripted input ends, else ten seconds)",
                                              kMaxFrames));
    app.add_option("--seconds", o.seconds, fmt::format("Seconds of game to play, up to {}", kMaxSeconds))
        ->excludes(frames);
    app.add_option("--fixed-step", o.fixedStep, "Length of one frame in seconds, more than 0 and at most 1")
        ->capture_default_str();
    app.add_option("--trace", o.trace,
                   fmt::format("What to print: {} (log adds the info lines)", fmt::join(kTraceKinds, ", ")))
        ->delimiter(',')
        ->capture_default_str();
    app.add_option("--dump-state", o.dumpState, "Write every object, component and field as JSON at the end");
    app.add_option("--persistent", o.persistentFolder,
                   "Folder for stored settings and saves (default: a fresh one removed at the end; live "
                   "play: $VREX_PERSISTENT_DIR, else ~/.local/share/vrex)");
    app.add_option("--ads", o.ads,
                   "Ad network settings on top of DATA_DIR/ads.json, KEY=VALUE,...: fill (0 to 1), latency, "
                   "duration (seconds), show (ok|fail), viewer (watch|close), reward (first|last), error "
                   "(text), init_latency, seed; FORMAT.KEY for one format (banner, interstitial, rewarded, "
                   "rewarded_interstitial, app_open), e.g. fill=0 or rewarded.viewer=close")
        ->delimiter(',');
    app.add_flag("--show", o.show, "Show the HUD in the terminal, redrawn when it changes");
    auto* live = app.add_flag("--live", o.live, "Play in real time from the keyboard (Ctrl-C quits)");
    // Looks the option up by name and throws if it isn't there yet, so --input has to be added
    // before this line.
    live->excludes(app.get_option("--input"));
}

namespace {
bool Traced(const PlayOptions& o, const std::string& what) {
    return std::find(o.trace.begin(), o.trace.end(), what) != o.trace.end();
}

// The scenes a data folder has: its scene list, then any other scene file.
std::vector<std::string> SceneNames(engine::Runtime& rt, const std::string& dataFolder) {
    std::vector<std::string> names = rt.Settings().scenes;
    std::vector<std::string> others;
    std::error_code ec;
    // With the error code, a missing scenes folder ends the loop at once instead of throwing, and
    // just the listed scenes remain.
    for (auto it = fs::directory_iterator(fs::path(dataFolder) / "scenes", ec);
         !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json") others.push_back(it->path().stem().string());
    // A directory is read in no particular order; sorting keeps the result the same from run to
    // run.
    std::sort(others.begin(), others.end());
    // A scene that is both listed and on disk appears once, at its listed place: a list of b, a
    // with files a, b, c gives b, a, c.
    for (auto& n : others)
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    return names;
}

// A scripted run keeps what it stores in a folder of its own, so that every run starts as a
// new player and the user's own settings are never touched.
class ScratchFolder {
public:
    bool Make() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "vrex-play-XXXXXX").string();
        if (ec) pattern = "/tmp/vrex-play-XXXXXX";
        // mkdtemp replaces the X's in place, so it needs a writable buffer. The path is stored
        // after success only, which keeps the destructor from removing a folder that wasn't made
        // here.
        if (!mkdtemp(pattern.data())) return false;
        path = pattern;
        return true;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    std::string path;
};

// Rounds a part frame up to a whole one: 1 second at a step of 0.3 gives 4 frames. The cap is
// applied before the cast, as a quotient too large for long long would make the conversion
// undefined.
long long FramesFor(double seconds, float step) {
    return static_cast<long long>(std::ceil(std::min(seconds / step, static_cast<double>(kMaxFrames))));
}
} // namespace

// Returns the message for the first problem found, or an empty string when there is none. The step
// is checked before the seconds are divided by it.
std::string CheckPlayOptions(const PlayOptions& o) {
    for (auto& kind : o.trace)
        if (std::find(kTraceKinds.begin(), kTraceKinds.end(), kind) == kTraceKinds.end())
            return fmt::format("unknown trace \"{}\"; the traces are {}", kind, fmt::join(kTraceKinds, ", "));
    // NaN makes both comparisons false, so it needs the separate finite test.
    if (!std::isfinite(o.fixedStep) || o.fixedStep <= 0 || o.fixedStep > 1)
        return "--fixed-step must be more than 0 and at most 1 second";
    if (o.frames && (*o.frames < 1 || *o.frames > kMaxFrames))
        return fmt::format("--frames must be from 1 to {}", kMaxFrames);
    if (o.seconds && (!std::isfinite(*o.seconds) || *o.seconds <= 0 || *o.seconds > kMaxSeconds))
        return fmt::format("--seconds must be more than 0 and at most {}", kMaxSeconds);
    // Seconds and step can each be in range and still ask for too many frames together. Refusing
    // here keeps FramesFor from quietly cutting the requested length short.
    if (o.seconds && *o.seconds / o.fixedStep > static_cast<double>(kMaxFrames))
        return fmt::format("--seconds {} at --fixed-step {} is more than {} frames", *o.seconds, o.fixedStep,
                           kMaxFrames);
    if (!fs::is_directory(o.dataFolder)) return fmt::format("no game data folder at '{}'", o.dataFolder);
    if (!o.inputFile.empty() && !fs::is_regular_file(o.inputFile))
        return fmt::format("no input timeline at '{}'", o.inputFile);
    return {};
}

int Play(const PlayOptions& o) {
    if (auto error = CheckPlayOptions(o); !error.empty()) {
        fmt::print(stderr, "vrex: {}\n", error);
        return 2;
    }
    // Warnings and errors always show; the log trace adds the info lines.
    engine::Log::SetConsoleEnabled(true);
    engine::Log::SetMinimumConsoleLevel(Traced(o, "log") ? engine::LogLevel::Info
                                                         : engine::LogLevel::Warning);
    engine::Application::SetDataPath(o.dataFolder);

    ScratchFolder scratch;
    std::string persistent = o.persistentFolder;
    // A folder given by the user is used in either mode and stays, since scratch.path is then
    // empty. Live play without one leaves persistent empty, so the paths below aren't overridden.
    if (persistent.empty() && !o.live) {
        if (!scratch.Make()) {
            fmt::print(stderr, "vrex: no temporary folder for the run's stored settings could be made\n");
            return 1;
        }
        persistent = scratch.path;
    }
    if (!persistent.empty()) {
        engine::Application::SetPersistentDataPath(persistent);
        engine::Application::SetDocumentsPath((fs::path(persistent) / "documents").string());
    }
    engine::Log::InfoF("Stored settings and saves: {}{}", engine::Application::PersistentDataPath(),
                       scratch.path.empty() ? "" : " (a fresh folder, removed at the end)");
    // A failure here is logged and the run goes on.
    if (auto status = engine::StoredSettings::Open(engine::Application::PersistentDataPath()); !status)
        engine::Log::Error("Stored settings could not be opened: " + status.Error());
    // Closed on every way out, before the scratch folder that may hold them goes.
    struct CloseSettings {
        ~CloseSettings() { engine::StoredSettings::Close(); }
    } closeSettings;

    // Declared after closeSettings and so destroyed before it: the stored settings are still open
    // while the runtime is torn down.
    engine::Runtime rt(engine::RuntimeOptions{.dataFolder = o.dataFolder});
    engine::Application::SetProductName(rt.Settings().productName);

    std::vector<std::string> scenes = SceneNames(rt, o.dataFolder);
    // A named scene wins over the list. The result is empty only when no scene is named and the
    // list is empty, even if the folder holds other scene files.
    std::string scene =
        o.scene.empty() && !rt.Settings().scenes.empty() ? rt.Settings().scenes.front() : o.scene;
    if (scene.empty()) {
        fmt::print(stderr, "vrex: the data folder lists no scenes\n");
        return 2;
    }
    if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) {
        fmt::print(stderr, "vrex: no scene '{}' in '{}'; the scenes are: {}\n", scene, o.dataFolder,
                   scenes.empty() ? std::string("(none)") : fmt::format("{}", fmt::join(scenes, ", ")));
        return 2;
    }

    HookContext hooks(rt, o);
    RunHooks(HookPhase::Configure, hooks);
    if (!hooks.error.empty()) {
        fmt::print(stderr, "vrex: {}\n", hooks.error);
        return 2;
    }
    if (!rt.LoadSceneNow(scene)) {
        fmt::print(stderr, "vrex: scene '{}' could not be loaded\n", scene);
        return 1;
    }
    RunHooks(HookPhase::SceneLoaded, hooks);

    // How long to play: what was asked, else the scripted input's length, else ten seconds.
    long long frames = o.frames.value_or(0);
    if (frames <= 0 && o.seconds) frames = FramesFor(*o.seconds, o.fixedStep);
    if (frames <= 0 && hooks.scriptSeconds > 0) frames = FramesFor(hooks.scriptSeconds + 1.0, o.fixedStep);
    if (frames <= 0 && !o.live) frames = FramesFor(10.0, o.fixedStep);

    // Taken after loading, so that the first live frame doesn't count the load time.
    auto last = std::chrono::steady_clock::now();
    // Live play without a length goes on until the game quits or the player stops it.
    for (long long i = 0;
         (frames <= 0 || i < frames) && !rt.QuitRequested() && !engine::TerminalGuard::Interrupted(); ++i) {
        // Scripted frames don't sleep and use exactly this step, so their game time doesn't depend
        // on the machine's speed.
        float dt = o.fixedStep;
        if (o.live) {
            // Waits from the previous frame's start, so the work done since counts towards the
            // step. At a step of 0.02, 0.005 seconds of work leaves 0.015 to sleep; 0.05 seconds
            // of work means no wait and a dt of about 0.05.
            std::this_thread::sleep_until(last + std::chrono::duration<float>(o.fixedStep));
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        } else {
            // Each frame of the loader's read is given its own length.
            Brackwell::Scene::SceneTool::GiveTheReadAMoment(o.fixedStep);
        }
        rt.Step(dt);
        RunHooks(HookPhase::AfterFrame, hooks);
    }
    // Reached after a quit or an interrupt too, so hooks can still print what they hold back.
    RunHooks(HookPhase::Finish, hooks);

    int status = 0;
    if (!o.dumpState.empty()) {
        auto text = engine::JsonText::Indented(engine::SceneLoader::DumpScenes(rt));
        // A failed write sets the exit code without returning, so the stored settings are still
        // saved below.
        if (auto written = engine::Files::WriteAllTextSafe(o.dumpState, text); !written) {
            fmt::print(stderr, "vrex: could not write '{}': {}\n", o.dumpState, written.Error());
            status = 1;
        }
    }
    (void)engine::StoredSettings::Save();
    return status;
}

} // namespace vrex
