#pragma once
// An object's title and use text for the aim. The title can follow a bool field of another
// component (a door's "Close" while open, "Open" while shut).
#include "engine/core/behaviour.h"
#include "engine/core/component.h"

#include <string>

class UIObjectInfo : public engine::Behaviour {
public:
    std::string objectTitle;
    engine::Handle<engine::Component> Script;
    std::string FieldName;
    std::string useText = "Use";
    std::string trueTitle = "Close";
    std::string falseTitle = "Open";
    bool changeUseText = false;
    bool isUppercased = false;

    void Start() override;
    void Update() override;

private:
    bool fieldFound = false;
};
