#include "player/mouse_look.h"

#include "engine/core/reflect.h"

VREX_REFLECT(MouseLook) {
    t.Base<engine::Behaviour>();
}
