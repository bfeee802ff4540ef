#include "flow/help_button_manager.h"

#include "engine/core/reflect.h"

void HelpButtonManager::HelpOnReward() {
    ++rewardedHints;
}

VREX_REFLECT(HelpButtonManager) {
    t.Base<engine::Behaviour>();
    t.Method("HelpOnReward", &HelpButtonManager::HelpOnReward);
}
