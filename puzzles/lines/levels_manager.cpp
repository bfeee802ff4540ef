/*
 * Registers a mission's grid size, level list and sprite settings by name, so that scene data can
 * fill them in.
 */
#include "puzzles/lines/levels_manager.h"

#include "engine/core/reflect.h"

namespace Weftpath {

VREX_REFLECT(LevelsManager) {
    using L = LevelsManager;
    t.Base<engine::Behaviour>();
    t.Field("numberOfRows", &L::numberOfRows);
    t.Field("numberOfCols", &L::numberOfCols);
    t.Field("levels", &L::levels);
    t.Field("defaultSprite", &L::defaultSprite);
    t.Field("createRandomColor", &L::createRandomColor);
}

} // namespace Weftpath
