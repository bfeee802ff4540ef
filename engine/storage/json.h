#pragma once
// JSON trees that keep their members in insertion order, as save files are
// written and read back in the order their entries were added.

#include "engine/storage/result.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::ordered_json;

class JsonText {
public:
    // Indented with 2 spaces per level, one member or element per line.
    static std::string Indented(const Json& value);
    // One line, no blanks.
    static std::string Compact(const Json& value);
    // A text that is not one whole JSON value (after an optional UTF-8 BOM
    // and blanks), or that nests deeper than maxDepth, gives an error naming
    // the position.
    static Result<Json> Parse(std::string_view text);
    // A non-empty object or array.
    static bool HasChildren(const Json& value);

    static constexpr int maxDepth = 256;
};

} // namespace engine
