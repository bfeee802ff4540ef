/*
 * Keeps a cache that pairs world objects with their HUD icons and brings it up to date every
 * frame. Update first makes icons for candidates that are close, in sight and not yet paired, then
 * passes the cached pairs to KeepIcon, which sets their visibility and fading or removes them.
 * Distances are measured from Player and sight from Cam, so both must be set, normally by Awake,
 * before an icon can appear.
 */
#include "framework/floating_icon_manager.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "framework/floating_icon.h"
#include "framework/tools.h"
#include "framework/vrex_game_manager.h"
#include "world/interactive_item.h"

#include <glm/geometric.hpp>

VREX_REFLECT(FloatingIconManager) {
    using F = FloatingIconManager;
    t.Base<engine::Behaviour>();
    t.Field("gameManager", &F::gameManager);
    t.Field("FloatingIcons", &F::FloatingIcons);
    t.Field("FloatingIconCache", &F::FloatingIconCache);
    t.Field("Layer", &F::Layer);
    t.Field("FloatingIconTemplate", &F::FloatingIconTemplate);
    t.Field("FloatingIconUI", &F::FloatingIconUI);
    t.Field("followSmooth", &F::followSmooth);
    t.Field("distanceShow", &F::distanceShow);
    t.Field("distanceKeep", &F::distanceKeep);
    t.Field("distanceRemove", &F::distanceRemove);
    t.Field("Player", &F::Player);
    t.Field("Cam", &F::Cam);
    t.Method("SetAllIconsVisible", &F::SetAllIconsVisible);
}

void FloatingIconManager::Awake() {
    gameManager = GetComponent<Vrex_GameManager>();
    if (auto* gm = gameManager.Get()) Player = gm->Player;
    if (auto* camera = Brackwell::Utility::Tools::MainCamera()) Cam = &camera->gameObject();
}

float FloatingIconManager::Distance(const engine::GameObject& object) const {
    const engine::GameObject* player = Player.Get();
    // Infinity lies outside any finite show distance and past any remove distance, so with no
    // player no icon is made and existing ones are removed.
    if (!player) return std::numeric_limits<float>::infinity();
    return glm::distance(object.transform().Position(), player->transform().Position());
}

bool FloatingIconManager::IsVisible(engine::GameObject& object) const {
    const engine::GameObject* cam = Cam.Get();
    if (!cam) return false;
    engine::RaycastHit hit;
    // The line must strike the object's own collider; an object without one on these layers, or
    // with it on a child object, does not count as visible.
    if (!engine::Physics::Linecast(cam->transform().Position(), object.transform().Position(), hit, Layer))
        return false;
    if (hit.collider() == nullptr || &hit.collider()->gameObject() != &object) return false;
    auto* renderer = object.GetComponent<engine::Renderer>();
    return renderer && renderer->IsVisible();
}

void FloatingIconManager::Update() {
    for (auto& candidate : FloatingIcons) {
        engine::GameObject* object = candidate.Get();
        if (!object || Distance(*object) > distanceShow || ContainsFloatingIcon(object)) continue;
        if (IsVisible(*object)) AddIcon(*object);
    }
    for (std::size_t i = 0; i < FloatingIconCache.size();) {
        std::size_t before = FloatingIconCache.size();
        if (!KeepIcon(i)) break;
        // A removal shifts the next pair into slot i, so i advances only when the size is
        // unchanged. With three pairs, removing index 1 brings the former index 2 there.
        if (FloatingIconCache.size() == before) ++i;
    }
}

void FloatingIconManager::AddIcon(engine::GameObject& object) {
    engine::GameObject* iconTemplate = FloatingIconTemplate.Get();
    engine::GameObject* parent = FloatingIconUI.Get();
    if (!iconTemplate || !parent) return;
    engine::GameObject* made = engine::Instantiate(*iconTemplate, &parent->transform());
    auto* icon = made ? made->GetComponent<FloatingIcon>() : nullptr;
    if (!icon) {
        engine::Log::Error("[FloatingIconManager] the icon template has no FloatingIcon");
        // The copy already hangs under the HUD and would stay there without a pair to remove it.
        if (made) engine::Destroy(made);
        return;
    }
    icon->FollowObject = &object;
    // From just off the lower left corner it glides to the object.
    icon->SetScreenPosition({-20, -20});
    FloatingIconCache.emplace_back(&object, icon);
}

bool FloatingIconManager::KeepIcon(std::size_t index) {
    IconObjectPair& pair = FloatingIconCache[index];
    engine::GameObject* object = pair.FollowObject.Get();
    FloatingIcon* icon = pair.Icon.Get();
    auto* renderer = object ? object->GetComponent<engine::Renderer>() : nullptr;
    // A disabled renderer ends the icon at any distance, while an object with no renderer passes
    // this check. After RemoveIcon the pair reference no longer stands for this entry and must not
    // be used.
    if (!object || !icon || (renderer && !renderer->Enabled())) {
        RemoveIcon(index);
        return false;
    }
    float distance = Distance(*object);
    // Losing sight counts like distance. With the defaults, an icon in sight at 4.3 stays, at 5 it
    // fades out, and at 6 it is removed.
    if (distance <= distanceKeep && IsVisible(*object))
        icon->outOfDistance = false;
    else
        icon->OutOfDIstance(true);
    if (distance >= distanceRemove) {
        RemoveIcon(index);
        return true;
    }
    // Rewritten every frame, so for an interactive item this overrides whatever SetIconVisible
    // stored.
    if (auto* item = object->GetComponent<InteractiveItem>()) {
        // The game manager has no "isLocked": its player lock is the flag that stands for it.
        auto* gm = gameManager.Get();
        icon->isVisible = item->floatingIconEnabled && !(gm && gm->playerLocked);
    }
    return true;
}

void FloatingIconManager::RemoveIcon(std::size_t index) {
    if (FloatingIcon* icon = FloatingIconCache[index].Icon.Get()) engine::Destroy(&icon->gameObject());
    FloatingIconCache.erase(FloatingIconCache.begin() + static_cast<long>(index));
}

bool FloatingIconManager::ContainsFloatingIcon(const engine::GameObject* FollowObject) const {
    for (const auto& pair : FloatingIconCache)
        if (pair.FollowObject.Get() == FollowObject && pair.Icon) return true;
    return false;
}

// The pointer goes into the vector, so it is valid until the cache next changes, and its Icon may
// already be gone.
IconObjectPair* FloatingIconManager::GetIcon(const engine::GameObject* FollowObject) {
    for (auto& pair : FloatingIconCache)
        if (pair.FollowObject.Get() == FollowObject) return &pair;
    return nullptr;
}

void FloatingIconManager::SetIconVisible(const engine::GameObject* FollowObject, bool state) {
    if (IconObjectPair* pair = GetIcon(FollowObject))
        if (auto* icon = pair->Icon.Get()) icon->SetIconVisible(state);
}

void FloatingIconManager::SetAllIconsVisible(bool state) {
    for (auto& pair : FloatingIconCache)
        if (auto* icon = pair.Icon.Get()) icon->SetIconVisible(state);
}
