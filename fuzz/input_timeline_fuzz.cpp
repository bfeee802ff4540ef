// Any input timeline text reads without harm: bad lines are errors with their line number, and
// what it keeps plays into the input system.
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/timeline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    auto timeline = engine::InputTimeline::Parse(text, "fuzz");
    for (const auto& e : timeline.errors)
        if (e.line < 1 || e.line > lines) std::abort();
    for (const auto& e : timeline.entries)
        if (e.line < 1 || e.line > lines || !std::isfinite(e.time) || e.time < 0 || e.frame < 0) std::abort();
    return 0;
}
