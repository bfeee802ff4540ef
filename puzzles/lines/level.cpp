/*
 * Registers the fields of a level, its pairs and their dots under the names that scene data uses,
 * such as "dotsPairs", "firstDot" and "index", so changing a string here breaks scenes that spell
 * it the old way.
 */
#include "puzzles/lines/level.h"

#include "engine/core/reflect.h"

namespace Weftpath {

VREX_REFLECT(Level::Dot) {
    t.Field("index", &Level::Dot::index);
}

VREX_REFLECT(Level::DotsPair) {
    using P = Level::DotsPair;
    t.Field("showPair", &P::showPair);
    t.Field("applyColorOnSprite", &P::applyColorOnSprite);
    t.Field("sprite", &P::sprite);
    t.Field("connectSprite", &P::connectSprite);
    t.Field("color", &P::color);
    t.Field("lineColor", &P::lineColor);
    t.Field("firstDot", &P::firstDot);
    t.Field("secondDot", &P::secondDot);
}

VREX_REFLECT(Level) {
    t.Field("showLevel", &Level::showLevel);
    t.Field("showPairsNumber", &Level::showPairsNumber);
    t.Field("dotsPairs", &Level::dotsPairs);
}

} // namespace Weftpath
