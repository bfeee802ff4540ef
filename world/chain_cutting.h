#pragma once
// A chain the player cuts with the chain cutter (which is kept): the links fall, a stored flag
// remembers the cut, the chain goes and the next objective's trigger comes.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>
#include <vector>

namespace engine {
class Rigidbody;
}
class Inventory;

class ChainCutting : public engine::Behaviour {
public:
    int keyID = 0;
    std::string chainName;
    engine::Handle<engine::GameObject> cutter;
    engine::Handle<engine::GameObject> safeArea;
    engine::Handle<engine::GameObject> chainObj;
    std::vector<engine::Handle<engine::Rigidbody>> chainRigidBody;
    engine::Handle<engine::GameObject> CompleteCurrentObjectivetrigerr;
    engine::Handle<Inventory> inventory;

    void Start() override;
    void _JointCutting();
    void IsAllChainCut();

private:
    engine::Routine CuttingRoutine();
    engine::Routine HideChainRoutine();
    void HideChain();
    bool cutting = false;
    bool chainHidePending = false;
};
