/*
 * Enters each canvas group in the UI registry for its lifetime, and folds the enabled groups on an
 * object and its ancestors into one state, walking upwards.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"

namespace engine {

VREX_REFLECT(engine::CanvasGroup) {
    t.Base<Behaviour>();
    t.Field("alpha", &CanvasGroup::alpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    t.Method("FadeTo", &CanvasGroup::FadeTo);
}

CanvasGroup::CanvasGroup() {
    UiRegistry::Enter(*this);
}

CanvasGroup::~CanvasGroup() {
    UiRegistry::Exit(*this);
}

GroupState GroupStateOf(const GameObject& object) {
    GroupState s;
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        bool stop = false;
        for (auto* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        // Checked after the object's whole set of groups, so those beside the ignoring one still
        // count: two alphas of 0.5 here give 0.25, whatever the parents hold.
        if (stop) break;
    }
    return s;
}

} // namespace engine
