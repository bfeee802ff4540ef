#pragma once
// The runner's extension points: each engine or game folder that has something to show or to
// feed (input timeline, UI view, sound trace, ad settings) adds a hook in its own file here.

#include "app/play.h"

#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace vrex {

enum class HookPhase { Configure, SceneLoaded, AfterFrame, Finish };

struct HookContext {
    HookContext(engine::Runtime& runtime, const PlayOptions& o) : rt(runtime), options(o) {}
    engine::Runtime& rt;
    const PlayOptions& options;
    double scriptSeconds = 0; // the length of the scripted input, once read
    std::string error;        // set by a hook that refuses the options; the run does not start
};

using Hook = std::function<void(HookPhase, HookContext&)>;
bool AddHook(Hook hook);
void RunHooks(HookPhase phase, HookContext& context);

} // namespace vrex
