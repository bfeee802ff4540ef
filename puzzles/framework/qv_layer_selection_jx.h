#pragma once
// Puts its object on one of the puzzle layers of the manager's settings when the scene begins.

#include "engine/core/behaviour.h"

#include <string>

class Qv_LayerSelection_Jx : public engine::Behaviour {
public:
    std::string selectedLayer = "puzzleDragAndDrop";

    int returnLayerUsed() const;
    void Start() override;
};
