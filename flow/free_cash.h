/*
 * Switches between the panels of an offer: enabling the object brings back the confirmation, and
 * btnViewAdd writes reward into cash and swaps in the not-available panel.
 */
#pragma once
// The free-cash offer: a confirmation, then what the player gets.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

class FreeCash : public engine::Behaviour {
public:
    int reward = 0;
    engine::Handle<engine::GameObject> popupGetReward;
    engine::Handle<engine::GameObject> popupRewardNotAvailble;
    engine::Handle<engine::GameObject> popupViewAddsConfirmation;
    engine::Handle<engine::Text> cash;

    void btnViewAdd();
    void btnClosePopup();
    void OnEnable() override;
};
