#pragma once
// A volume beside a door, drawer or lever: an allowed antagonist walking in opens it.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
}
class DynamicObject;

class NPCDoorIntraction : public engine::Behaviour {
public:
    // Found two levels up the volume's hierarchy at creation.
    engine::Handle<DynamicObject> door;
    std::vector<std::string> allowedTags;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
