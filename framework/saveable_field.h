#pragma once
// The mark on a designer field that an Attribute pair of the save handler saves. A component
// marks its field where it registers it:
//
//   t.Field("lampColor", &Lamp::lampColor);
//   SaveableField("lamp_colour").Mark<Lamp>("lampColor");
#include "engine/core/saveable_fields.h"

#include <string>

class SaveableField {
public:
    explicit SaveableField(std::string customKey = {}) : CustomKey(std::move(customKey)) {}
    // Replaces the field's name as the member name when not empty.
    std::string CustomKey;

    template <typename T> bool Mark(std::string field) const {
        return engine::SaveableFields::Mark<T>(std::move(field), CustomKey);
    }
};
