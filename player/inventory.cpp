#include "player/inventory.h"

#include "engine/core/reflect.h"

VREX_REFLECT(Inventory) {
    t.Base<engine::Behaviour>();
}
