#pragma once
// A puzzle that plays only while a tracked image is seen: the tracker enables the renderer of
// `refObjectChecked` while it sees the image. Losses add up in `currentTimer`, which is reset
// only when the puzzle is switched on or off, so several short losses switch it off too.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class Qv_PuzzleDetector_Jx;

class AR_Puzzle : public engine::Behaviour {
public:
    float timer = 0.1f;
    float currentTimer = 0;
    bool refObjectState = false;
    engine::Handle<engine::GameObject> refObjectChecked;
    engine::Handle<engine::GameObject> refObjectToActivate;
    engine::Handle<Qv_PuzzleDetector_Jx> qV_PuzzleDetector;
    bool b_PuzzleIsActivated = false;

    void Update() override;

private:
    void ImageFound();
    void ImageLost();
};
