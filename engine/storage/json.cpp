#include "engine/storage/json.h"

#include <fmt/format.h>

namespace engine {

namespace {

// A string holding bytes that are not UTF-8 is written with U+FFFD in their
// place instead of failing the whole write.
std::string Dump(const Json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

std::string JsonText::Indented(const Json& value) {
    return Dump(value, 2);
}

std::string JsonText::Compact(const Json& value) {
    return Dump(value, -1);
}

Result<Json> JsonText::Parse(std::string_view text) {
    bool tooDeep = false;
    // The callback cannot stop the parse, only drop what is too deep; the
    // flag turns that into an error once the parse is over.
    Json::parser_callback_t limit = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > maxDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        Json value = Json::parse(text.begin(), text.end(), limit, true, false);
        if (tooDeep)
            return Result<Json>::Failure(fmt::format("JSON: nested deeper than {} levels", maxDepth));
        return value;
    } catch (const Json::exception& e) {
        return Result<Json>::Failure(fmt::format("JSON: {}", e.what()));
    }
}

bool JsonText::HasChildren(const Json& value) {
    return (value.is_object() || value.is_array()) && !value.empty();
}

} // namespace engine
