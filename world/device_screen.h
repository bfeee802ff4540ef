#pragma once
// The screen of a device that shows pictures through a render texture of its own: the security
// monitor shows its camera's, the television its tape's and its on-screen pictures. Both make
// the texture, switch the screen between a picture and its off look, and light the power
// button the same way.

#include "engine/core/math.h"

namespace engine {
class Material;
class MeshRenderer;
class RenderTexture;
class Texture;
} // namespace engine

namespace DeviceScreen {

// A render texture of the designer's size (each side kept to 1..8192 pixels) with a 16-bit
// depth buffer, created at once.
engine::RenderTexture* NewRenderTexture(engine::Vector2 size);
// The screen gets the picture material showing `picture`; nothing without that material.
void Show(engine::MeshRenderer* screen, engine::Material* pictureMaterial, engine::Texture* picture);
// The screen gets its off look, when it has one.
void ShowOff(engine::MeshRenderer* screen, engine::Material* offMaterial);
// What the screen shows: the picture material's texture, or null while it shows anything else.
const engine::Texture* Shown(const engine::MeshRenderer* screen, const engine::Material* pictureMaterial);
// The power button's glow (its material's emission).
void SetButtonGlow(engine::MeshRenderer* button, bool on);

} // namespace DeviceScreen
