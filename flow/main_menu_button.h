/*
 * Declares a menu component whose handlers take no arguments, so that buttons can call them by
 * their registered names; the objects they raise are supplied through the handles.
 */
#pragma once
// The main menu's buttons: store pages, links, the quit confirmation.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

#include <string>

class MainMenuButton : public engine::Behaviour {
public:
    // A handle may be left empty: the handlers that raise a popup test it first.
    engine::Handle<engine::GameObject> popupMoreGame;
    engine::Handle<engine::GameObject> popupPrivcyPolicy;
    engine::Handle<engine::GameObject> popupFacebook;
    engine::Handle<engine::GameObject> popupFreeCash;
    engine::Handle<engine::GameObject> popupExit;
    engine::Handle<engine::GameObject> popupRateUs;
    std::string buttonClickSound; // clip name
    engine::Handle<engine::Component> btClickSudioSource;

    void OnClickExit();
    void OnClickRateus();
    void OnClickMoreGames();
    void OnClickPrivcyPolicy();
    void OnClickbtnFreeCash();
    void BtClickSound();

    void Awake() override;
};
