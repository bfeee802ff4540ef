#pragma once
// The root of a piece of UI. A root canvas in a screen-space mode covers the screen; the
// widgets under it draw in hierarchy order, and canvases in sorting order.

#include "engine/core/behaviour.h"
#include "engine/ui/ui_registry.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    float scaleFactor = 1;
    int sortingOrder = 0;
    bool overrideSorting = false;

    void Awake() override;

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // The order this canvas draws in: its own when it is a root or overrides sorting, else
    // that of the canvas above it.
    int EffectiveSortingOrder() const;
    // Enabled, on an active object, and under no disabled canvas.
    bool IsVisible() const;

private:
    friend class UiRegistry;
    friend class EventSystem;
    UiSlot uiSlot;
    // What the event system's draw order was built from.
    struct Drawn {
        bool enabled = false;
        int sortingOrder = 0;
        bool overrideSorting = false;
        bool operator==(const Drawn&) const = default;
    } drawn;
};

} // namespace engine
