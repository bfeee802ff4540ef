/*
 * Builds vectors, quaternions and colours from stored text. These functions report no error: an
 * unreadable number counts as 0 on its own, so "1", "x", "3" gives (1, 0, 3), and Invalid supplies
 * the message for the typed conversions that do fail.
 */
#include "framework/parser.h"

#include "engine/core/reflect.h"

namespace Brackwell::Helpers {

namespace {
float Component(const std::string& text) {
    return engine::Text::ParseFloat(text).value_or(0.0f);
}
} // namespace

engine::Status Parser::Invalid(const std::string& value, const char* type) {
    return engine::Status::Failure("\"" + value + "\" is not a valid " + type);
}

engine::Vector2 Parser::ParseVector2(const std::string& x, const std::string& y) {
    return {Component(x), Component(y)};
}
engine::Vector3 Parser::ParseVector3(const std::string& x, const std::string& y, const std::string& z) {
    return {Component(x), Component(y), Component(z)};
}
engine::Vector4 Parser::ParseVector4(const std::string& x, const std::string& y, const std::string& z,
                                     const std::string& w) {
    return {Component(x), Component(y), Component(z), Component(w)};
}
engine::Quaternion Parser::ParseQuaternion(const std::string& x, const std::string& y, const std::string& z,
                                           const std::string& w) {
    // The constructor takes w first, while this function takes it last.
    return engine::Quaternion(Component(w), Component(x), Component(y), Component(z));
}
engine::Color Parser::ParseColor(const std::string& value) {
    engine::Color c(0, 0, 0, 0);
    // A failed parse returns a fresh colour, so nothing written to c by then can leak out.
    if (!engine::codec::ParseHtmlColor(value, c)) return engine::Color(0, 0, 0, 0);
    return c;
}

} // namespace Brackwell::Helpers
