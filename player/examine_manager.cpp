#include "player/examine_manager.h"

#include "engine/core/reflect.h"

VREX_REFLECT(ExamineManager) {
    t.Base<engine::Behaviour>();
}
