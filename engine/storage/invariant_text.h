#pragma once
// Number and truth-value text, the same on every device: "." decimals, no
// grouping, whatever the player's locale. Parsers give nothing for a text
// that does not parse whole; blanks around the text are allowed.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class InvariantText {
public:
    // Shortest text that reads back to the same value ("0.1", "1e+20"); "inf" and "nan" for
    // the values that are no numbers, which the parsers refuse.
    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);

    static std::optional<int> ParseInt(std::string_view text) { return ParseInteger<int>(text); }
    // Any integer type (uint, long, short, byte...); a leading "+" is accepted,
    // a value out of the type's range gives nothing.
    template <std::integral T> static std::optional<T> ParseInteger(std::string_view text);
    // Decimal or exponent form. Out of range gives nothing, and so do "inf", "infinity" and
    // "nan": a number read from outside input is always finite.
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    // "True" or "False" in any case.
    static std::optional<bool> ParseBool(std::string_view text);

    static std::string_view TrimBlanks(std::string_view text);
    // Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool IsValidUtf8(std::string_view text);

private:
    static std::string_view WithoutPlus(std::string_view text);
};

template <std::integral T> std::optional<T> InvariantText::ParseInteger(std::string_view text) {
    text = WithoutPlus(TrimBlanks(text));
    if (text.empty()) return std::nullopt;
    if constexpr (std::is_unsigned_v<T>) {
        // from_chars would read "-0" as 0 for a signed type only; keep unsigned strict.
        if (text.front() == '-') return std::nullopt;
    }
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

} // namespace engine
