#pragma once
// What the frame loop needs to know about a component's C++ class, worked out once per class
// instead of once per call: a dense id, whether it is a behaviour, which frame callbacks it
// overrides, and (cached per queried type) whether it is a T. Lookups by type go through this,
// so GetComponent<T> in a frame step costs an indexed load, not a dynamic_cast chain.

#include "engine/core/behaviour.h"

#include <cstdint>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

struct TypeInfo;

namespace detail {
std::uint32_t NextTypeId();
std::uint32_t NextComponentClassIndex();
} // namespace detail

// A small dense number per C++ type, handed out on first use; stable for the run.
template <typename T> std::uint32_t TypeId() {
    static const std::uint32_t id = detail::NextTypeId();
    return id;
}

class ComponentClass {
public:
    template <typename T> static const ComponentClass& Of();

    std::type_index Type() const { return type; }
    // Dense over every component class made so far; indexes per-class tables.
    std::uint32_t Index() const { return index; }
    bool IsBehaviour() const { return isBehaviour; }
    // The class's registered type, or null when it has none.
    const TypeInfo* Info() const;
    // False only when the class is known to keep Behaviour's empty callback; a behaviour that
    // does not run a callback is never put on that callback's list.
    bool HasUpdate() const { return hasUpdate; }
    bool HasFixedUpdate() const { return hasFixedUpdate; }
    bool HasLateUpdate() const { return hasLateUpdate; }

    // Whether a component of this class (`sample` is one) is a T. The first question per T runs
    // one dynamic_cast; the answer holds for every instance of the class.
    template <typename T> bool IsA(const Component& sample) const {
        if constexpr (std::is_base_of_v<T, Component>) {
            return true; // Component itself, or Object
        } else {
            const std::uint32_t id = TypeId<T>();
            if (id < answers.size() && answers[id] != kUnknown) return answers[id] == kYes;
            bool yes = dynamic_cast<const T*>(&sample) != nullptr;
            if (id >= answers.size()) answers.resize(id + 1, kUnknown);
            answers[id] = yes ? kYes : kNo;
            return yes;
        }
    }

    // `c` as a T, given IsA<T>(c).
    template <typename T> static T* Cast(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c); // an interface beside Component: only on a match
    }

private:
    static constexpr std::int8_t kUnknown = -1, kNo = 0, kYes = 1;
    explicit ComponentClass(std::type_index t) : type(t), index(detail::NextComponentClassIndex()) {}

    // A callback counts as overridden unless the class plainly inherits Behaviour's own (an
    // inaccessible or ambiguous one counts as overridden: it is then simply called).
#define VREX_OVERRIDES(callback)                                                                             \
    template <typename T> static constexpr bool Overrides##callback() {                                      \
        if constexpr (requires { &T::callback; })                                                            \
            return !std::is_same_v<decltype(&T::callback), void (Behaviour::*)()>;                           \
        else                                                                                                 \
            return true;                                                                                     \
    }
    VREX_OVERRIDES(Update)
    VREX_OVERRIDES(FixedUpdate)
    VREX_OVERRIDES(LateUpdate)
#undef VREX_OVERRIDES

    std::type_index type;
    std::uint32_t index;
    bool isBehaviour = false;
    bool hasUpdate = false;
    bool hasFixedUpdate = false;
    bool hasLateUpdate = false;
    mutable std::vector<std::int8_t> answers; // by TypeId
    mutable const TypeInfo* info = nullptr;
};

template <typename T> const ComponentClass& ComponentClass::Of() {
    static_assert(std::is_base_of_v<Component, T>);
    static const ComponentClass cls = [] {
        ComponentClass c{std::type_index(typeid(T))};
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            c.isBehaviour = true;
            c.hasUpdate = OverridesUpdate<T>();
            c.hasFixedUpdate = OverridesFixedUpdate<T>();
            c.hasLateUpdate = OverridesLateUpdate<T>();
        }
        return c;
    }();
    return cls;
}

} // namespace engine
