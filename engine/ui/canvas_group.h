#pragma once
// Fades and gates a whole subtree: alpha multiplies down the hierarchy, and interactable and
// blocksRaycasts switch off every widget below (unless a lower group ignores its parents).

#include "engine/core/behaviour.h"
#include "engine/ui/ui_registry.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    CanvasGroup();
    ~CanvasGroup() override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What an animation's events call to fade a panel in and out: faded out entirely, the
    // panel also lets the pointer through, as a hidden one would.
    void FadeTo(float value) {
        alpha = value;
        blocksRaycasts = value > 0;
    }

private:
    friend class UiRegistry;
    friend class EventSystem;
    UiSlot uiSlot;
    // What the event system's draw order was built from.
    struct Drawn {
        bool enabled = false;
        bool blocksRaycasts = false;
        bool ignoreParentGroups = false;
        bool operator==(const Drawn&) const = default;
    } drawn;
};

// The combined effect of every enabled group from `object` up.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& object);

} // namespace engine
