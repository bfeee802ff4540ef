/*
 * Opens the door this volume hangs under when an antagonist with an allowed tag enters. Awake
 * finds the door, and OnTriggerEnter uses it; with no door found, entries do nothing.
 */
#include "antagonists/npc_door_intraction.h"

#include "antagonists/npc_intraction.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "world/dynamic_object.h"

#include <algorithm>

VREX_REFLECT(NPCDoorIntraction) {
    t.Base<engine::Behaviour>();
    t.Field("door", &NPCDoorIntraction::door);
    t.Field("allowedTags", &NPCDoorIntraction::allowedTags);
}

void NPCDoorIntraction::Awake() {
    // For door / frame / volume, the parent is the frame and grand is the door.
    engine::Transform* parent = transform().Parent();
    engine::Transform* grand = parent ? parent->Parent() : nullptr;
    if (DynamicObject* found = grand ? grand->GetComponent<DynamicObject>() : nullptr)
        door.Reset(found);
    else
        engine::Log::Error("NPCDoorIntraction on " + gameObject().Name() +
                           ": no door two levels up; antagonists cannot open it");
}

void NPCDoorIntraction::OnTriggerEnter(engine::Collider& other) {
    engine::Log::Info("Nuna is Comming");
    // The tag comes from the antagonist's root, since the entering collider may be a bone tagged
    // Flesh. An empty allowedTags lets nobody through.
    const std::string& tag = NPCIntraction::RootOf(other).Tag();
    if (std::find(allowedTags.begin(), allowedTags.end(), tag) == allowedTags.end()) return;
    if (DynamicObject* d = door.Get()) d->UseObject_ForNpc();
}
