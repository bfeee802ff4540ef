#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace vrex {

struct PlayOptions {
    std::string dataFolder = "data/demo";
    std::string scene;               // empty: the first scene of the scene list
    std::string inputFile;           // empty: <data>/input/default.txt when it exists
    std::optional<long long> frames; // unset: as long as the scripted input lasts
    std::optional<double> seconds;
    float fixedStep = 0.02f;
    std::vector<std::string> trace{"log"};
    std::string dumpState;
    std::string persistentFolder; // empty: a fresh folder for a scripted run, the user's for live play
    std::vector<std::string> ads; // ad network overrides, "key=value"
    bool show = false;            // a terminal view of the HUD, redrawn when it changes
    bool live = false;            // wall clock and keyboard instead of fixed steps
};

// The most frames one run plays, however it is asked for.
inline constexpr long long kMaxFrames = 100'000'000;
inline constexpr double kMaxSeconds = 1e6;
inline const std::vector<std::string> kTraceKinds{"log", "ui", "sound", "analytics"};

void AddPlayOptions(CLI::App& app, PlayOptions& options);
// Empty when the options make sense, else what is wrong with them.
std::string CheckPlayOptions(const PlayOptions& options);
int Play(const PlayOptions& options);

} // namespace vrex
