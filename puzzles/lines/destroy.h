#pragma once
// Removes its object a while after the scene begins (a splash or a star burst).

#include "engine/core/behaviour.h"

namespace Weftpath {

class Destroy : public engine::Behaviour {
public:
    float time = 0;

    void Start() override;
};

} // namespace Weftpath
