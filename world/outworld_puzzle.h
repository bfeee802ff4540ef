#pragma once
// A gate of the house to an outer-world scene: lit with its wiring once that scene's puzzle is
// solved, and otherwise the way there after an interstitial.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
}

class OutworldPuzzle : public engine::Behaviour {
public:
    int puzzleIndex = 0;
    std::string Key;
    engine::Handle<engine::Collider> connectedPuzzle;
    engine::Handle<engine::GameObject> mainObj;
    engine::Handle<engine::GameObject> hintObj1;
    engine::Handle<engine::GameObject> hintObj2;
    std::vector<engine::Handle<engine::GameObject>> connectedWire;

    void Awake() override;
    void Init();
    void Try();

    // Hides the play HUD and starts the scene load of the gate's own LoadScene.
    static void LeaveFor(engine::Behaviour& gate);
};
