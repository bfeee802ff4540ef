/*
 * Turns bytes into one line of Base64 and back, leaving the group coding to OpenSSL and feeding it
 * slices that fit its int lengths. Decoding first drops blanks, then checks length, padding and
 * alphabet itself, so that each kind of damage gets its own message. Only then does the compact
 * text go to OpenSSL, and the bytes that stand for padding are cut off at the end.
 */
#include "engine/storage/base64.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>

namespace engine {

namespace {

// OpenSSL takes int lengths; work in slices well below that.
constexpr std::size_t encodeSlice = 3 * 1024 * 1024;
// Slices must hold whole groups (3 bytes, 4 characters). Otherwise "=" would appear in the middle
// of the encoded text, or a group would be split between two decode calls.
constexpr std::size_t decodeSlice = 4 * 1024 * 1024;

// "=" is left out on purpose: the decoder counts trailing padding apart, so a "=" anywhere else
// fails this test.
bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 1 byte gives 4 characters, 4 bytes give 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::vector<unsigned char> buffer;
    for (std::size_t at = 0; at < bytes.size(); at += encodeSlice) {
        std::size_t n = std::min(encodeSlice, bytes.size() - at);
        // The extra byte is for the NUL that EVP_EncodeBlock writes after the text and does not
        // count in its result.
        buffer.resize((n + 2) / 3 * 4 + 1);
        int written = EVP_EncodeBlock(buffer.data(), bytes.data() + at, static_cast<int>(n));
        out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(written));
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

Result<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!IsBlank(c)) compact.push_back(c);
    }
    // An empty or all-blank text has length 0, passes, and decodes to no bytes.
    if (compact.size() % 4 != 0)
        return Result<std::vector<std::uint8_t>>::Failure("Base64: length is not a multiple of 4");
    std::size_t padding = 0;
    while (padding < compact.size() && compact[compact.size() - 1 - padding] == '=')
        ++padding;
    if (padding > 2) return Result<std::vector<std::uint8_t>>::Failure("Base64: too much padding");
    // The sum on the left avoids an unsigned subtraction. The position reported counts characters
    // after blanks were dropped, not those of the original text.
    for (std::size_t i = 0; i + padding < compact.size(); ++i) {
        if (!InAlphabet(compact[i]))
            return Result<std::vector<std::uint8_t>>::Failure(
                fmt::format("Base64: invalid character at position {}", i));
    }
    std::vector<std::uint8_t> out;
    out.reserve(compact.size() / 4 * 3);
    std::vector<unsigned char> buffer;
    for (std::size_t at = 0; at < compact.size(); at += decodeSlice) {
        std::size_t n = std::min(decodeSlice, compact.size() - at);
        buffer.resize(n / 4 * 3);
        int written = EVP_DecodeBlock(
            buffer.data(), reinterpret_cast<const unsigned char*>(compact.data() + at), static_cast<int>(n));
        if (written < 0) return Result<std::vector<std::uint8_t>>::Failure("Base64: text does not decode");
        // For "Zg==" this appends 3 bytes, of which the last 2 stand for the padding.
        out.insert(out.end(), buffer.begin(), buffer.begin() + written);
    }
    // EVP_DecodeBlock counts each "=" as a zero byte of output.
    out.resize(out.size() - padding);
    return out;
}

} // namespace engine
