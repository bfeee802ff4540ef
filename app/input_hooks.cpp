// Feeds the runner's scripted input (or the live keyboard) into the input layer, and prints
// the HUD when asked: --trace ui prints each change once it has settled, --show redraws the
// terminal when the view changes.
#include "app/hooks.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/input/key_code.h"
#include "engine/input/terminal_guard.h"
#include "engine/input/terminal_source.h"
#include "engine/input/timeline.h"
#include "engine/storage/files.h"
#include "engine/ui/ui_text_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace vrex {
namespace {

// How long (game time) a view stays the same before --trace ui takes it as settled.
constexpr double kSettleSeconds = 0.25;
// --show redraws at most this often (game time), and once more at the end.
constexpr double kRedrawSeconds = 0.1;

double ScriptLength(const engine::InputTimeline& timeline, float step) {
    double end = 0;
    for (auto& e : timeline.entries)
        end = std::max(
            end, e.when == engine::TimelineEntry::When::Time ? e.time : e.frame * static_cast<double>(step));
    return end;
}

bool Traced(const PlayOptions& o, const char* what) {
    return std::find(o.trace.begin(), o.trace.end(), what) != o.trace.end();
}

std::vector<engine::LiveKey> LiveKeys(const PlayOptions& o) {
    auto path = std::filesystem::path(o.dataFolder) / "input" / "live-keys.txt";
    if (!std::filesystem::exists(path)) return {};
    auto text = engine::Files::ReadAllText(path.string());
    if (!text) {
        engine::Log::ErrorF("{}: the live key map can't be read", path.string());
        return {};
    }
    return engine::ParseLiveKeys(text.Value(), path.string());
}

// A line under the --show view, since the key map itself scrolls away at the first redraw.
std::string KeyLine(const std::vector<engine::LiveKey>& keys) {
    std::string line = "\nkeys: arrows/Tab select, Enter/Space press, Escape pause";
    for (auto& k : keys)
        line += fmt::format(", {} {}", engine::KeyCodeName(k.key), k.label);
    return line + ", Ctrl-C quit\n";
}

void PrintKeyMap(const std::vector<engine::LiveKey>& keys) {
    std::string map = "Live play: each key is a tap (a terminal reports no releases).\n"
                      "  Up Down Left Right, Tab   move between buttons, toggles and sliders;\n"
                      "                            Left and Right change the selected slider\n"
                      "  Enter, Space              press the selected button or toggle\n"
                      "  Escape                    pause and resume\n"
                      "  letters and digits        the game's own keys (movement, use, ...)\n";
    for (auto& k : keys)
        map += fmt::format("  {:<25} {}\n", engine::KeyCodeName(k.key), k.label);
    map += "  Ctrl-C                    quit (what the game stored is kept)\n";
    fmt::print("{}\n", map);
    std::fflush(stdout);
}

// The view without its colours: what changes during a fade is the colours alone.
std::string Shape(const std::string& view) {
    std::string out;
    out.reserve(view.size());
    for (std::size_t i = 0; i < view.size(); ++i) {
        if (view[i] == ' ' && i + 1 < view.size() && view[i + 1] == '#') {
            std::size_t j = i + 2;
            while (j < view.size() && std::isxdigit(static_cast<unsigned char>(view[j])))
                ++j;
            bool colour =
                (j - i - 2 == 6 || j - i - 2 == 8) && (j == view.size() || view[j] == ' ' || view[j] == '\n');
            if (colour) {
                i = j - 1;
                continue;
            }
        }
        out += view[i];
    }
    return out;
}

// --trace ui: each new arrangement of the view (texts, panels, controls and their states)
// prints once, stamped with the moment it appeared, in the colours it had settled on when it
// stayed put for a moment or when the next one came; colours that change later print again
// once they have settled.
struct ViewTrace {
    std::string printed;
    std::string view, shape;
    double shapeSince = -1, viewSince = -1;
    bool shapePrinted = false;

    void Print(double at) {
        if (view == printed) return;
        fmt::print("--- ui at {:.2f} s\n{}", at, view);
        std::fflush(stdout);
        printed = view;
    }
    void Frame(double now) {
        std::string next = engine::UiTextView::Render();
        if (next == view && shapeSince >= 0) {
            if (now - viewSince >= kSettleSeconds) Settle();
            return;
        }
        std::string nextShape = Shape(next);
        if (nextShape != shape || shapeSince < 0) {
            if (shapeSince >= 0 && !shapePrinted) Print(shapeSince);
            shape = std::move(nextShape);
            shapeSince = now;
            shapePrinted = false;
        }
        view = std::move(next);
        viewSince = now;
    }
    void Settle() {
        Print(shapePrinted ? viewSince : shapeSince);
        shapePrinted = true;
    }
    void Finish() {
        if (shapeSince >= 0) Settle();
    }
};

struct Screen {
    std::string footer;
    std::string drawn;
    double drawnAt = -1e9;
    bool hid = false;

    void Draw(double now, bool force) {
        std::string view = engine::UiTextView::Render();
        if (view == drawn || (!force && now - drawnAt < kRedrawSeconds)) return;
        if (!hid) {
            engine::TerminalGuard::HideCursor();
            hid = true;
        }
        // Clear the terminal and draw the HUD as it stands.
        fmt::print("\x1b[H\x1b[2J{}{}", view, footer);
        std::fflush(stdout);
        drawn = std::move(view);
        drawnAt = now;
    }
};

ViewTrace trace;
Screen screen;

[[maybe_unused]] const bool registered = AddHook([](HookPhase phase, HookContext& ctx) {
    const PlayOptions& o = ctx.options;
    double now = ctx.rt.unscaledTime;
    if (phase == HookPhase::Configure) {
        auto* input = ctx.rt.GetSystem<engine::InputSystem>();
        if (!input) return;
        if (o.live) {
            auto keys = LiveKeys(o);
            PrintKeyMap(keys);
            screen.footer = KeyLine(keys);
            input->AddSource(std::make_unique<engine::TerminalInputSource>(-1, std::move(keys)));
            return;
        }
        std::string file = o.inputFile;
        if (file.empty()) {
            auto fallback = std::filesystem::path(o.dataFolder) / "input" / "default.txt";
            if (std::filesystem::exists(fallback)) file = fallback.string();
        }
        if (file.empty()) return;
        auto timeline = engine::InputTimeline::Load(file);
        ctx.scriptSeconds = ScriptLength(timeline, o.fixedStep);
        input->AddSource(std::make_unique<engine::InputTimelineSource>(std::move(timeline)));
        return;
    }
    if (phase == HookPhase::AfterFrame || phase == HookPhase::Finish) {
        bool last = phase == HookPhase::Finish;
        if (o.show)
            screen.Draw(now, last);
        else if (Traced(o, "ui"))
            last ? trace.Finish() : trace.Frame(now);
    }
});

} // namespace
} // namespace vrex
