// vrex: plays a game data folder headless, from its first scene or a named one, driven by a
// scripted input timeline or for a fixed time, and prints what a player would see.

#include "app/play.h"
#include "app/types.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    // Info lines (standard output) and errors (standard error) keep their order when both go to
    // one file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    CLI::App app{"vrex - plays the game's data folder headless"};
    app.require_subcommand(0, 1);
    vrex::PlayOptions options;
    CLI::App* play = app.add_subcommand("play", "Play a game data folder (default: data/demo)");
    vrex::AddPlayOptions(*play, options);
    std::string typeName;
    CLI::App* types =
        app.add_subcommand("types", "List the component types a scene can name, with their designer fields");
    types->add_option("NAME", typeName, "Only this type");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help exits with 0; every mistake in the arguments with 2, as the runner's own checks do.
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (types->parsed()) return vrex::ListTypes(typeName);
    // "vrex" alone plays the sample data, as "vrex play" does.
    return vrex::Play(options);
}
