/*
 * Round-trips texts through each key length, checks that the IV changes between calls, and feeds
 * in bad keys and damaged texts that must be refused. The sample text is 72 bytes long, so it
 * encrypts to a 16-byte IV and 80 bytes of ciphertext, which is 128 Base64 characters without "=".
 * The damage cases rely on that size.
 */
#include "engine/storage/cipher.h"

#include "engine/storage/base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Keys of the tests' own; never a designer's.
const std::string key16 = "0123456789abcdef";
const std::string key24 = "0123456789abcdefghijklmn";
const std::string key32 = "0123456789abcdefghijklmnopqrstuv";
const std::string saveText =
    "{\n  \"PlayerData\": {\n    \"health\": 87.5,\n    \"name\": \"Ren\\u00e9 \xC3\xA9\"\n  }\n}";

TEST(Cipher, RoundTripsWithEveryKeyLength) {
    for (const std::string& key : {key16, key24, key32}) {
        // The lengths cover an empty text, part of a block, exactly one block, and several blocks
        // with non-ASCII bytes.
        for (const std::string& plain : {std::string(), std::string("x"), std::string(16, 'b'), saveText}) {
            auto encrypted = Cipher::Encrypt(plain, key);
            ASSERT_TRUE(encrypted) << encrypted.Error();
            // IV and whole blocks of padded ciphertext, as one line of Base64.
            auto raw = Base64::Decode(encrypted.Value());
            ASSERT_TRUE(raw);
            // Padding is added even to a full block: 0 and 1 bytes give 32, 16 bytes give 48, and
            // the 72-byte sample gives 96.
            EXPECT_EQ(raw.Value().size(), 16 + (plain.size() / 16 + 1) * 16);
            EXPECT_EQ(encrypted.Value().find('\n'), std::string::npos);
            auto decrypted = Cipher::DecryptText(encrypted.Value(), key);
            ASSERT_TRUE(decrypted) << decrypted.Error();
            EXPECT_EQ(decrypted.Value(), plain);
        }
    }
}

TEST(Cipher, EachEncryptionDrawsAFreshIv) {
    auto first = Cipher::Encrypt(saveText, key32);
    auto second = Cipher::Encrypt(saveText, key32);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.Value(), second.Value());
    auto firstIv = Base64::Decode(first.Value()).Value();
    auto secondIv = Base64::Decode(second.Value()).Value();
    firstIv.resize(16);
    secondIv.resize(16);
    // Comparing the IVs themselves shows that the difference comes from the random draw, not from
    // some other part of the output.
    EXPECT_NE(firstIv, secondIv);
    EXPECT_EQ(Cipher::DecryptText(second.Value(), key32).Value(), saveText);
}

TEST(Cipher, RefusesBadKeysAndDamagedText) {
    for (std::size_t length : {0u, 1u, 15u, 17u, 31u, 33u, 64u}) {
        std::string key(length, 'k');
        EXPECT_FALSE(Cipher::Encrypt(saveText, key)) << length;
        // The key is checked before the text, so the text given here plays no part in the refusal.
        EXPECT_FALSE(Cipher::DecryptBytes("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=", key)) << length;
    }
    // Length counts UTF-8 bytes: eight two-byte letters make a 16-byte key.
    EXPECT_TRUE(Cipher::Encrypt("x", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"));

    std::string encrypted = Cipher::Encrypt(saveText, key16).Value();
    auto wrongKey = Cipher::DecryptText(encrypted, "fedcba9876543210");
    EXPECT_FALSE(wrongKey);
    EXPECT_EQ(wrongKey.Error().find("fedcba"), std::string::npos) << "the key must not show in errors";
    // A valid key length, but another AES variant than the one that encrypted the text.
    EXPECT_FALSE(Cipher::DecryptText(encrypted, key32));

    std::string lastBlockDamaged = encrypted;
    // Character 120 of 128 lies in the last block, the one that carries the padding. Swapping in
    // another letter of the alphabet keeps the Base64 valid, so the refusal has to come from the
    // decryption.
    lastBlockDamaged[lastBlockDamaged.size() - 8] =
        lastBlockDamaged[lastBlockDamaged.size() - 8] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(Cipher::DecryptText(lastBlockDamaged, key16));
    EXPECT_FALSE(Cipher::DecryptText("not base64 at all!", key16));
    EXPECT_FALSE(Cipher::DecryptText(Base64::Encode(std::string(16, 'i')), key16)) << "an IV alone";
    // 40 bytes pass the minimum of 32, but leave 24 after the IV, which is one and a half blocks.
    EXPECT_FALSE(Cipher::DecryptText(Base64::Encode(std::string(40, 'i')), key16)) << "not whole blocks";
    // The 104 characters left decode to 78 bytes, so 62 follow the IV, not a multiple of 16.
    EXPECT_FALSE(Cipher::DecryptText(encrypted.substr(0, encrypted.size() - 24), key16)) << "cut short";
    EXPECT_FALSE(Cipher::DecryptText(saveText, key16)) << "a plain file read as encrypted";
}

} // namespace
} // namespace engine
