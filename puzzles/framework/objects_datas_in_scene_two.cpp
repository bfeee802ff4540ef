/*
 * Registers the record's single text field with reflection under its name.
 */
#include "puzzles/framework/objects_datas_in_scene_two.h"

#include "engine/core/reflect.h"

VREX_REFLECT(ObjectsDatasInSceneTwo) {
    t.Field("s_ObjectsDatas", &ObjectsDatasInSceneTwo::s_ObjectsDatas);
}
