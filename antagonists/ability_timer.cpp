#include "antagonists/ability_timer.h"

#include "engine/core/reflect.h"

void AbilityTimer::ResetCooldown() {
    if (auto* image = disabledImage.Get()) image->SetActive(false);
    buttonEnabled = true;
    if (auto* icon = adIcon.Get()) icon->SetActive(false);
    if (auto* panel = rewardPanel.Get()) panel->SetActive(false);
    abilityCount = 1;
    timerFill = 1;
}

[[maybe_unused]] static const bool abilityNames = engine::RegisterEnum<AbilityTimer::Ability>({
    {"Laugh", AbilityTimer::Ability::Laugh},
    {"Freeze", AbilityTimer::Ability::Freeze},
    {"Shock", AbilityTimer::Ability::Shock},
    {"Throw", AbilityTimer::Ability::Throw},
});

VREX_REFLECT(AbilityTimer) {
    t.Base<engine::Behaviour>();
    t.Field("ability", &AbilityTimer::ability);
    t.Field("disabledImage", &AbilityTimer::disabledImage);
    t.Field("cooldown", &AbilityTimer::cooldown);
    t.Field("abilityCount", &AbilityTimer::abilityCount);
    t.Field("adIcon", &AbilityTimer::adIcon);
    t.Field("rewardPanel", &AbilityTimer::rewardPanel);
    t.Method("ResetCooldown", &AbilityTimer::ResetCooldown);
}
