/*
 * Checks the JSON writer and parser against exact texts, so that a change in member order, spacing
 * or escaping shows. Parsing is tested from both sides: broken or too deeply nested texts must
 * come back as errors, and brackets inside strings must not count as nesting.
 */
#include "engine/storage/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The keys are added in an order that is not alphabetical, so a tree that sorted its members would
// fail both the text and the first-key check.
TEST(JsonText, KeepsInsertionOrderThroughWriteAndParse) {
    Json save;
    save["zeta"] = 1;
    save["alpha"] = Json{{"y", 2.5}, {"b", true}};
    save["middle"] = Json::array({1, "two", nullptr});
    save["empty"] = Json::object();
    EXPECT_EQ(JsonText::Compact(save),
              R"({"zeta":1,"alpha":{"y":2.5,"b":true},"middle":[1,"two",null],"empty":{}})");
    EXPECT_EQ(JsonText::Indented(Json{{"b", 1}, {"a", Json{{"c", "x"}}}}),
              "{\n  \"b\": 1,\n  \"a\": {\n    \"c\": \"x\"\n  }\n}");

    auto parsed = JsonText::Parse(JsonText::Indented(save));
    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_EQ(parsed.Value(), save);
    EXPECT_EQ(parsed.Value().begin().key(), "zeta");
}

// Control characters are escaped, while the two UTF-8 bytes of the accented letter stay as they
// are. A stray 0xFF becomes EF BF BD, the UTF-8 form of U+FFFD.
TEST(JsonText, CompactWriterEscapes) {
    Json record{{"data", "quote \" slash \\ line\nend \x01 caf\xC3\xA9"}};
    std::string text = JsonText::Compact(record);
    EXPECT_EQ(text, "{\"data\":\"quote \\\" slash \\\\ line\\nend \\u0001 caf\xC3\xA9\"}");
    EXPECT_EQ(JsonText::Parse(text).Value(), record);
    // Bytes that are not UTF-8 do not fail the write.
    EXPECT_EQ(JsonText::Compact(Json("a\xFF"
                                     "b")),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

TEST(JsonText, ParseGivesErrorsInsteadOfThrowing) {
    EXPECT_TRUE(JsonText::Parse("\xEF\xBB\xBF {\"a\": 1}"));
    // Single quotes, comments, a trailing comma and text after the value are refused along with
    // the cut-off and empty texts.
    for (const char* bad : {"", "   ", "{", "{\"a\":}", "[1,]", "{\"a\":1} x", "nul", "{'a':1}", "// c\n1"}) {
        auto parsed = JsonText::Parse(bad);
        EXPECT_FALSE(parsed) << bad;
        EXPECT_FALSE(parsed.Error().empty()) << bad;
    }
    // 256 + 10 brackets on each side: the 257th opening one already passes the limit.
    std::string deep(JsonText::maxDepth + 10, '[');
    deep += std::string(JsonText::maxDepth + 10, ']');
    EXPECT_FALSE(JsonText::Parse(deep));
    std::string fine(100, '[');
    fine += std::string(100, ']');
    EXPECT_TRUE(JsonText::Parse(fine));
    // Brackets inside strings, an escaped quote before them included, are text, not nesting.
    std::string brackets(JsonText::maxDepth + 10, '[');
    // Puts 266 brackets into two strings. The second string starts with an escaped quote; if that
    // quote ended the string, the brackets after it would be counted and the text refused.
    auto inString = JsonText::Parse("{\"a\": \"" + brackets + "\", \"b\": [\"\\\"" + brackets + "\"]}");
    ASSERT_TRUE(inString) << inString.Error();
    EXPECT_EQ(inString.Value()["b"][0].get<std::string>(), "\"" + brackets);
}

// Json() is null, so it has no children, just like a text or a number.
TEST(JsonText, HasChildrenOnlyForNonEmptyContainers) {
    EXPECT_TRUE(JsonText::HasChildren(Json{{"a", 1}}));
    EXPECT_TRUE(JsonText::HasChildren(Json::array({0})));
    EXPECT_FALSE(JsonText::HasChildren(Json::object()));
    EXPECT_FALSE(JsonText::HasChildren(Json::array()));
    EXPECT_FALSE(JsonText::HasChildren(Json("text")));
    EXPECT_FALSE(JsonText::HasChildren(Json(5)));
    EXPECT_FALSE(JsonText::HasChildren(Json()));
}

} // namespace
} // namespace engine
