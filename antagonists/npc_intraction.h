#pragma once
// A volume on a chair, a bed, a piece of food or a thrown stun or fart object: an allowed
// antagonist walking in sits, sleeps, walks over and eats, is stunned or farts for a while,
// and the item then rests for its cool-down.
#include "antagonists/zombie_behaviour.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <random>
#include <string>
#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

class NPCIntraction : public engine::Behaviour {
public:
    enum class ItemType { chair = 0, bed = 1, food = 2, stun = 3, fart = 4 };

    ItemType itemType = ItemType::chair;
    // The item acts on one entry in n; 0 or 1: on every entry.
    int interactionProbility = 0;
    float interactionTime = 0;
    float coolDownTime = 0;
    engine::Handle<engine::Transform> npcTransformState;
    engine::Handle<engine::GameObject> FoodItemToShow;
    std::vector<std::string> allowedTags;
    bool IntractionForSpecificNPC = false;
    std::vector<ZombieBehaviour::NpcType> EaterNpcType;
    engine::Handle<ZombieBehaviour> zombieBehaviour;
    bool isOnCoolDown = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void EndcoolDown();

    // The body a collider belongs to: the antagonist that carries it (antagonists stand under a
    // wing object in the level, so the topmost object would be the wing), else its topmost object.
    static engine::GameObject& RootOf(engine::Collider& collider);

private:
    bool Draw();
    void Act(ZombieBehaviour& npc);
    void StartCoolDown();
    std::mt19937 random{std::random_device{}()};
};
