#pragma once
// How a system keeps its own list of the components it drives, so that no frame step walks the
// world. The runtime reports each component of a tracked type as it is added, enabled, disabled
// and destroyed; objects of prefab templates are never reported.
//
// The usual way is a ComponentSet member, which holds the enabled ones:
//
//     class AgentSystem : public EngineSystem {
//     public:
//         explicit AgentSystem(Runtime& rt) : agents(rt) {}
//         void EarlyUpdate() override {
//             agents.ForEach([](NavMeshAgent& a) { a.Advance(); });
//         }
//     private:
//         ComponentSet<NavMeshAgent> agents; // enabled agents on active objects, in joining order
//     };
//
// A system that wants the moments themselves derives from ComponentTracker and calls
// `rt.Track<T>(*this)` (components that already exist are reported at once), then
// `rt.Untrack(*this)` before it goes. Code without a system can ask `rt.Enabled<T>()` for a set
// the runtime keeps.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Runtime;

class ComponentTracker {
public:
    virtual ~ComponentTracker() = default;
    // Attached to an object, whether or not the object is active.
    virtual void OnComponentAdded(Component& /*component*/) {}
    // Became enabled: its object is active in the hierarchy and, for a behaviour, the behaviour
    // is enabled. Comes just before the behaviour's OnEnable.
    virtual void OnComponentEnabled(Component& /*component*/) {}
    // No longer enabled (disabled, deactivated, or about to be destroyed); just before OnDisable.
    virtual void OnComponentDisabled(Component& /*component*/) {}
    // About to be freed, after its OnDestroy; the last report about it.
    virtual void OnComponentDestroyed(Component& /*component*/) {}
};

enum class SetMembers {
    Enabled, // between OnComponentEnabled and OnComponentDisabled
    All,     // between OnComponentAdded and OnComponentDestroyed
};

// The components of type T (a component class or an interface one implements) that a system
// drives. Must not outlive its Runtime.
template <typename T> class ComponentSet final : public ComponentTracker {
public:
    explicit ComponentSet(Runtime& rt, SetMembers members = SetMembers::Enabled);
    ~ComponentSet() override;
    ComponentSet(const ComponentSet&) = delete;
    ComponentSet& operator=(const ComponentSet&) = delete;

    std::size_t Size() const { return index.size(); }
    bool Empty() const { return index.empty(); }
    bool Contains(const Component& c) const { return index.count(&c) > 0; }

    // Visits the members in the order they joined. The callback may add, remove or destroy
    // members: one that leaves is not visited, one that joins waits for the next pass.
    template <typename F> void ForEach(F&& f) {
        ++walking;
        const std::size_t count = items.size();
        for (std::size_t i = 0; i < count; ++i)
            if (T* t = items[i].second) f(*t);
        if (--walking == 0 && holes > 0) Compact();
    }
    // The members now, in joining order.
    std::vector<T*> Snapshot() const {
        std::vector<T*> out;
        out.reserve(index.size());
        for (auto& [c, t] : items)
            if (t) out.push_back(t);
        return out;
    }

    void OnComponentAdded(Component& c) override {
        if (members == SetMembers::All) Join(c);
    }
    void OnComponentEnabled(Component& c) override {
        if (members == SetMembers::Enabled) Join(c);
    }
    void OnComponentDisabled(Component& c) override {
        if (members == SetMembers::Enabled) Leave(c);
    }
    void OnComponentDestroyed(Component& c) override { Leave(c); }

private:
    void Join(Component& c);
    void Leave(Component& c) {
        auto it = index.find(&c);
        if (it == index.end()) return;
        items[it->second].second = nullptr;
        index.erase(it);
        ++holes;
        if (walking == 0 && holes > 16 && holes * 2 > items.size()) Compact();
    }
    void Compact() {
        std::size_t out = 0;
        for (auto& item : items)
            if (item.second) {
                index[item.first] = out;
                items[out++] = item;
            }
        items.resize(out);
        holes = 0;
    }

    Runtime& runtime;
    SetMembers members;
    std::vector<std::pair<const Component*, T*>> items; // joining order, null where one left
    std::unordered_map<const Component*, std::size_t> index;
    std::size_t holes = 0;
    int walking = 0;
};

} // namespace engine
