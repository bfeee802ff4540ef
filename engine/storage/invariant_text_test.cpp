/*
 * Checks that numbers survive the way to text and back unchanged, and that the parsers take a text
 * whole or give nothing. Most tests feed short literals to one method and compare the returned
 * optional, where an empty expected value stands for a refusal. The cases gather at the edges: the
 * limits of a type, signs, blanks, and characters left over after a valid start.
 */
#include "engine/storage/invariant_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// The values cover both zeros, fractions without an exact binary form, and the largest, smallest
// normal and smallest subnormal float. 16777217 is 2^24 + 1, which a float cannot hold; the
// literal is already rounded to 16777216 before it is formatted.
TEST(InvariantText, FloatsFormatShortestAndReadBack) {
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
        std::string text = InvariantText::FormatFloat(v);
        auto back = InvariantText::ParseFloat(text);
        ASSERT_TRUE(back) << text;
        // -0.0f == 0.0f is true, so the comparison of values alone would not notice a lost sign.
        EXPECT_EQ(std::signbit(*back), std::signbit(v)) << text;
        EXPECT_EQ(*back, v) << text;
    }
    EXPECT_EQ(InvariantText::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(InvariantText::FormatFloat(2.0f), "2");
    EXPECT_EQ(InvariantText::FormatFloat(12.34f), "12.34");
    EXPECT_EQ(InvariantText::FormatDouble(0.1), "0.1");
    EXPECT_EQ(InvariantText::ParseDouble(InvariantText::FormatDouble(1.0 / 3.0)), 1.0 / 3.0);
    EXPECT_EQ(InvariantText::FormatFloat(std::nanf("")), "nan");
    EXPECT_EQ(InvariantText::FormatFloat(-INFINITY), "-inf");
}

// An expected {} is an empty optional, which equals only another empty one, so a text wrongly read
// as 0 fails the check. "1,5", "1.5x" and "1 2" start with a valid number and are refused for what
// follows it.
TEST(InvariantText, ParsesNumbersWholeOrNotAtAll) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"1.5", 1.5},      {" 1.5 ", 1.5}, {"\t-2\r\n", -2.0}, {"+3", 3.0},  {"1e3", 1000.0}, {".5", 0.5},
        {"5.", 5.0},       {"1,5", {}},    {"", {}},           {"  ", {}},   {"1.5x", {}},    {"x1", {}},
        {"+-1", {}},       {"--1", {}},    {"0x10", {}},       {"1 2", {}},  {"1e", {}},      {"1e400", {}},
        {"8abc", {}},      {"nan", {}},    {"NaN", {}},        {"-nan", {}}, {"inf", {}},     {"+inf", {}},
        {"-Infinity", {}}, {"nan(1)", {}},
    };
    for (const Case& c : cases) {
        auto parsed = InvariantText::ParseDouble(c.text);
        EXPECT_EQ(parsed, c.expected) << '"' << c.text << '"';
    }
    // The largest float is about 3.4028e38: 3.5e38 lies beyond it and is refused, while 3.4e38
    // below still fits.
    EXPECT_EQ(InvariantText::ParseFloat("3.5e38"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseFloat("inf"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseFloat("nan"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseFloat("3.4e38"), 3.4e38f);
}

// Both limits of int are read, and one above the largest is refused instead of wrapping. "1.0" is
// no integer text: reading stops at the dot.
TEST(InvariantText, ParsesIntegersInRange) {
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
        EXPECT_EQ(InvariantText::ParseInt(c.text), c.expected) << '"' << c.text << '"';
    // An 8-bit type is read as a number too, not as a character; 255 is its largest value.
    EXPECT_EQ(InvariantText::ParseInteger<std::uint8_t>("255"), 255);
    EXPECT_EQ(InvariantText::ParseInteger<std::uint8_t>("256"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseInteger<unsigned>("-0"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseInteger<std::int64_t>("-9223372036854775808"), INT64_MIN);
}

// "truer" begins with a valid word but differs in length, and 1 is not taken as true.
TEST(InvariantText, ParsesTruthValuesInAnyCase) {
    EXPECT_EQ(InvariantText::ParseBool("True"), true);
    EXPECT_EQ(InvariantText::ParseBool("FALSE"), false);
    EXPECT_EQ(InvariantText::ParseBool("  tRuE\t"), true);
    EXPECT_EQ(InvariantText::ParseBool("1"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseBool("yes"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseBool("truer"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseBool(""), std::nullopt);
}

// The third text joins sequences of two, three and four bytes, so each valid length is decoded
// once.
TEST(InvariantText, RecognisesWellFormedUtf8) {
    EXPECT_TRUE(InvariantText::IsValidUtf8(""));
    EXPECT_TRUE(InvariantText::IsValidUtf8("plain"));
    EXPECT_TRUE(InvariantText::IsValidUtf8("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"));
    EXPECT_FALSE(InvariantText::IsValidUtf8("\xC3"));             // cut short
    EXPECT_FALSE(InvariantText::IsValidUtf8("\xC0\xAF"));         // overlong "/"
    EXPECT_FALSE(InvariantText::IsValidUtf8("\xED\xA0\x80"));     // surrogate
    EXPECT_FALSE(InvariantText::IsValidUtf8("\xF4\x90\x80\x80")); // above U+10FFFF
    // 0x80 is a continuation byte without a lead byte, and 0xFF fits no lead pattern.
    EXPECT_FALSE(InvariantText::IsValidUtf8("\x80"));
    EXPECT_FALSE(InvariantText::IsValidUtf8("\xFF"));
}

} // namespace
} // namespace engine
