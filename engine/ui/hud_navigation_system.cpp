/*
 * Keeps one marker object per enabled, active element and moves it in each late update. A pass
 * first drops the markers whose element is gone, then projects the remaining elements through the
 * main camera and writes each marker's text and position. Both steps share the map from element to
 * marker handle, which disabling the system empties.
 */
#include "engine/ui/hud_navigation_system.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/hud_navigation_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <algorithm>

VREX_REFLECT(engine::HUDNavigationSystem) {
    t.Base<engine::Behaviour>();
    t.Field("indicatorOffscreenBorder", &engine::HUDNavigationSystem::indicatorOffscreenBorder);
}

namespace engine {

GameObject* HUDNavigationSystem::MarkerOf(const HUDNavigationElement& element) const {
    auto it = markers.find(&element);
    return it == markers.end() ? nullptr : it->second.Get();
}

// Reuses the element's marker while its handle is live; a null handle gets a new marker under the
// same key.
GameObject* HUDNavigationSystem::Marker(const HUDNavigationElement& element) {
    if (GameObject* live = MarkerOf(element)) return live;
    GameObject* marker = GameObject::Create("Marker " + element.gameObject().Name());
    marker->transform().SetParent(&transform(), false);
    auto* rect = marker->AddComponent<RectTransform>();
    rect->SetSizeDelta({240, 40});
    marker->AddComponent<Text>();
    markers[&element].Reset(marker);
    return marker;
}

void HUDNavigationSystem::LateUpdate() {
    Runtime& rt = Runtime::Current();
    Camera* camera = Camera::Main();
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    // Above 0.5 the lower bounds below would pass the upper ones, which std::clamp does not allow.
    const float border = std::clamp(indicatorOffscreenBorder, 0.0f, 0.5f);
    auto& elements = rt.Enabled<HUDNavigationElement>();
    // Markers of elements that went away or were switched off.
    const std::vector<HUDNavigationElement*> enabled = elements.Snapshot();
    for (auto it = markers.begin(); it != markers.end();) {
        // The key is a raw pointer that may outlive its element, so it is looked up among the
        // enabled ones before anything is read through it.
        const bool live = std::find(enabled.begin(), enabled.end(), it->first) != enabled.end();
        if (live && it->second.Get() && it->first->gameObject().ActiveInHierarchy()) {
            ++it;
            continue;
        }
        if (GameObject* marker = it->second.Get()) Destroy(marker);
        it = markers.erase(it);
    }
    elements.ForEach([&](HUDNavigationElement& e) {
        // Without this check the marker of an inactive object, dropped just above, would be made
        // again at once.
        if (!e.gameObject().ActiveInHierarchy()) return;
        GameObject* marker = Marker(e);
        // With no main camera, (-1, -1, -1) counts as behind, mirrors to (w + 1, h + 1) and is
        // clamped into that corner.
        Vector3 p = camera ? camera->WorldToScreenPoint(e.transform().Position()) : Vector3{-1, -1, -1};
        const bool onScreen = p.z > 0 && p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h;
        if (!onScreen) {
            // Behind the camera the point mirrors; the indicator keeps to the side it lies on.
            if (p.z <= 0) p = {w - p.x, h - p.y, p.z};
            p.x = std::clamp(p.x, w * border, w * (1 - border));
            p.y = std::clamp(p.y, h * border, h * (1 - border));
        }
        marker->GetComponent<Text>()->SetText((onScreen ? "[marker] " : "[off-screen] ") + e.indicatorText);
        // Half the screen is taken off to count from its centre: 800 wide with a border of 0.1, x
        // is held to 80..720 and becomes -320..320.
        marker->GetComponent<RectTransform>()->SetAnchoredPosition({p.x - w / 2, p.y - h / 2});
    });
}

void HUDNavigationSystem::OnDisable() {
    for (auto& [element, marker] : markers)
        if (GameObject* m = marker.Get()) Destroy(m);
    markers.clear();
}

} // namespace engine
