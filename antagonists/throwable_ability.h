#pragma once
// The throw ability: the screen centre aims at an antagonist each frame, and the throw button
// launches a fart object at a Brumlok or a stun object at a Bull, then rests for a while.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ray.h"

namespace engine {
class Button;
}
class AbilityTimer;

class ThrowableAbility : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> throwableObjectStun;
    engine::Handle<engine::GameObject> throwableObjectFart;
    float raycastRange = 10;
    int aiLayerMask = 0;
    engine::Handle<engine::Button> throwAbilityButton;
    bool isPointingToBrumlok = false;
    bool canThrow = true;
    engine::Ray ray;
    // 0: the fart object; 1: the stun object.
    int abilityNumber = 0;
    // The first one created; reached by the items and the antagonists. Empty once it is gone.
    static inline engine::Handle<ThrowableAbility> instance;

    void Awake() override;
    void Update() override;

    void ThrowAbilityObject();
    void ResetThrow();

private:
    void Aim();
    void SetAimed(bool aimed);
    AbilityTimer* ThrowButtonTimer() const;
};
