#pragma once
// Draws the HUD's navigation markers, under its own rect: one per enabled navigation element,
// over the element where the main camera sees it, else clamped inside the screen's border as
// an off-screen indicator.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <map>

namespace engine {

class HUDNavigationElement;

class HUDNavigationSystem : public Behaviour {
public:
    // The share of the screen's width and height kept free at its edges by off-screen
    // indicators (0 to 0.5).
    float indicatorOffscreenBorder = 0.07f;

    void LateUpdate() override;
    void OnDisable() override;

    // The marker now shown for an element, or null.
    GameObject* MarkerOf(const HUDNavigationElement& element) const;

private:
    GameObject* Marker(const HUDNavigationElement& element);
    std::map<const HUDNavigationElement*, Handle<GameObject>> markers;
};

} // namespace engine
