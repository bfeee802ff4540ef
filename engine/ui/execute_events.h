#pragma once
// Sends one pointer event to the handlers on an object, or on the nearest parent that has one.
// Only enabled components of active objects receive it; an exception from a handler is logged
// with its object and component, and the others still run.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

#include <vector>

namespace engine::ExecuteEvents {

template <typename H> std::vector<Component*> Handlers(GameObject& go) {
    std::vector<Component*> out;
    if (!go.ActiveInHierarchy()) return out;
    for (auto& c : go.Components()) {
        if (!dynamic_cast<H*>(c.get()) || c->IsDestroyPending()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->Enabled()) continue;
        out.push_back(c.get());
    }
    return out;
}

template <typename H> bool CanHandle(GameObject& go) {
    return !Handlers<H>(go).empty();
}

template <typename H> GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g;
         g = g->transform().Parent() ? &g->transform().Parent()->gameObject() : nullptr)
        if (CanHandle<H>(*g)) return g;
    return nullptr;
}

// True when at least one handler ran.
template <typename H, typename F> bool Execute(GameObject* go, F&& fn) {
    if (!go) return false;
    auto handlers = Handlers<H>(*go);
    std::vector<Handle<Component>> alive(handlers.begin(), handlers.end());
    for (auto& h : alive) {
        Component* c = h.Get();
        if (!c) continue;
        Runtime::Current().Guard(*c, "a pointer event", [&] { fn(*dynamic_cast<H*>(c)); });
    }
    return !alive.empty();
}

// The object that handled it, or null.
template <typename H, typename F> GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, fn);
    return target;
}

} // namespace engine::ExecuteEvents
