#pragma once
// One level of a mission: the pairs of dots the player joins.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

#include <vector>

namespace Weftpath {

struct Level {
    struct Dot {
        int index = 0; // cell index, row × columns + column
    };
    struct DotsPair {
        bool showPair = true;
        bool applyColorOnSprite = true;
        engine::Handle<engine::Sprite> sprite;
        engine::Handle<engine::Sprite> connectSprite;
        engine::Color color{1, 0, 0, 1};
        engine::Color lineColor = engine::Color::White();
        Dot firstDot;
        Dot secondDot;
    };

    bool showLevel = true;
    bool showPairsNumber = true;
    std::vector<DotsPair> dotsPairs;
};

} // namespace Weftpath
