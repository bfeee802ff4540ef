/*
 * Resolves a designer-wired call by name at the moment it fires: first the target, then the
 * receiver on it, then the method. Each miss is logged and ends the call.
 */
#include "engine/core/event_list.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

namespace engine::detail {

void InvokePersistentCall(const PersistentCall& call, const Value* dynamicArgument) {
    GameObject* target = call.target.Get();
    if (!target) {
        Log::ErrorF("Event call {}.{} has no target (missing or destroyed)", call.component, call.method);
        return;
    }
    // A constant from the data wins: with constant 5, an invoke with 7 passes 5.
    const Value& arg = call.argument.IsNone() && dynamicArgument ? *dynamicArgument : call.argument;
    Object* receiver = target;
    if (!call.component.empty() && call.component != "GameObject") {
        // Matches derived types too, so naming a base type picks the first component that derives
        // from it.
        receiver = target->GetComponent(call.component);
        if (!receiver) {
            Log::ErrorF("Event call {}.{}: '{}' has no such component", call.component, call.method,
                        target->Name());
            return;
        }
    }
    if (!CallMethod(*receiver, call.method, arg))
        Log::ErrorF("Event call {}.{}: no such method on '{}'", call.component, call.method, target->Name());
}

} // namespace engine::detail
