/*
 * Finds the registry through the current event system and keeps the links and flags held by
 * components in step when lists are emptied.
 */
#include "engine/ui/ui_registry.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

UiRegistry* UiRegistry::Current() {
    EventSystem* es = EventSystem::Current();
    return es ? &es->Registry() : nullptr;
}

UiRegistry::~UiRegistry() {
    // Components outliving the system (none should) must not reach back into it.
    ClearMoved();
    // With the slot's registry null, a later Exit does nothing.
    Orphan(rects);
    Orphan(canvases);
    Orphan(graphics);
    Orphan(groups);
    Orphan(selectables);
}

void UiRegistry::Unqueue(RectTransform& rect) {
    std::erase(moved, &rect);
    rect.queued = false;
}

void UiRegistry::ClearMoved() {
    // The flags are reset while the list can still tell which rects carry them.
    for (RectTransform* r : moved)
        r->queued = false;
    moved.clear();
}

} // namespace engine
