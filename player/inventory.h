#pragma once
// The player's slot inventory on the game-manager object.

#include "engine/core/behaviour.h"

class Inventory : public engine::Behaviour {};
