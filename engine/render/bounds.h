#pragma once
// Bounds are shared with physics; they live in the core.
#include "engine/core/bounds.h"
