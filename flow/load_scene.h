#pragma once
// A level flag setter bound in the level's data; it also reports the flag to analytics.

#include "engine/core/behaviour.h"

#include <string>

class LoadScene : public engine::Behaviour {
public:
    void SetPrefs(const std::string& key);
};
