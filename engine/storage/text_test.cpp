/*
 * Pins down what the Text helpers write, accept and refuse for numbers, truth values and UTF-8.
 * Each parser answers with an optional, and an empty one means the whole input was refused, with
 * no partial result. Floating-point values are also formatted and parsed back, which must give the
 * same value again.
 */
#include "engine/storage/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

TEST(Text, FloatsFormatShortestAndReadBack) {
    const float values[] = {0.0f,
                            -0.0f,
                            0.1f,
                            1.0f / 3.0f,
                            12.34f,
                            -7.5f,
                            1e20f,
                            3.4028235e38f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            16777217.0f};
    for (float v : values) {
        std::string text = Text::FormatFloat(v);
        auto back = Text::ParseFloat(text);
        // Must be an ASSERT: it leaves the test on an empty result, before the lines below
        // dereference it.
        ASSERT_TRUE(back) << text;
        // -0.0f == 0.0f holds, so the comparison of values alone would miss a lost minus sign.
        EXPECT_EQ(std::signbit(*back), std::signbit(v)) << text;
        EXPECT_EQ(*back, v) << text;
    }
    EXPECT_EQ(Text::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(Text::FormatFloat(2.0f), "2");
    EXPECT_EQ(Text::FormatFloat(12.34f), "12.34");
    EXPECT_EQ(Text::FormatDouble(0.1), "0.1");
    EXPECT_EQ(Text::ParseDouble(Text::FormatDouble(1.0 / 3.0)), 1.0 / 3.0);
    // NaN is unequal even to itself, so it needs isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(*Text::ParseFloat(Text::FormatFloat(std::nanf("")))));
    EXPECT_EQ(Text::ParseFloat(Text::FormatFloat(-INFINITY)), -INFINITY);
}

TEST(Text, ParsesNumbersWholeOrNotAtAll) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Surrounding whitespace is allowed, but anything else left over refuses the input. An
    // exponent needs digits ("1e"), and 1e400 is refused for exceeding the range of a double.
    const Case cases[] = {
        {"1.5", 1.5}, {" 1.5 ", 1.5}, {"\t-2\r\n", -2.0}, {"+3", 3.0}, {"1e3", 1000.0}, {".5", 0.5},
        {"5.", 5.0},  {"1,5", {}},    {"", {}},           {"  ", {}},  {"1.5x", {}},    {"x1", {}},
        {"+-1", {}},  {"--1", {}},    {"0x10", {}},       {"1 2", {}}, {"1e", {}},      {"1e400", {}},
    };
    for (const Case& c : cases) {
        auto parsed = Text::ParseDouble(c.text);
        EXPECT_EQ(parsed, c.expected) << '"' << c.text << '"';
    }
    // Above the largest float, about 3.4028e38, the result is empty, not infinity, though a double
    // could hold it.
    EXPECT_EQ(Text::ParseFloat("3.5e38"), std::nullopt);
    EXPECT_EQ(Text::ParseFloat("3.4e38"), 3.4e38f);
}

TEST(Text, ParsesIntegersInRange) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {" -17 ", -17},
        {"+8", 8},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", {}},
        {"1.0", {}},
        {"", {}},
        {"+", {}},
        {"-", {}},
        {"1_000", {}},
        {"0x1F", {}},
        {"+-3", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text::ParseInt(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(Text::ParseInteger<std::uint8_t>("255"), 255);
    EXPECT_EQ(Text::ParseInteger<std::uint8_t>("256"), std::nullopt);
    // A minus sign is refused for an unsigned type even where the value, zero, would fit.
    EXPECT_EQ(Text::ParseInteger<unsigned>("-0"), std::nullopt);
    // The magnitude is one more than INT64_MAX, so reading the digits as a positive number first
    // would overflow.
    EXPECT_EQ(Text::ParseInteger<std::int64_t>("-9223372036854775808"), INT64_MIN);
}

TEST(Text, ParsesTruthValuesInAnyCase) {
    EXPECT_EQ(Text::ParseBool("True"), true);
    EXPECT_EQ(Text::ParseBool("FALSE"), false);
    EXPECT_EQ(Text::ParseBool("  tRuE\t"), true);
    EXPECT_EQ(Text::ParseBool("1"), std::nullopt);
    EXPECT_EQ(Text::ParseBool("yes"), std::nullopt);
    EXPECT_EQ(Text::ParseBool("truer"), std::nullopt);
    EXPECT_EQ(Text::ParseBool(""), std::nullopt);
}

TEST(Text, RecognisesWellFormedUtf8) {
    EXPECT_TRUE(Text::IsValidUtf8(""));
    EXPECT_TRUE(Text::IsValidUtf8("plain"));
    // Covers sequences of two, three and four bytes.
    EXPECT_TRUE(Text::IsValidUtf8("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"));
    EXPECT_FALSE(Text::IsValidUtf8("\xC3"));             // cut short
    EXPECT_FALSE(Text::IsValidUtf8("\xC0\xAF"));         // overlong "/"
    EXPECT_FALSE(Text::IsValidUtf8("\xED\xA0\x80"));     // surrogate
    EXPECT_FALSE(Text::IsValidUtf8("\xF4\x90\x80\x80")); // above U+10FFFF
    // A continuation byte with no lead byte before it.
    EXPECT_FALSE(Text::IsValidUtf8("\x80"));
    EXPECT_FALSE(Text::IsValidUtf8("\xFF"));
}

} // namespace
} // namespace engine
