#pragma once
// One ability button's charge counter and refill timer: the stored charge it shows, the spend
// of one charge, the timed refill of an empty button and the rewarded refill.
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
    // The refill progress, 0..1.
    engine::Handle<engine::Image> timerFill;
    engine::Handle<engine::GameObject> disabledImage;
    // The own button, taken at creation when the designer left it unset.
    engine::Handle<engine::Button> button;
    int cooldown = 0;
    int abilityCount = 0;
    engine::Handle<engine::Text> abilityCountText;
    engine::Handle<engine::GameObject> adIcon;
    engine::Handle<engine::GameObject> rewardPanel;
    // Nothing reads it; kept as the designer's record that the button woke empty.
    bool runCooldownOnStart = false;
    bool abilityEmpty = false;
    engine::RoutineHandle _AbilityCooldown;

    void Awake() override;
    void OnEnable() override;

    // Spends one charge; an empty button notes it, then offers the rewarded refill.
    void StartCooldown();
    // A rewarded refill: the button is usable again with one charge.
    void ResetCooldown();

    int StoredCharge() const;
    void SetStoredCharge(int count);

private:
    void BeginRefill();
    void ShowCount();
    void SetFill(float fill);
    float Fill() const;
    engine::Routine RefillRoutine();
};
