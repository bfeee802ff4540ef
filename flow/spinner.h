#pragma once
// The saving spinner: turns clockwise while `isSpinning`, on real time, so it also turns while
// the game's time is stopped.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "framework/random_helper.h"

class Spinner : public engine::Behaviour {
public:
    // Degrees a second.
    float RotateSpeed = 180;
    bool isSpinning = true;
    engine::Handle<engine::RectTransform> rectTransform;
    Timekeeper timekeeper;

    void Awake() override;
    void Update() override;
};
