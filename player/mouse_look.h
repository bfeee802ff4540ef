#pragma once
// The look script; the player lock switches it through its enabled flag.

#include "engine/core/behaviour.h"

class MouseLook : public engine::Behaviour {};
