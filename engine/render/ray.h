#pragma once
// The cameras' rays are the core's.

#include "engine/core/ray.h"
