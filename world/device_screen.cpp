/*
 * Builds render textures and swaps the shared material on a screen, so what it shows can be read
 * back from the material it wears. Show points the picture material at a texture before handing it
 * over, and Shown recognises that same material by its pointer.
 */
#include "world/device_screen.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"

#include <algorithm>

namespace DeviceScreen {

engine::RenderTexture* NewRenderTexture(engine::Vector2 size) {
    // The size is cut to whole pixels before the clamp, so 0.5 becomes 0 and then 1, while 9000
    // becomes 8192.
    auto side = [](float v) { return std::clamp(static_cast<int>(v), 1, 8192); };
    engine::RenderTexture* texture = engine::RenderTexture::New(side(size.x), side(size.y), 16);
    texture->Create();
    return texture;
}

void Show(engine::MeshRenderer* screen, engine::Material* pictureMaterial, engine::Texture* picture) {
    if (!pictureMaterial) return;
    pictureMaterial->SetMainTexture(picture);
    if (screen) screen->SetSharedMaterial(pictureMaterial);
}

void ShowOff(engine::MeshRenderer* screen, engine::Material* offMaterial) {
    if (screen && offMaterial) screen->SetSharedMaterial(offMaterial);
}

const engine::Texture* Shown(const engine::MeshRenderer* screen, const engine::Material* pictureMaterial) {
    const engine::Material* m = screen ? screen->GetSharedMaterial() : nullptr;
    if (!m || m != pictureMaterial) return nullptr;
    return m->MainTexture();
}

void SetButtonGlow(engine::MeshRenderer* button, bool on) {
    engine::Material* m = button ? button->GetMaterial() : nullptr;
    if (!m) return;
    if (on)
        m->EnableKeyword("_EMISSION");
    else
        m->DisableKeyword("_EMISSION");
}

} // namespace DeviceScreen
