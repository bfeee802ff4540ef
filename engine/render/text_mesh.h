#pragma once
// A text drawn in the world; shown and hidden with its object or its renderer.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

#include <string>

namespace engine {

class TextMesh : public Behaviour {
public:
    std::string text;
    Color color = Color::White();
    int fontSize = 0;
    float characterSize = 1;
};

} // namespace engine
