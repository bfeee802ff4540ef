/*
 * Holds a renderer's material slots and answers where it is and whether a camera sees it. Shared
 * getters and setters work on the slots directly, while GetMaterial and GetMaterials go through
 * OwnCopy, which swaps a private clone into the slot. After that swap the shared getters return
 * the clone too. IsVisible builds on Bounds.
 */
#include "engine/render/renderer.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"

#include <algorithm>

namespace engine {

Renderer::~Renderer() = default;

Material* Renderer::GetSharedMaterial() const {
    return materials.empty() ? nullptr : materials.front().Get();
}

// Changes the first slot only, adding it when there is none; further slots keep their materials.
void Renderer::SetSharedMaterial(Material* m) {
    if (materials.empty())
        materials.emplace_back(m);
    else
        materials.front() = Handle<Material>(m);
}

std::vector<Material*> Renderer::GetSharedMaterials() const {
    std::vector<Material*> out;
    for (auto& h : materials)
        out.push_back(h.Get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& list) {
    materials.clear();
    for (Material* m : list)
        materials.emplace_back(m);
}

// A slot that already points at one of this renderer's clones is returned as is, so repeated calls
// don't clone again. The clone is owned by ownCopies and the slot only refers to it. An empty slot
// gives null. The slot must exist.
Material* Renderer::OwnCopy(std::size_t slot) {
    Material* current = materials[slot].Get();
    if (!current) return nullptr;
    for (auto& own : ownCopies)
        if (own.get() == current) return current;
    ownCopies.push_back(current->Clone());
    materials[slot] = Handle<Material>(ownCopies.back().get());
    return ownCopies.back().get();
}

Material* Renderer::GetMaterial() {
    return materials.empty() ? nullptr : OwnCopy(0);
}

std::vector<Material*> Renderer::GetMaterials() {
    std::vector<Material*> out;
    for (std::size_t i = 0; i < materials.size(); ++i)
        out.push_back(OwnCopy(i));
    return out;
}

Bounds Renderer::Bounds() const {
    engine::Bounds b;
    const Transform& t = transform();
    Vector3 half = boundsSize * 0.5f;
    // The centre is set before any corner is added, so the box grows from the object's own place.
    b.center = t.TransformPoint(boundsCenter);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the signs: i = 5 gives +x, -y, +z. All eight corners are
        // needed because rotation can make any of them the outermost.
        Vector3 corner = boundsCenter + Vector3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                                                i & 4 ? half.z : -half.z);
        b.Encapsulate(t.TransformPoint(corner));
    }
    return b;
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled() || shadowCastingMode == ShadowCastingMode::ShadowsOnly) return false;
    engine::Bounds b = Bounds();
    float radius = glm::length(b.Extents());
    // Layer 5, for example, gives the mask bit 32.
    int layerBit = 1 << gameObject().Layer();
    for (Camera* c : Camera::AllCameras())
        if ((c->cullingMask & layerBit) && c->CanSee(b.center, radius)) return true;
    return false;
}

VREX_REFLECT(Renderer) {
    t.Base<Behaviour>();
    t.Field("materials", &Renderer::materials);
    t.Field("shadowCastingMode", &Renderer::shadowCastingMode);
    t.Field("receiveShadows", &Renderer::receiveShadows);
    t.Field("boundsCenter", &Renderer::boundsCenter);
    t.Field("boundsSize", &Renderer::boundsSize);
}

namespace {
// The variable exists for its initialiser, which registers the names during static initialisation.
[[maybe_unused]] const bool enums =
    RegisterEnum<ShadowCastingMode>({{"Off", ShadowCastingMode::Off},
                                     {"On", ShadowCastingMode::On},
                                     {"TwoSided", ShadowCastingMode::TwoSided},
                                     {"ShadowsOnly", ShadowCastingMode::ShadowsOnly}});
}

} // namespace engine
