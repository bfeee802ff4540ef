#pragma once
// Turns its object about one of its own axes by real time, so it keeps turning while the game
// is paused.

#include "engine/core/behaviour.h"
#include "framework/random_helper.h"

class Rotator : public engine::Behaviour {
public:
    enum class axis { X = 0, Y = 1, Z = 2 };

    axis rotateAxis = axis::X;
    float rotateSpeed = 0;
    bool inverse = false;
    Timekeeper timekeeper;

    void Start() override;
    void Update() override;
};
