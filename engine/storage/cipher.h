#pragma once
// AES in CBC mode with PKCS#7 padding, for save files. The text's UTF-8 bytes
// are the key: 16, 24 or 32 of them choose AES-128, -192 or -256. Each
// encryption draws a fresh 16-byte IV; the output is one line of Base64 of
// the IV followed by the ciphertext. There is no integrity tag, so this only
// obfuscates: a damaged file is usually caught by its padding, not always.
// The key is never logged nor put into an error message.

#include "engine/storage/result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Cipher {
public:
    static constexpr std::size_t ivSize = 16;

    static Result<std::string> Encrypt(std::span<const std::uint8_t> plain, std::string_view key);
    static Result<std::string> Encrypt(std::string_view plain, std::string_view key);
    // Errors: a key of another length, text that is not Base64, input shorter
    // than an IV and one block or not whole blocks, a padding failure (which
    // is what a wrong key nearly always gives).
    static Result<std::vector<std::uint8_t>> DecryptBytes(std::string_view base64, std::string_view key);
    // Also refuses a result that is not well-formed UTF-8.
    static Result<std::string> DecryptText(std::string_view base64, std::string_view key);

    static bool IsValidKeyLength(std::size_t bytes) { return bytes == 16 || bytes == 24 || bytes == 32; }
};

} // namespace engine
