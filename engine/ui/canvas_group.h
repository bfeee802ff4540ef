#pragma once
// Fades and gates a whole subtree: alpha multiplies down the hierarchy, and interactable and
// blocksRaycasts switch off every widget below (unless a lower group ignores its parents).

#include "engine/core/behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// The combined effect of every enabled group from `object` up.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& object);

} // namespace engine
