#pragma once
// The lab's plant that dies of a red cell: a cut-scene the first time, the dead plant at once
// afterwards; once the three cells are done the puzzles behind it open.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Collider;
} // namespace engine

class PlantPuzzle : public engine::Behaviour {
public:
    std::string key;
    engine::Handle<engine::GameObject> particle;
    engine::Handle<engine::GameObject> CutScene;
    engine::Handle<engine::Animator> redCell;
    engine::Handle<engine::Animator> plant;
    std::vector<engine::Handle<engine::Collider>> puzzleToEnable;
    std::vector<engine::Handle<engine::GameObject>> mesh;
    std::vector<engine::Handle<engine::GameObject>> hintObj;

    void Awake() override;
    void Try();
    void EnableOtherPuzzle(bool isActive);
    engine::Routine PlantRoutine();

private:
    void KillPlant();
};
