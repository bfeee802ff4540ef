#pragma once
// Lets a scene object open a kit puzzle, and show an interstitial on the way.

#include "engine/core/behaviour.h"

#include <string>

namespace engine {
class Camera;
}
class Qv_PuzzleDetector_Jx;

class PuzzleStartManager : public engine::Behaviour {
public:
    std::string LockName;
    engine::Handle<Qv_PuzzleDetector_Jx> currentPuzzle;
    engine::Handle<engine::Camera> objMainCamera;

    void Start() override;
    void TrySolve();
    void ShowAd();
};
