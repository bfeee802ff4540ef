#pragma once
// The game's hooks for the puzzle manager's enter and leave lists: while a focus puzzle is
// entered the game's HUD is hidden, the player is locked (or parked) and safe from the
// antagonists; leaving gives everything back.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class Animator;
class Renderer;
} // namespace engine

class Qv_OnlyForDemoCharacter_Jx : public engine::Behaviour {
public:
    bool isdeactivatePlayer = false;
    engine::Handle<engine::Renderer> VR_Hand;
    engine::Handle<engine::GameObject> Player;
    engine::Handle<engine::GameObject> btn;
    engine::Handle<engine::Animator> fade;

    bool bool_DeactivateCharacter();
    bool bool_ActivateCharacter();
    bool bool_ActivateHand();
    bool bool_DeactivateHand();
    bool bool_ActivateReticule();
    bool bool_DeactivateReticule();

private:
    void ShowGamePanels(bool show);
    void RestartFade();
    engine::Renderer* FindHand();
};
