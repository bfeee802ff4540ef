// vrex: plays a game data folder headless, from its first scene or a named one, driven by a
// scripted input timeline or for a fixed time, and prints what a player would see.

#include "app/play.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"vrex - plays the game's data folder headless"};
    app.require_subcommand(0, 1);
    vrex::PlayOptions options;
    CLI::App* play = app.add_subcommand("play", "Play a game data folder (default: data/demo)");
    vrex::AddPlayOptions(*play, options);
    CLI11_PARSE(app, argc, argv);
    // "vrex" alone plays the sample data, as "vrex play" does.
    return vrex::Play(options);
}
