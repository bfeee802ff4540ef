#pragma once
// The few widget, input, audio and screen operations the HUD code needs, in one place, so the
// faders and the game manager stay thin over the engine's UI and input layers.

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/input/key_code.h"

#include <string>
#include <vector>

namespace hud {

// ---- graphics (images and texts)
// Every graphic on `root` and below it, inactive ones included, in hierarchy order.
std::vector<engine::Component*> GraphicsUnder(engine::GameObject& root);
// The graphic on the object itself, or null.
engine::Component* GraphicOn(engine::GameObject& object);
// Whether the object carries an image (images and texts have different alpha caps).
bool CarriesImage(const engine::GameObject& object);
float GetAlpha(const engine::Component& graphic);
// Only the alpha channel changes.
void SetAlpha(engine::Component& graphic, float alpha);
// Every active graphic under `root` gets `alpha`.
void SetAlphaUnder(engine::GameObject& root, float alpha);

// ---- texts
// The text on the object; false when it carries none.
bool SetText(engine::GameObject* object, const std::string& text);
std::string GetText(engine::GameObject* object);
// The first text on or below the object (inactive included), or null.
engine::GameObject* FirstTextUnder(engine::GameObject& root);

// ---- images
// Shows the sprite resource of that name (the empty name clears it); false without an image.
bool SetSprite(engine::GameObject* object, const std::string& spriteName);
std::string GetSprite(engine::GameObject* object);
bool GetColor(engine::GameObject* object, engine::Color& out);
void SetColor(engine::GameObject* object, const engine::Color& color);
void SetRaycastTarget(engine::GameObject* object, bool on);

// ---- sliders and canvas groups
float GetSliderValue(engine::GameObject* object);
void SetSliderValue(engine::GameObject* object, float value);
// The first slider on or below the object, or null.
engine::GameObject* FirstSliderUnder(engine::GameObject& root);
float GetGroupAlpha(engine::GameObject* object);
void SetGroupAlpha(engine::GameObject* object, float alpha);

// ---- input and pointer
bool GetKeyDown(engine::KeyCode key);
void SetCursor(bool visible);
bool CursorVisible();
bool CursorLocked();

// ---- audio, screen and post effects
void PlayOneShot(engine::GameObject* source, const std::string& clip);
void SetMasterVolume(float volume);
float MasterVolume();
void SetScreenNeverSleeps();
void SetColorGrading(engine::GameObject* effect, bool enabled, float saturation);

// For tests until the scripted input source drives keys: the key reads as down in the next frame.
void PressKeyNextFrame(engine::KeyCode key);

} // namespace hud
