#pragma once
// The play scene's game manager: only what the framework's foundation calls on it.
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "framework/singleton.h"

class Vrex_GameManager : public Singleton<Vrex_GameManager> {
public:
    engine::Handle<engine::GameObject> laughButton;
    engine::Handle<engine::GameObject> freezeButton;
    engine::Handle<engine::GameObject> shockButton;
    engine::Handle<engine::GameObject> throwButton;

    void OnReviveActPlayerSuccessful();
    int revivedCount = 0;
};
