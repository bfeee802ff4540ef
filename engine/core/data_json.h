#pragma once
// Reading designer data (scenes, prefabs, assets, project settings): JSON text with a nesting
// limit, so that no file can exhaust the stack of the readers that walk it, and short quotes
// of values for log lines.

#include "engine/core/reflection.h"
#include "engine/core/result.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class DataJson {
public:
    // Levels of arrays and objects a data file may nest.
    static constexpr int maxFileDepth = 128;
    // Levels of arrays and objects inside one designer field's value.
    static constexpr int maxValueDepth = 32;
    // Levels of objects inside objects (children and prefabs together).
    static constexpr int maxObjectDepth = 48;

    // One whole JSON value; the error names the position or the depth.
    static Result<Json> Parse(std::string_view text);
    // The error starts with the file's name.
    static Result<Json> ReadFile(const std::string& path);
    static bool DeeperThan(const Json& value, int levels);
    // The value as JSON text, cut to about `limit` bytes.
    static std::string Quote(const Json& value, std::size_t limit = 60);
    // A text cut to about `limit` bytes, never inside a character.
    static std::string Shorten(std::string_view text, std::size_t limit = 60);
};

} // namespace engine
