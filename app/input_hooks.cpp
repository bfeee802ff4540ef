// Feeds the runner's scripted input (or the live keyboard) into the input layer, and prints
// the HUD when asked (--trace ui prints it whenever it changes; --show redraws it each frame).
#include "app/hooks.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/input/terminal_source.h"
#include "engine/input/timeline.h"
#include "engine/ui/ui_text_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace vrex {
namespace {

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

std::string lastView;

[[maybe_unused]] const bool registered = AddHook([](HookPhase phase, HookContext& ctx) {
    const PlayOptions& o = ctx.options;
    if (phase == HookPhase::Configure) {
        auto* input = ctx.rt.GetSystem<engine::InputSystem>();
        if (!input) return;
        if (o.live) {
            input->AddSource(std::make_unique<engine::TerminalInputSource>());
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
    if (phase == HookPhase::AfterFrame) {
        if (o.show) {
            // Clear the terminal and draw the HUD as it stands this frame.
            fmt::print("\x1b[H\x1b[2J{}", engine::UiTextView::Render());
            std::fflush(stdout);
        } else if (Traced(o, "ui")) {
            std::string view = engine::UiTextView::Render();
            if (view != lastView) {
                fmt::print("--- ui at {:.2f} s\n{}", ctx.rt.unscaledTime, view);
                lastView = std::move(view);
            }
        }
    }
});

} // namespace
} // namespace vrex
