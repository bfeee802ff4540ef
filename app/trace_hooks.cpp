// The runner's ad settings (--ads) and its sound and analytics traces.
#include "app/hooks.h"
#include "engine/audio/audio_log.h"
#include "engine/core/runtime.h"
#include "engine/services/ad_network.h"
#include "engine/services/analytics.h"

#include <fmt/format.h>

#include <algorithm>

namespace vrex {
namespace {

bool Traced(const PlayOptions& o, const char* what) {
    return std::find(o.trace.begin(), o.trace.end(), what) != o.trace.end();
}

const char* EventName(engine::AudioEvent e) {
    switch (e) {
    case engine::AudioEvent::Start:
        return "start";
    case engine::AudioEvent::Stop:
        return "stop";
    case engine::AudioEvent::Pause:
        return "pause";
    case engine::AudioEvent::Resume:
        return "resume";
    }
    return "?";
}

[[maybe_unused]] const bool registered = AddHook([](HookPhase phase, HookContext& ctx) {
    const PlayOptions& o = ctx.options;
    if (phase != HookPhase::Configure) return;
    // On top of the data folder's own ad settings, which the runtime has read by now.
    for (auto& entry : o.ads)
        if (!engine::ads::AdNetwork::Get().ApplyOverride(entry))
            ctx.error = fmt::format("bad --ads setting \"{}\" (vrex play --help lists the keys)", entry);
    if (Traced(o, "analytics"))
        engine::Analytics::AddListener([](const std::string& name) { fmt::print("[analytics] {}\n", name); });
    if (Traced(o, "sound"))
        engine::AudioLog::Current().Subscribe([](const engine::AudioLogEntry& e) {
            fmt::print("[sound] {:.2f} s {} '{}' on '{}' at volume {:.2f}{}\n", e.time, EventName(e.event),
                       e.clip, e.source, e.volume, e.oneShot ? " (one-shot)" : "");
        });
});

} // namespace
} // namespace vrex
