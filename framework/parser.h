#pragma once
// Stored text to typed values, the same on every device ("." decimals). A text that is not a
// valid value of the type is an error to the caller; only a colour falls back (transparent black).
#include "engine/core/math.h"
#include "engine/input/key_code.h"
#include "engine/storage/result.h"
#include "engine/storage/text.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace Brackwell::Helpers {

class Parser {
public:
    template <typename T> static engine::Result<T> Convert(const std::string& value);

    static engine::Vector2 Convert(const std::string& x, const std::string& y) { return ParseVector2(x, y); }
    static engine::Vector3 Convert(const std::string& x, const std::string& y, const std::string& z) {
        return ParseVector3(x, y, z);
    }
    // Components that do not parse read as 0.
    static engine::Vector2 ParseVector2(const std::string& x, const std::string& y);
    static engine::Vector3 ParseVector3(const std::string& x, const std::string& y, const std::string& z);
    static engine::Vector4 ParseVector4(const std::string& x, const std::string& y, const std::string& z,
                                        const std::string& w);
    static engine::Quaternion ParseQuaternion(const std::string& x, const std::string& y,
                                              const std::string& z, const std::string& w);
    // "#RRGGBB" (alpha 1) or "#RRGGBBAA"; anything else gives all four channels 0.
    static engine::Color ParseColor(const std::string& value);

private:
    static engine::Status Invalid(const std::string& value, const char* type);
};

template <typename T> engine::Result<T> Parser::Convert(const std::string& value) {
    using engine::Text;
    if constexpr (std::is_same_v<T, bool>) {
        if (auto b = Text::ParseBool(value)) return *b;
        return Invalid(value, "bool");
    } else if constexpr (std::is_same_v<T, char>) {
        if (value.size() == 1) return value[0];
        return Invalid(value, "char");
    } else if constexpr (std::is_integral_v<T>) {
        if (auto n = Text::ParseInteger<T>(value)) return *n;
        return Invalid(value, "whole number");
    } else if constexpr (std::is_same_v<T, float>) {
        if (auto n = Text::ParseFloat(value)) return *n;
        return Invalid(value, "float");
    } else if constexpr (std::is_same_v<T, double>) {
        if (auto n = Text::ParseDouble(value)) return *n;
        return Invalid(value, "double");
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        return ParseColor(value);
    } else if constexpr (std::is_same_v<T, engine::KeyCode>) {
        if (auto k = engine::KeyCodeFromName(value)) return *k;
        return Invalid(value, "key code");
    } else {
        static_assert(sizeof(T) == 0, "Parser::Convert has no conversion for this type");
    }
}

} // namespace Brackwell::Helpers
