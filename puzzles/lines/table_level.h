#pragma once
// One entry of a mission's level table; the board plays the entry in wantedLevel.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <cstdint>

namespace Weftpath {

class TableLevel : public engine::Behaviour {
public:
    enum class StarsNumber : std::int32_t { ZERO = 0, ONE = 1, TWO = 2, THREE = 3 };

    int ID = -1;
    StarsNumber starsNumber = StarsNumber::ZERO;

    static engine::Handle<TableLevel> wantedLevel;

    void Start() override;
};

} // namespace Weftpath
