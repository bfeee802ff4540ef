#pragma once
// The player's health. Antagonists treat the player as absent while `isDead` is set.

#include "engine/core/behaviour.h"

class HealthManager : public engine::Behaviour {
public:
    float Health = 100;
    bool isDead = false;
    // Who dealt the last damage: 0 Hagwen, 1 Brumlok, -1 anything else.
    int killer = -1;

    // Lowers the health while the player is alive and records who hurt them.
    void ApplyDamage(float damage, int killerCode);
    // The player is caught with a revive to offer: the game manager's revive offer opens.
    void CheckReviveGameplay();
};
