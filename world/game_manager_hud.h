#pragma once
// The play scene's game manager as the level's puzzles reach it: a scene without one (a
// puzzle's own test scene) goes on without it, as the level's other absent parts do.

namespace engine {
class GameObject;
}
class Vrex_GameManager;

namespace GameManagerHud {
// The play scene's game manager, found without complaint when there is none.
Vrex_GameManager* Manager();
// Shows or hides one of the manager's HUD objects; nothing when it is unset.
void SetActive(engine::GameObject* hudObject, bool on);
} // namespace GameManagerHud
