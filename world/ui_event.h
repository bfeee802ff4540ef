#pragma once
// The parameterless event list that level components hold and scene data fills.
#include "engine/core/event_list.h"

using UIEvent = engine::EventList;
