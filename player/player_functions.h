#pragma once
// Lean and zoom of the view, and the drop point of the inventory; the player lock switches it
// off while the controls are taken away.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/input/key_code.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

class PlayerFunctions : public engine::Behaviour {
public:
    enum class LeanDirections { Normal = 0, Left = 1, Right = 2 };

    int LeanMask = 0;
    float LeanRay = 0;
    float LeanAngle = 0;
    float LeanPos = 0;
    float LeanSpeed = 0;
    float LeanBackSpeed = 0;
    float LeanBackDistance = 0;
    float ZoomSpeed = 5;
    float NormalFOV = 60;
    float ZoomFOV = 60;
    engine::Handle<engine::Transform> inventoryDropPos;
    // The firearm clears it while it is in hand.
    bool zoomEnabled = true;
    engine::KeyCode LeanLeft = engine::KeyCode::None;
    engine::KeyCode LeanRight = engine::KeyCode::None;
    engine::KeyCode ZoomKey = engine::KeyCode::None;
    engine::Handle<engine::Camera> MainCamera;
    engine::Handle<engine::Camera> WeaponCamera;

    void Lean(LeanDirections direction);
    void LeanUpdate();

    void Start() override;
    void Update() override;

private:
    bool SideClear(engine::KeyCode key, bool right);
    void ZoomStep();
};
