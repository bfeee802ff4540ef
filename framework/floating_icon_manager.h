#pragma once
// Owns the HUD icons that mark nearby usable objects. The game manager hides them all while a
// menu covers the view.

#include "engine/core/behaviour.h"

class FloatingIconManager : public engine::Behaviour {
public:
    void SetAllIconsVisible(bool visible) { iconsVisible = visible; }
    bool iconsVisible = true;
};
