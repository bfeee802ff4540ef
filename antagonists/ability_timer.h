#pragma once
// One ability button's charge counter and refill timer.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class AbilityTimer : public engine::Behaviour {
public:
    enum class Ability { Laugh = 0, Freeze = 1, Shock = 2, Throw = 3 };

    Ability ability = Ability::Laugh;
    engine::Handle<engine::GameObject> disabledImage;
    int cooldown = 0;
    int abilityCount = 0;
    engine::Handle<engine::GameObject> adIcon;
    engine::Handle<engine::GameObject> rewardPanel;
    // Refill progress, 0..1, as the fill image shows it.
    float timerFill = 0;
    bool buttonEnabled = true;

    // A rewarded refill: the button is usable again with one charge.
    void ResetCooldown();
};
