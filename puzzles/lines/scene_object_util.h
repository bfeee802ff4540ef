#pragma once

#include "engine/core/game_object.h"

#include <string_view>

namespace Weftpath {

struct SceneObjectUtil {
    // The first direct child with the tag; nothing for an empty tag or a missing parent.
    static engine::GameObject* FindChildByTag(const engine::GameObject* parent, std::string_view tag);
};

} // namespace Weftpath
