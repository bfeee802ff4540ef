/*
 * Encrypts and decrypts save data with AES-CBC through OpenSSL, carrying the result as Base64. The
 * IV travels in front of the ciphertext, so decryption needs only the text and the key. Both
 * directions check the key length before anything else, and decryption checks the shape of the
 * data before OpenSSL sees it. Text decryption builds on byte decryption and adds a UTF-8 check.
 */
#include "engine/storage/cipher.h"

#include "engine/storage/base64.h"
#include "engine/storage/invariant_text.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace engine {

namespace {

constexpr std::size_t blockSize = 16;

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// The key's length alone picks the AES variant. The lengths here must stay the same as those in
// IsValidKeyLength().
const EVP_CIPHER* CipherFor(std::size_t keyBytes) {
    switch (keyBytes) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

// Takes the length rather than the key, so the key cannot slip into the message.
std::string KeyLengthError(std::size_t keyBytes) {
    return fmt::format("cipher: the key must be 16, 24 or 32 bytes of UTF-8, not {}", keyBytes);
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

Result<std::string> Cipher::Encrypt(std::string_view plain, std::string_view key) {
    return Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()), key);
}

Result<std::string> Cipher::Encrypt(std::span<const std::uint8_t> plain, std::string_view key) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (!cipher) return Result<std::string>::Failure(KeyLengthError(key.size()));
    // Leaves room for the IV and one block of padding, so the lengths still fit OpenSSL's int and
    // the output stays within the limit that decryption sets.
    if (plain.size() > static_cast<std::size_t>(INT32_MAX) - 2 * blockSize)
        return Result<std::string>::Failure("cipher: the text is too large");

    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes of text reserve 37 and use
    // 32.
    std::vector<std::uint8_t> out(ivSize + plain.size() + blockSize);
    if (RAND_bytes(out.data(), static_cast<int>(ivSize)) != 1)
        return Result<std::string>::Failure("cipher: no random bytes for the IV");

    Context context(EVP_CIPHER_CTX_new());
    int written = 0;
    int finalWritten = 0;
    // OpenSSL reads as many key bytes as the cipher needs without being told the length, hence the
    // check above. The calls must run in this order, since the final block goes right after what
    // the update wrote. For a 1-byte text the update writes 0 bytes and the final call 16.
    if (!context || EVP_EncryptInit_ex(context.get(), cipher, nullptr, Bytes(key), out.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), out.data() + ivSize, &written, plain.data(),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out.data() + ivSize + written, &finalWritten) != 1)
        return Result<std::string>::Failure("cipher: encryption failed");
    out.resize(ivSize + static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return Base64::Encode(out);
}

Result<std::vector<std::uint8_t>> Cipher::DecryptBytes(std::string_view base64, std::string_view key) {
    using Out = Result<std::vector<std::uint8_t>>;
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (!cipher) return Out::Failure(KeyLengthError(key.size()));

    auto decoded = Base64::Decode(base64);
    if (!decoded) return Out::Failure("cipher: " + decoded.Error());
    const std::vector<std::uint8_t>& data = decoded.Value();
    // Even an empty text was padded to a full block, so 32 bytes is the least. This must come
    // before the next check, whose subtraction would wrap on shorter data.
    if (data.size() < ivSize + blockSize) return Out::Failure("cipher: the text is too short");
    if ((data.size() - ivSize) % blockSize != 0)
        return Out::Failure("cipher: the ciphertext is not a whole number of blocks");
    if (data.size() > static_cast<std::size_t>(INT32_MAX))
        return Out::Failure("cipher: the text is too large");

    // OpenSSL asks for up to one block more than the input when decrypting with padding.
    std::vector<std::uint8_t> plain(data.size() - ivSize + blockSize);
    Context context(EVP_CIPHER_CTX_new());
    int written = 0;
    int finalWritten = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), cipher, nullptr, Bytes(key), data.data()) != 1 ||
        EVP_DecryptUpdate(context.get(), plain.data(), &written, data.data() + ivSize,
                          static_cast<int>(data.size() - ivSize)) != 1)
        return Out::Failure("cipher: decryption failed");
    // The update holds back the last block; this call checks its padding and strips it.
    if (EVP_DecryptFinal_ex(context.get(), plain.data() + written, &finalWritten) != 1)
        return Out::Failure("cipher: bad padding (wrong key or damaged text)");
    plain.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return plain;
}

Result<std::string> Cipher::DecryptText(std::string_view base64, std::string_view key) {
    auto bytes = DecryptBytes(base64, key);
    if (!bytes) return Result<std::string>::Failure(bytes.Error());
    std::string text(bytes.Value().begin(), bytes.Value().end());
    // A wrong key can produce valid padding by chance; the garbage it leaves is then usually
    // caught here.
    if (!InvariantText::IsValidUtf8(text))
        return Result<std::string>::Failure(
            "cipher: the decrypted text is not UTF-8 (wrong key or damaged text)");
    return text;
}

} // namespace engine
