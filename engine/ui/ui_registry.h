#pragma once
// The UI's own lists of the components it drives, so that no frame step searches the scenes
// for them. A component joins when it is made and leaves when it is destroyed (prefab
// templates included; the frame steps pass over those). The lists keep no order.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;
class Canvas;
class Graphic;
class CanvasGroup;
class Selectable;
class UiRegistry;

// Kept inside each registered component: where it sits in its list.
struct UiSlot {
    UiRegistry* registry = nullptr;
    std::size_t index = 0;
};

class UiRegistry {
public:
    UiRegistry() = default;
    UiRegistry(const UiRegistry&) = delete;
    UiRegistry& operator=(const UiRegistry&) = delete;
    ~UiRegistry();

    // The registry of the current Runtime's UI system; null when it has none.
    static UiRegistry* Current();

    template <typename T> static void Enter(T& component) {
        if (UiRegistry* r = Current()) r->Join(r->ListOf(&component), component);
    }
    template <typename T> static void Exit(T& component) {
        if (UiRegistry* r = component.uiSlot.registry) r->Leave(r->ListOf(&component), component);
    }

    const std::vector<RectTransform*>& Rects() const { return rects; }
    const std::vector<Canvas*>& Canvases() const { return canvases; }
    const std::vector<Graphic*>& Graphics() const { return graphics; }
    const std::vector<CanvasGroup*>& Groups() const { return groups; }
    const std::vector<Selectable*>& Selectables() const { return selectables; }

    // Bumped whenever a component joins or leaves: whatever caches raw pointers to UI
    // components checks it before using them.
    std::uint64_t Generation() const { return generation; }
    // A new number for each layout pass; a rect checked in this pass is not checked again.
    std::uint64_t NextPass() { return ++pass; }

    // The rects whose transforms moved since the last pass, each once; a pass may add to it.
    const std::vector<RectTransform*>& MovedRects() const { return moved; }
    void Queue(RectTransform& rect) { moved.push_back(&rect); }
    void Unqueue(RectTransform& rect);
    // Empties the list once a pass has checked every rect on it.
    void ClearMoved();

private:
    std::vector<RectTransform*>& ListOf(RectTransform*) { return rects; }
    std::vector<Canvas*>& ListOf(Canvas*) { return canvases; }
    std::vector<Graphic*>& ListOf(Graphic*) { return graphics; }
    std::vector<CanvasGroup*>& ListOf(CanvasGroup*) { return groups; }
    std::vector<Selectable*>& ListOf(Selectable*) { return selectables; }

    template <typename T, typename C> void Join(std::vector<T*>& list, C& c) {
        c.uiSlot = {this, list.size()};
        list.push_back(&c);
        ++generation;
    }
    template <typename T, typename C> void Leave(std::vector<T*>& list, C& c) {
        std::size_t i = c.uiSlot.index;
        if (i < list.size() && list[i] == &c) {
            list[i] = list.back();
            list[i]->uiSlot.index = i;
            list.pop_back();
        }
        c.uiSlot.registry = nullptr;
        ++generation;
    }
    template <typename T> void Orphan(std::vector<T*>& list) {
        for (T* c : list)
            c->uiSlot.registry = nullptr;
        list.clear();
    }

    std::vector<RectTransform*> rects;
    std::vector<Canvas*> canvases;
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    std::vector<Selectable*> selectables;
    std::vector<RectTransform*> moved;
    std::uint64_t generation = 1;
    std::uint64_t pass = 0;
};

} // namespace engine
