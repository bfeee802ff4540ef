#pragma once
// One ability button's charge counter and refill timer.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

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
    // The widgets the refill shows itself on; each may be left unset.
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::Image> timerImage;

    // A rewarded refill: the button is usable again with one charge.
    void ResetCooldown();
};
