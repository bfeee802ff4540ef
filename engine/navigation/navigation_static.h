#pragma once
// Marks an object, with its children, as level geometry for the nav mesh: its static solid
// colliders are walked on and walked around.

#include "engine/core/behaviour.h"

namespace engine {

class NavigationStatic : public Behaviour {};

} // namespace engine
