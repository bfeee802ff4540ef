#include "engine/storage/json.h"

#include <fmt/format.h>

namespace engine {

namespace {

// A string holding bytes that are not UTF-8 is written with U+FFFD in their
// place instead of failing the whole write.
std::string Dump(const Json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Brackets outside strings, counted before the parse: the parser then builds the tree without
// a callback at every value, which makes reading a large save a third slower. A text
// that is not JSON is left for the parser to refuse.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

std::string JsonText::Indented(const Json& value) {
    return Dump(value, 2);
}

std::string JsonText::Compact(const Json& value) {
    return Dump(value, -1);
}

Result<Json> JsonText::Parse(std::string_view text) {
    if (NestsDeeperThan(text, maxDepth))
        return Result<Json>::Failure(fmt::format("JSON: nested deeper than {} levels", maxDepth));
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, false);
    } catch (const Json::exception& e) {
        return Result<Json>::Failure(fmt::format("JSON: {}", e.what()));
    }
}

bool JsonText::HasChildren(const Json& value) {
    return (value.is_object() || value.is_array()) && !value.empty();
}

} // namespace engine
