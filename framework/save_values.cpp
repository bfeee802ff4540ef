/*
 * Turns reflected field values into the Json of save files and back. Writing takes the result of
 * the field's own toJson and reshapes it: vectors become objects with named members, enumerations
 * other than key codes become numbers. Reading goes through checked readers that build on each
 * other, from NumberFrom to FloatFrom to VectorFrom, and give nothing for a value they can't use.
 * They accept a null pointer, so the result of Member can be passed on unchecked.
 */
#include "framework/save_values.h"

#include "engine/input/key_code.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace SaveValues {

using engine::FieldKind;
using engine::Json;

namespace {
// Index order for writer and reader alike, so w must stay last: [1, 2, 3] is written as {"x": 1,
// "y": 2, "z": 3}.
constexpr const char* axisNames[] = {"x", "y", "z", "w"};

Json ArrayToObject(const Json& array) {
    Json object = Json::object();
    for (std::size_t i = 0; i < array.size() && i < 4; ++i)
        object[axisNames[i]] = array[i];
    return object;
}

// Whole numbers and decimals from a number or from a number's text, invariantly.
std::optional<double> NumberFrom(const Json* j) {
    if (!j) return std::nullopt;
    double d = 0;
    if (j->is_number()) {
        d = j->get<double>();
    } else if (j->is_string()) {
        const auto& text = j->get_ref<const std::string&>();
        // from_chars ignores the locale, and the end check demands that the whole text is a
        // number: "1.5" reads as 1.5, while "1.5m", " 1" and "" give nothing.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
        if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // from_chars also accepts "inf" and "nan" as text; they are turned away here.
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

template <int N> std::optional<glm::vec<N, float>> VectorFrom(const Json* j) {
    if (!j || !j->is_object()) return std::nullopt;
    glm::vec<N, float> v(0);
    for (int i = 0; i < N; ++i) {
        auto f = FloatFrom(Member(*j, axisNames[i]));
        // One missing or bad component rejects the whole vector, so a caller never gets a
        // half-read one.
        if (!f) return std::nullopt;
        v[i] = *f;
    }
    return v;
}
} // namespace

Json Vector2ToJson(const engine::Vector2& v) {
    return Json{{"x", v.x}, {"y", v.y}};
}

Json Vector3ToJson(const engine::Vector3& v) {
    return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

// The pointer refers into `j`, so it is good only while `j` lives unchanged. A member holding null
// gives a pointer to that null value, which the readers reject by its type.
const Json* Member(const Json& j, const std::string& name) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(name);
    return it == j.end() ? nullptr : &*it;
}

std::optional<engine::Vector2> Vector2From(const Json* j) {
    return VectorFrom<2>(j);
}

std::optional<engine::Vector3> Vector3From(const Json* j) {
    return VectorFrom<3>(j);
}

std::optional<float> FloatFrom(const Json* j) {
    auto d = NumberFrom(j);
    // Checked before the cast, which is undefined for a double outside float's range: 1e39 is
    // finite but too large.
    if (!d || std::fabs(*d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*d);
}

std::optional<bool> BoolFrom(const Json* j) {
    if (!j) return std::nullopt;
    if (j->is_boolean()) return j->get<bool>();
    if (j->is_string()) {
        const auto& text = j->get_ref<const std::string&>();
        if (text == "true" || text == "True") return true;
        if (text == "false" || text == "False") return false;
    }
    return std::nullopt;
}

std::optional<int> IntFrom(const Json* j) {
    auto d = NumberFrom(j);
    // 3.0 passes as 3 and 2.5 fails; the range test must come before the cast.
    if (!d || std::floor(*d) != *d || *d < std::numeric_limits<int>::min() ||
        *d > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*d);
}

std::optional<Json> FieldToJson(const engine::FieldInfo& field, const void* self) {
    switch (field.kind) {
    case FieldKind::Bool:
    case FieldKind::Int:
    case FieldKind::Float:
    case FieldKind::Double:
    case FieldKind::String:
    case FieldKind::Color: // "#RRGGBBAA"
    case FieldKind::Record:
    case FieldKind::List:
        return field.toJson(self, nullptr);
    case FieldKind::Vector2:
    case FieldKind::Vector3:
    case FieldKind::Vector4:
    case FieldKind::Quaternion:
        return ArrayToObject(field.toJson(self, nullptr));
    case FieldKind::Enum: {
        Json named = field.toJson(self, nullptr);
        // A key code goes by its name, every other enumeration by its number.
        if (field.type == std::type_index(typeid(engine::KeyCode)) || !named.is_string()) return named;
        // The field gives the name, so the registry looks its number up again; a name it doesn't
        // know yields nothing.
        auto number = engine::TypeRegistry::Get().EnumValue(field.type, named.get<std::string>());
        if (!number) return std::nullopt;
        return *number;
    }
    default:
        return std::nullopt;
    }
}

bool FieldFromJson(const engine::FieldInfo& field, void* self, const Json& value, std::string& error) {
    switch (field.kind) {
    case FieldKind::Int:
    case FieldKind::Float:
    case FieldKind::Double: {
        // Numbers also come as their plain text.
        auto number = NumberFrom(&value);
        if (!number) {
            error = "expected a number, found " + value.dump();
            return false;
        }
        if (field.kind == FieldKind::Float && std::fabs(*number) > std::numeric_limits<float>::max()) {
            error = "number out of range: " + value.dump();
            return false;
        }
        // A whole number goes on as an integer, so the text "3" reaches an Int field as 3; 2.5
        // goes on as a decimal for the field's own reader to judge.
        Json n = field.kind == FieldKind::Int && std::floor(*number) == *number
                     ? Json(static_cast<long long>(*number))
                     : Json(*number);
        return field.fromJson(self, n, nullptr, error);
    }
    case FieldKind::Bool: {
        auto b = BoolFrom(&value);
        if (!b) {
            error = "expected true or false, found " + value.dump();
            return false;
        }
        return field.fromJson(self, *b, nullptr, error);
    }
    case FieldKind::String:
    case FieldKind::Color:
    case FieldKind::Vector2:
    case FieldKind::Vector3:
    case FieldKind::Vector4:
        return field.fromJson(self, value, nullptr, error);
    case FieldKind::Quaternion: {
        auto q = VectorFrom<4>(&value);
        if (!q || glm::length(*q) == 0) {
            error = "expected a quaternion's x, y, z and w, found " + value.dump();
            return false;
        }
        return field.fromJson(self, Json::array({q->x, q->y, q->z, q->w}), nullptr, error);
    }
    // Enumerations written as numbers are not read back; a key code given as text is.
    case FieldKind::Enum:
        if (field.type == std::type_index(typeid(engine::KeyCode)) && value.is_string())
            return field.fromJson(self, value, nullptr, error);
        error = "only key codes are restored by name";
        return false;
    default:
        error = "a field of this type is not restored";
        return false;
    }
}

} // namespace SaveValues
