#include "world/dynamic_object_plank.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/physics/rigidbody.h"

VREX_REFLECT(DynamicObjectPlank) {
    t.Base<engine::Behaviour>();
    t.Field("RemoveSound", &DynamicObjectPlank::RemoveSound);
    t.Field("m_Volume", &DynamicObjectPlank::m_Volume);
    t.Field("isRemoved", &DynamicObjectPlank::isRemoved);
    t.Method("UseObject", &DynamicObjectPlank::UseObject);
}

void DynamicObjectPlank::UseObject() {
    if (isRemoved) return;
    isRemoved = true;
    if (engine::AudioClip* clip = RemoveSound.Get())
        engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), m_Volume);
    // Pulled off, the plank falls free of what it was nailed to.
    transform().SetParent(nullptr);
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->isKinematic = false;
        body->useGravity = true;
    }
}
