#include "flow/free_cash.h"

#include "engine/core/reflect.h"
#include "engine/ui/text.h"

#include <string>

using namespace engine;

namespace {
void SetShown(const Handle<GameObject>& h, bool on) {
    if (GameObject* go = h.Get()) go->SetActive(on);
}
} // namespace

void FreeCash::OnEnable() {
    SetShown(popupViewAddsConfirmation, true);
    SetShown(popupRewardNotAvailble, false);
    SetShown(popupGetReward, false);
}

// Nothing is credited and no ad is asked for, so the player is told that the reward is not
// available rather than shown a reward that never comes.
void FreeCash::btnViewAdd() {
    if (engine::Text* t = cash.Get()) t->SetText(std::to_string(reward));
    SetShown(popupRewardNotAvailble, true);
    SetShown(popupViewAddsConfirmation, false);
}

void FreeCash::btnClosePopup() {
    gameObject().SetActive(false);
}

VREX_REFLECT(FreeCash) {
    t.Base<Behaviour>();
    t.Field("reward", &FreeCash::reward);
    t.Field("popupGetReward", &FreeCash::popupGetReward);
    t.Field("popupRewardNotAvailble", &FreeCash::popupRewardNotAvailble);
    t.Field("popupViewAddsConfirmation", &FreeCash::popupViewAddsConfirmation);
    t.Field("cash", &FreeCash::cash);
    t.Method("btnViewAdd", &FreeCash::btnViewAdd);
    t.Method("btnClosePopup", &FreeCash::btnClosePopup);
}
