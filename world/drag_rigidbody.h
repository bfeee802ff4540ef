#pragma once
// The grab-and-throw tool on the player's registry object. The aim that finds what to grab
// comes with the interaction; here are the hold, the drop and the throw with their effects on
// the HUD, the interaction ray and the held item.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class DragRigidbody : public engine::Behaviour {
public:
    bool isObjectHeld = false;
    bool dragHideWeapon = false;
    float throwStrength = 10;
    engine::Handle<engine::GameObject> objectHeld;

    void PickUp(engine::GameObject* target);
    void Drop();
    void Throw();

    void Update() override;

private:
    void Release();
};
