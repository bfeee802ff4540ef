#pragma once
// The power supply of a part of the house (the electric box). Off at every scene start; the
// box's switch turns it on through its event list, and its indicator lamps glow while it is.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>
#include <vector>

class Vrex_GameManager;

class Electricity : public engine::Behaviour {
public:
    engine::Handle<Vrex_GameManager> gameManager;
    std::string offHint;
    float time = 0;
    std::vector<engine::Handle<engine::GameObject>> LampIndicator;
    bool isPoweredOn = true;

    void Start() override;
    void SwitchElectricity(bool power);
    void ShowOffHint();
    void DoorUnlocked();
};
