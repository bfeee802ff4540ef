/*
 * Keeps the hooks in a function-local list, built on first use, so static initialisers elsewhere
 * can safely add to it.
 */
#include "app/hooks.h"

#include <vector>

namespace vrex {
namespace {
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}
} // namespace

bool AddHook(Hook hook) {
    Hooks().push_back(std::move(hook));
    return true;
}

void RunHooks(HookPhase phase, HookContext& context) {
    for (auto& h : Hooks())
        h(phase, context);
}

} // namespace vrex
