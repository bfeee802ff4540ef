#pragma once
// Designer event lists: persistent calls read from data (target object, component type, method
// name, one optional constant argument) plus listeners added at run time. Invoking runs the
// persistent calls in order, then the listeners in the order they were added.

#include "engine/core/object.h"
#include "engine/core/value.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

struct PersistentCall {
    Handle<GameObject> target;
    std::string component; // a registered type name; empty or "GameObject" calls the object itself
    std::string method;
    Value argument; // none: the invoke's own argument, if any, is passed
};

namespace detail {
// Runs one persistent call; an unresolved target or method is a logged error.
void InvokePersistentCall(const PersistentCall& call, const Value* dynamicArgument);
template <typename T>
constexpr bool IsValueArgument =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
    std::is_same_v<T, std::string> || std::is_convertible_v<T, Object*>;
} // namespace detail

template <typename... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        listeners.emplace_back(nextId, std::move(listener));
        return nextId++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](auto& p) { return p.first == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t ListenerCount() const { return listeners.size(); }
    std::size_t PersistentCount() const { return persistentCalls.size(); }

    void Invoke(Args... args) {
        // Copies, taken first: a call or listener may destroy the object that owns this list, or
        // change the list; the calls and listeners present at the start run.
        const auto calls = persistentCalls;
        const auto snapshot = listeners;
        for (const PersistentCall& call : calls) {
            if constexpr (sizeof...(Args) == 1 && (detail::IsValueArgument<std::decay_t<Args>> && ...)) {
                Value dynamic(args...);
                detail::InvokePersistentCall(call, &dynamic);
            } else {
                detail::InvokePersistentCall(call, nullptr);
            }
        }
        for (auto& [id, l] : snapshot)
            l(args...);
    }

    std::vector<PersistentCall> persistentCalls;

private:
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
};

// The parameterless list that level data wires most often.
using EventList = Event<>;

} // namespace engine
