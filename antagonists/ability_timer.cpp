#include "antagonists/ability_timer.h"

#include "engine/core/reflect.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <string>

void AbilityTimer::ResetCooldown() {
    if (auto* image = disabledImage.Get()) image->SetActive(false);
    buttonEnabled = true;
    if (auto* icon = adIcon.Get()) icon->SetActive(false);
    if (auto* panel = rewardPanel.Get()) panel->SetActive(false);
    if (auto* b = button.Get()) b->SetInteractable(true);
    abilityCount = 1;
    if (auto* t = countText.Get()) t->SetText(std::to_string(abilityCount));
    timerFill = 1;
    if (auto* i = timerImage.Get()) i->fillAmount = 1;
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
    t.Field("button", &AbilityTimer::button);
    t.Field("countText", &AbilityTimer::countText);
    t.Field("timerImage", &AbilityTimer::timerImage);
    t.Method("ResetCooldown", &AbilityTimer::ResetCooldown);
}
