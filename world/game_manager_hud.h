#pragma once
// The HUD objects of the play scene's game manager that the level's puzzles show and hide (the
// search panel and its text, the wait indicator), reached by the manager's field name: a play
// scene whose manager lacks one goes on without it, as the level's other absent parts do.

#include <string_view>

namespace engine {
class GameObject;
}
class Vrex_GameManager;

namespace GameManagerHud {
// The play scene's game manager, found without complaint when there is none.
Vrex_GameManager* Manager();
// The object a game-manager field refers to (an object, or a component's object); null when there
// is no manager, no such field or nothing set in it.
engine::GameObject* Object(std::string_view field);
void SetActive(std::string_view field, bool on);
} // namespace GameManagerHud
