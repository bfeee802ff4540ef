#pragma once
// Designer fields that a save file may hold, each with the member name it is saved under. The
// marks sit beside the reflection registry's fields: a type marks a field it registered, and a
// lookup walks the type's bases as field lookups do.
#include "engine/core/reflection.h"

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class SaveableFields {
public:
    // An empty key saves the field under its own name.
    static bool Mark(std::type_index type, std::string field, std::string customKey = {});
    template <typename T> static bool Mark(std::string field, std::string customKey = {}) {
        return Mark(std::type_index(typeid(T)), std::move(field), std::move(customKey));
    }
    // The mark's key ("" for a mark without one); nothing when the field is not marked.
    static std::optional<std::string> CustomKey(const TypeInfo& type, std::string_view field);
};

} // namespace engine
