#pragma once
// What the antagonists read of the player and how they hurt him, in one place. The player's
// mover does not carry its posture and run flag as members yet, and its health takes no
// damage yet, so the posture is read by name through the reflection registry ("state",
// "run": standing and walking when absent) and the damage goes through `applyDamage`, which
// the player's health fills in. Once those members exist, these become direct calls.

#include <functional>

namespace engine {
class GameObject;
}
class HealthManager;
class PlayerController;

namespace PlayerLink {

// 0 standing, 1 crouching, 2 prone.
int State(const PlayerController& player);
bool Run(const PlayerController& player);

// HealthManager.ApplyDamage(damage, killer), with this antagonist's kill camera handed over first.
inline std::function<void(HealthManager&, float damage, int killer, engine::GameObject* killCam)> applyDamage;
void ApplyDamage(HealthManager& health, float damage, int killer, engine::GameObject* killCam);

// The object of the player's view camera (kept apart from the physics headers, whose ray
// type clashes with the camera's).
engine::GameObject* MainCameraObject();

} // namespace PlayerLink
