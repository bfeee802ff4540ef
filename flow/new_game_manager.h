#pragma once
// The menu scene's new-game buttons: a player who has not finished the tutorial, or has played
// before, starts rather than continues; a new run begins visible and with no deaths counted.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class NewGameManager : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> environment;
    engine::Handle<engine::GameObject> newGame;
    engine::Handle<engine::GameObject> continueGame;
    engine::Handle<engine::GameObject> startGame;

    // Opens the game's store listing.
    void RateApp();

    void Awake() override;
    void Start() override;
};
