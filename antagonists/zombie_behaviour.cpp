#include "antagonists/zombie_behaviour.h"

#include "engine/core/reflect.h"

VREX_REFLECT(ZombieBehaviour) {
    t.Base<engine::Behaviour>();
    t.Field("attractionDistance", &ZombieBehaviour::attractionDistance);
    t.Field("LastSoundObject", &ZombieBehaviour::LastSoundObject);
}
