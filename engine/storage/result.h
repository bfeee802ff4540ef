#pragma once
// Error values live with the core, whose loaders report failures the same way.
#include "engine/core/result.h"
