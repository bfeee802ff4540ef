#pragma once
// A designer's marker on a scene that builds missions in the editor; it does nothing in play.

#include "engine/core/behaviour.h"

namespace Weftpath {

class MissionCreator : public engine::Behaviour {};

} // namespace Weftpath
