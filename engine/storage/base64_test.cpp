/*
 * Checks Base64 against published vectors in both directions, on a long input, and on damaged
 * texts. Decoded bytes are compared as strings, which keeps NUL bytes in the comparison.
 */
#include "engine/storage/base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(Base64, KnownVectorsBothWays) {
    // The test vectors of RFC 4648, section 10.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    // The last vector holds a NUL and bytes that encode to "/" and "+", the two symbols the plain
    // words never reach.
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded) << encoded << ": " << decoded.Error();
        EXPECT_EQ(AsText(decoded.Value()), plain) << encoded;
    }
}

TEST(Base64, LongInputStaysOnOneLine) {
    std::string plain(100000, 'x');
    std::string encoded = Base64::Encode(plain);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    // 100000 bytes make 33334 groups, so 133336 characters, the last two being "=".
    EXPECT_EQ(encoded.size(), (plain.size() + 2) / 3 * 4);
    EXPECT_EQ(AsText(Base64::Decode(encoded).Value()), plain);
}

TEST(Base64, SkipsLineBreaksButRefusesOtherDamage) {
    EXPECT_EQ(AsText(Base64::Decode("Zm9v\r\nYmFy\n").Value()), "foobar");
    // In order: three wrong lengths, four "=", a "=" inside the text, a foreign character, and the
    // "-" and "_" of the URL alphabet.
    for (const char* bad : {"Zm9", "Zm9v=", "Zg===", "====", "Z=g=", "Zm9v!A==", "Zm-v", "Zm_v"})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

} // namespace
} // namespace engine
