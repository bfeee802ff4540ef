#pragma once
// Base64 with the standard alphabet and "=" padding, on one line.

#include "engine/storage/result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    // Blanks and line breaks are skipped (a file may end in a newline); any
    // other character outside the alphabet, a length that is not a whole
    // number of 4-character groups, or misplaced padding is an error.
    static Result<std::vector<std::uint8_t>> Decode(std::string_view text);
};

} // namespace engine
