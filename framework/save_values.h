#pragma once
// The value encodings of save files: vectors and quaternions as objects of named members, and
// checked readers for what comes back from a file that may be damaged or hand-edited.
#include "engine/core/math.h"
#include "engine/core/reflection.h"

#include <optional>
#include <string>

namespace SaveValues {

engine::Json Vector2ToJson(const engine::Vector2& v);
engine::Json Vector3ToJson(const engine::Vector3& v);

// Members by name, other members ignored; nothing unless every component is a finite number.
std::optional<engine::Vector2> Vector2From(const engine::Json* j);
std::optional<engine::Vector3> Vector3From(const engine::Json* j);
std::optional<float> FloatFrom(const engine::Json* j);
std::optional<bool> BoolFrom(const engine::Json* j);
// A whole number in int range; a number's decimal text counts too.
std::optional<int> IntFrom(const engine::Json* j);
// The member of an object, or null when `j` is no object or lacks it.
const engine::Json* Member(const engine::Json& j, const std::string& name);

// A designer field's value as the file holds it, and the field's restore from it.
std::optional<engine::Json> FieldToJson(const engine::FieldInfo& field, const void* self);
bool FieldFromJson(const engine::FieldInfo& field, void* self, const engine::Json& value, std::string& error);

} // namespace SaveValues
