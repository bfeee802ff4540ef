#pragma once
// What every drawn thing shares: an enabled flag, shadow settings, materials and bounds.
// `GetSharedMaterial` is the material asset itself (changing it changes every user);
// `GetMaterial` gives this renderer its own copy on first use and returns that from then on.

#include "engine/core/behaviour.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"

#include <memory>
#include <vector>

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Behaviour {
public:
    std::vector<Handle<Material>> materials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    Vector3 boundsCenter{0, 0, 0}; // local space
    Vector3 boundsSize{1, 1, 1};

    ~Renderer() override;

    Material* GetSharedMaterial() const;
    void SetSharedMaterial(Material* m);
    std::vector<Material*> GetSharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& list);
    // This renderer's own copy of the first material (made on first use); null without one.
    Material* GetMaterial();
    void SetMaterial(Material* m) { SetSharedMaterial(m); }
    // Own copies of every material.
    std::vector<Material*> GetMaterials();
    void SetMaterials(const std::vector<Material*>& list) { SetSharedMaterials(list); }

    // World-space box around the local bounds.
    engine::Bounds Bounds() const;
    // Enabled, on an active object, and inside the view of some enabled camera that draws its layer.
    bool IsVisible() const;

private:
    Material* OwnCopy(std::size_t slot);
    std::vector<std::unique_ptr<Material>> ownCopies;
};

} // namespace engine
