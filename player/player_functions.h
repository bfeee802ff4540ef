#pragma once
// Lean and zoom; switched off while the controls are taken away.

#include "engine/core/behaviour.h"

class PlayerFunctions : public engine::Behaviour {};
