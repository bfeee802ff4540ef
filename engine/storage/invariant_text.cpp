/*
 * Turns floating-point numbers into text and back through std::to_chars and std::from_chars, which
 * ignore the locale, and reads truth values and checks UTF-8 by hand. The parsers trim blanks
 * first and then demand that the rest is used up, so one stray character makes the whole text
 * fail. No state is kept; the trimming methods return views into the caller's text, which must
 * outlive them.
 */
#include "engine/storage/invariant_text.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

// A fixed set of six characters, whereas std::isspace would follow the C locale.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Without a precision argument to_chars picks the fewest digits that read back to the same value.
// 64 characters are ample: a double needs at most 24, as in -2.2250738585072014e-308.
template <typename T> std::string FormatShortest(T value) {
    std::array<char, 64> buffer{};
    auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) return {};
    return std::string(buffer.data(), ptr);
}

template <typename T> std::optional<T> ParseReal(std::string_view text) {
    text = InvariantText::TrimBlanks(text);
    // from_chars does not take a leading plus, so it is removed here.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // "+-1" is not a number.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    // The general format knows no hexadecimal: of "0x10" it reads the 0 and stops at the x, and
    // ptr != end refuses the text.
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // Out of range either way (beyond the largest value, or below the smallest
    // subnormal) is an error rather than a silent infinity or zero.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace
std::string InvariantText::FormatFloat(float value) {
    return FormatShortest(value);
}
std::string InvariantText::FormatDouble(double value) {
    return FormatShortest(value);
}

std::optional<float> InvariantText::ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}
std::optional<double> InvariantText::ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<bool> InvariantText::ParseBool(std::string_view text) {
    text = TrimBlanks(text);
    // Only the text is lowered, so word must be given in small letters.
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

std::string_view InvariantText::TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view InvariantText::WithoutPlus(std::string_view text) {
    // A lone "+" and "+-3" keep their plus, which from_chars then refuses. The size test also
    // guards text[1].
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

bool InvariantText::IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        char32_t code;
        char32_t minimum;
        // The lead byte tells how many bytes follow, and minimum is the smallest code point that
        // needs that many, which exposes overlong forms. C3 A9 gives 3 * 64 + 0x29 = 0xE9 and
        // passes; C0 AF gives 0x2F, below 0x80, and is refused.
        if ((c & 0xE0) == 0xC0) {
            extra = 1, code = c & 0x1F, minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, code = c & 0x0F, minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, code = c & 0x07, minimum = 0x10000;
        } else {
            return false;
        }
        // The sequence needs extra + 1 bytes. A lone C3 at the end leaves 1, and 1 <= 1 stops the
        // check before p[1] is read.
        if (end - p <= extra) return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        p += extra + 1;
    }
    return true;
}

} // namespace engine
