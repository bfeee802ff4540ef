#pragma once
// Turns the player's body left and right and this object (the view) up and down from the look
// axes, scaled by the stored sensitivity and the camera's field of view. The player lock
// switches it through its enabled flag.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
}

class MouseLook : public engine::Behaviour {
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    engine::Handle<engine::GameObject> player;
    RotationAxes axes = RotationAxes::MouseXAndY;
    bool isLocalCamera = false;
    bool smoothLook = false;
    bool lockRotationY = false;
    float smoothTime = 5;
    float sensitivityX = 15;
    float sensitivityY = 15;
    float minimumX = -60;
    float maximumX = 60;
    float minimumY = -60;
    float maximumY = 60;
    float offsetX = 0;
    float offsetY = 0;
    float rotationX = 0;
    float rotationY = 0;
    engine::Quaternion originalRotation{1, 0, 0, 0};
    engine::Quaternion playerOriginalRotation{1, 0, 0, 0};
    engine::Handle<engine::Camera> mainCamera;

    engine::Vector2 GetRotation() const { return {rotationX, rotationY}; }
    void SetRotation(const engine::Vector2& rotation);
    static float ClampAngle(float angle, float min, float max);

    void Start() override;
    void Update() override;

private:
    void LookBoth(float fov, float ax, float ay);
};
