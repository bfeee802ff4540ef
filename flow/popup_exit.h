#pragma once
// The quit confirmation, with an optional random line each time it opens.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

class popupExit : public engine::Behaviour {
public:
    std::vector<std::string> descritions;
    bool showRandomDescriptions = false;
    engine::Handle<engine::Text> descriptionText;

    void btnYes();
    void btnNo();
    void OnEnable() override;
};
