#include "app/play.h"

#include "app/hooks.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/stored_settings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace vrex {

void AddPlayOptions(CLI::App& app, PlayOptions& o) {
    app.add_option("DATA_DIR", o.dataFolder, "Game data folder")->capture_default_str();
    app.add_option("--scene", o.scene, "Scene to start in (default: the first of the scene list)");
    app.add_option("--input", o.inputFile, "Input timeline file (default: DATA_DIR/input/default.txt)");
    auto* frames = app.add_option("--frames", o.frames, "Frames to play");
    app.add_option("--seconds", o.seconds, "Seconds of game to play")->excludes(frames);
    app.add_option("--fixed-step", o.fixedStep, "Length of one frame in seconds")->capture_default_str();
    app.add_option("--trace", o.trace, "What to print: log, ui, sound, analytics")->delimiter(',');
    app.add_option("--dump-state", o.dumpState, "Write every object, component and field as JSON at the end");
    app.add_option("--persistent", o.persistentFolder, "Folder for stored settings and saves");
    app.add_option("--ads", o.ads, "Ad network settings, e.g. fill=0")->delimiter(',');
    app.add_flag("--show", o.show, "Show the HUD in the terminal");
    app.add_flag("--live", o.live, "Play in real time from the keyboard");
}

namespace {
bool Traced(const PlayOptions& o, const std::string& what) {
    return std::find(o.trace.begin(), o.trace.end(), what) != o.trace.end();
}
} // namespace

int Play(const PlayOptions& o) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(o.dataFolder)) {
        fmt::print(stderr, "vrex: no game data folder at '{}'\n", o.dataFolder);
        return 2;
    }
    engine::Log::SetConsoleEnabled(Traced(o, "log"));
    engine::Application::SetDataPath(o.dataFolder);
    if (!o.persistentFolder.empty()) engine::Application::SetPersistentDataPath(o.persistentFolder);
    if (auto status = engine::StoredSettings::Open(engine::Application::PersistentDataPath()); !status)
        engine::Log::Error("Stored settings could not be opened: " + status.Error());

    engine::Runtime rt(engine::RuntimeOptions{.dataFolder = o.dataFolder});
    if (o.fixedStep <= 0) {
        fmt::print(stderr, "vrex: --fixed-step must be greater than 0\n");
        return 2;
    }
    engine::Application::SetProductName(rt.Settings().productName);
    HookContext hooks{rt, o};
    RunHooks(HookPhase::Configure, hooks);

    std::string scene = o.scene;
    if (scene.empty()) {
        if (rt.Settings().scenes.empty()) {
            fmt::print(stderr, "vrex: the data folder lists no scenes\n");
            return 2;
        }
        scene = rt.Settings().scenes.front();
    }
    if (!rt.LoadSceneNow(scene)) {
        fmt::print(stderr, "vrex: scene '{}' could not be loaded\n", scene);
        return 1;
    }
    RunHooks(HookPhase::SceneLoaded, hooks);

    // How long to play: what was asked, else the scripted input's length, else ten seconds.
    long long frames = o.frames;
    if (frames <= 0 && o.seconds > 0) frames = static_cast<long long>(std::ceil(o.seconds / o.fixedStep));
    if (frames <= 0 && hooks.scriptSeconds > 0)
        frames = static_cast<long long>(std::ceil((hooks.scriptSeconds + 1.0) / o.fixedStep));
    if (frames <= 0 && !o.live) frames = static_cast<long long>(std::ceil(10.0 / o.fixedStep));

    auto last = std::chrono::steady_clock::now();
    // Live play without a length goes on until the game quits or the player interrupts it.
    for (long long i = 0; (frames <= 0 || i < frames) && !rt.QuitRequested(); ++i) {
        float dt = o.fixedStep;
        if (o.live) {
            std::this_thread::sleep_until(last + std::chrono::duration<float>(o.fixedStep));
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        rt.Step(dt);
        RunHooks(HookPhase::AfterFrame, hooks);
    }
    RunHooks(HookPhase::Finish, hooks);

    if (!o.dumpState.empty()) {
        auto text = engine::JsonText::Indented(engine::SceneLoader::DumpScenes(rt));
        if (auto status = engine::Files::WriteAllTextSafe(o.dumpState, text); !status) {
            fmt::print(stderr, "vrex: could not write '{}': {}\n", o.dumpState, status.Error());
            return 1;
        }
    }
    (void)engine::StoredSettings::Save();
    engine::StoredSettings::Close();
    return 0;
}

} // namespace vrex
