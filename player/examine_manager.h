#pragma once
// Holds world items up for examination; enabled only while the inventory view is closed.

#include "engine/core/behaviour.h"

class ExamineManager : public engine::Behaviour {};
