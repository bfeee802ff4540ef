#pragma once
// The root of a piece of UI. A root canvas in a screen-space mode covers the screen; the
// widgets under it draw in hierarchy order, and canvases in sorting order. A world-space root
// canvas is a plane in the scene: it sits where its transform puts it, is as large as its
// rect, and is pressed through a camera (its own, else the main camera); screen-space
// canvases draw over it.

#include "engine/core/behaviour.h"
#include "engine/ui/ui_registry.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    float scaleFactor = 1;
    int sortingOrder = 0;
    bool overrideSorting = false;
    // World space only: the camera the canvas is seen and pressed through; empty: the main one.
    Handle<Camera> worldCamera;

    void Awake() override;

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // The order this canvas draws in: its own when it is a root or overrides sorting, else
    // that of the canvas above it.
    int EffectiveSortingOrder() const;
    // Enabled, on an active object, and under no disabled canvas.
    bool IsVisible() const;
    // The camera a press on this world-space canvas goes through, or null (none there).
    Camera* EventCamera() const;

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
