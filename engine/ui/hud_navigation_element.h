#pragma once
// A place in the world that the HUD points at while this component is enabled on an active
// object: a marker over it when it is on screen, an indicator at the screen's border when not.

#include "engine/core/behaviour.h"

#include <string>

namespace engine {

class HUDNavigationElement : public Behaviour {
public:
    // The words beside the marker.
    std::string indicatorText = "Here";
};

} // namespace engine
