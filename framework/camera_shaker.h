/*
 * Declares the component that holds the shakes and the shared table that finds a shaker by its
 * object's name. Callers start a shake and get a shared reference back, through which they can
 * change or fade it while it runs. A shake begun with ShakeOnce ends by itself, one begun with
 * StartShake has to be faded out by its holder.
 */
#pragma once
// Sums the running shakes of the player's camera each frame and writes them as the offset the
// view is taken from; while anything shakes, the camera's bob clips stop and the player
// controller is told.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/camera_shake_instance.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animation;
}
class PlayerController;

namespace Brackwell::Camera::Shaker {

class CameraShaker : public engine::Behaviour {
public:
    using ShakeRef = std::shared_ptr<CameraShakeInstance>;

    static inline engine::Handle<CameraShaker> Instance;
    // Keyed by the name each object had when it woke.
    static inline std::map<std::string, engine::Handle<CameraShaker>> instanceList;

    engine::Handle<engine::Animation> CamAnimations;
    // Used only by the debug click in Update.
    bool pressed = false;
    bool debugShake = false;
    float magnitude = 0;
    float roughness = 0;
    float startTime = 0;
    float durationTime = 0;
    // The influences used when a caller gives none.
    engine::Vector3 MaxPositionShake{0.15f, 0.15f, 0.15f};
    engine::Vector3 MaxRotationShake{1, 1, 1};
    // The resting offset, added to the sum each frame.
    engine::Vector3 ResetPositionOffset{0, 0, 0};
    engine::Vector3 ResetRotationOffset{0, 0, 0};
    // Rebuilt from zero each frame, so no rounding error builds up.
    engine::Vector3 posAddShake{0, 0, 0};
    engine::Vector3 rotAddShake{0, 0, 0};
    std::vector<ShakeRef> cameraShakeInstances;
    engine::Handle<PlayerController> playerController;

    ShakeRef Shake(ShakeRef shake);
    ShakeRef ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    ShakeRef ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime,
                       const engine::Vector3& posInfluence, const engine::Vector3& rotInfluence);
    ShakeRef StartShake(float magnitude, float roughness, float fadeInTime);
    ShakeRef StartShake(float magnitude, float roughness, float fadeInTime,
                        const engine::Vector3& posInfluence, const engine::Vector3& rotInfluence);
    // The test shake from the designer values.
    ShakeRef Shake();
    bool IsShaking() const { return !cameraShakeInstances.empty(); }
    // Returns a copy of the list, but its entries are the same shared shakes.
    std::vector<ShakeRef> ShakeInstances() const { return cameraShakeInstances; }
    static CameraShaker* GetInstance(const std::string& name);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void WriteOffset(const engine::Vector3& position, const engine::Vector3& euler);
    PlayerController* Player();
    // The key in instanceList, needed again on destruction.
    std::string registeredName;
};

} // namespace Brackwell::Camera::Shaker
