#pragma once
// The player's short-lived reach for the laugh, freeze and shock abilities: a press opens the
// sphere for a tenth of a second, and a free Brumlok it touches laughs, freezes or is shocked,
// with its focus view over the hidden controls and a brief spell of invisibility.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <deque>

namespace engine {
class Collider;
class SphereCollider;
} // namespace engine

class AbilityTimer;
class Vrex_GameManager;
class ZombieBehaviour;

class AbilityDetection : public engine::Behaviour {
public:
    engine::Handle<engine::SphereCollider> sphereCollider;
    // Nothing reads it.
    engine::Handle<engine::GameObject> AIFethced;
    int ability = 0;
    int interactionTimeLaugh = 10;
    int interactionTimeFreeze = 10;
    int interactionTimeShock = 10;
    engine::Handle<Vrex_GameManager> manager;
    int invisibilityTime = 5;
    engine::Handle<ZombieBehaviour> laughingAi;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void ApplyAbility(int ability);
    void DisableCollider();
    void ResetFocus();
    void ResetAbility();

    // The button of an ability (0 laugh, 1 freeze, 2 shock), or null.
    AbilityTimer* Button(int ability) const;

private:
    void Hit(ZombieBehaviour& npc, int ability);
    void SetSphere(bool on);
    // The abilities whose hits wait for their focus to end, oldest first: each hit pays its own.
    std::deque<int> focused;
};
