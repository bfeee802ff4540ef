#pragma once
// Sends one pointer event to the handlers on an object, or on the nearest parent that has one.
// Only enabled components of active objects receive it; an exception from a handler is logged
// with its object and component, and the others still run.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

#include <vector>

namespace engine::ExecuteEvents {

// Whether `c` may receive an event now: its object active and not being destroyed, and the
// component enabled and not being destroyed. Checked again before every call, since an earlier
// handler may have changed any of it.
inline bool Receives(const Component& c) {
    const GameObject& go = c.gameObject();
    if (!go.ActiveInHierarchy() || go.IsDestroyPending() || c.IsDestroyPending()) return false;
    auto* b = dynamic_cast<const Behaviour*>(&c);
    return !b || b->Enabled();
}

template <typename H> std::vector<Component*> Handlers(GameObject& go) {
    std::vector<Component*> out;
    if (!go.ActiveInHierarchy() || go.IsDestroyPending()) return out;
    for (auto& c : go.Components())
        if (dynamic_cast<H*>(c.get()) && Receives(*c)) out.push_back(c.get());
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

// True when at least one handler ran. Handlers are held by handle: one may destroy another,
// its own object or a parent.
template <typename H, typename F> bool Execute(GameObject* go, F&& fn) {
    if (!go) return false;
    auto handlers = Handlers<H>(*go);
    std::vector<Handle<Component>> alive(handlers.begin(), handlers.end());
    bool ran = false;
    for (auto& h : alive) {
        Component* c = h.Get();
        if (!c || !Receives(*c)) continue;
        ran = true;
        Runtime::Current().Guard(*c, "a pointer event", [&] { fn(*dynamic_cast<H*>(c)); });
    }
    return ran;
}

// The object that handled it (null when it is gone by the end of its handlers, or none did).
template <typename H, typename F> GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
    Handle<GameObject> target(GetEventHandler<H>(go));
    if (target) Execute<H>(target.Get(), fn);
    return target.Get();
}

} // namespace engine::ExecuteEvents
