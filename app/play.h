#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace vrex {

struct PlayOptions {
    std::string dataFolder = "data/demo";
    std::string scene;     // empty: the first scene of the scene list
    std::string inputFile; // empty: <data>/input/default.txt when it exists
    int frames = 0;
    double seconds = 0;
    float fixedStep = 0.02f;
    std::vector<std::string> trace{"log"};
    std::string dumpState;
    std::string persistentFolder; // empty: the usual per-user folder
    std::vector<std::string> ads; // ad network overrides, "key=value"
    bool show = false;            // a terminal view of the HUD, refreshed each frame
    bool live = false;            // wall clock and keyboard instead of fixed steps
};

void AddPlayOptions(CLI::App& app, PlayOptions& options);
int Play(const PlayOptions& options);

} // namespace vrex
