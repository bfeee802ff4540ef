#pragma once
// Designer-listed popups shown by name.

#include "engine/core/behaviour.h"

#include <string>

class GenericPopup : public engine::Behaviour {
public:
    static GenericPopup* Instance();
    bool ShowPopup(const std::string& name, const std::string& heading, const std::string& description,
                   bool DisablePopup);
};
