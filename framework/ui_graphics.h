#pragma once
// What the faders, notices and prompts do to whole widget subtrees: find the graphics under an
// object, set their alpha, find the first text, and load a sprite by its resource name.

#include "engine/core/game_object.h"

#include <string>
#include <vector>

namespace engine {
class Graphic;
class Sprite;
class Text;
} // namespace engine

namespace hud {

// Every graphic on `root` and below it, inactive ones included, in hierarchy order.
std::vector<engine::Graphic*> GraphicsUnder(engine::GameObject& root);
// Every graphic under `root` whose own object is active gets `alpha`; colours stay as they are.
void SetAlphaUnder(engine::GameObject& root, float alpha);
// Images and the other graphics have different alpha caps.
bool CarriesImage(const engine::GameObject& object);
// The first text on or below the object, inactive ones included; null when there is none.
engine::Text* FirstTextUnder(engine::GameObject& root);
// The text on the object itself; false (and nothing changes) when it carries none.
bool SetText(engine::GameObject* object, const std::string& text);
// The sprite resource of that name; null, logged, when the game has none.
engine::Sprite* LoadSprite(const std::string& name);

} // namespace hud
