#pragma once
// Gives a UI rectangle a new size around its pivot.

#include "engine/core/math.h"

namespace engine {
class RectTransform;
}

namespace Weftpath {

struct UIExtension {
    static void SetSize(engine::RectTransform& rect, engine::Vector2 size);
};

} // namespace Weftpath
