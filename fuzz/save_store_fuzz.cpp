// Any save file text, read plain or through the cipher, gives an error or a tree, never harm.
// The first byte chooses the mode.
#include "engine/core/log.h"
#include "engine/storage/cipher.h"
#include "framework/json_manager.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using Brackwell::JsonManager::JsonManager;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    JsonManager::Reset();
    JsonManager::cipherKey = "fuzzing-key-0123"; // the fuzzer's own key
    JsonManager::enableEncryption = (data[0] & 1) != 0;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 2) != 0 && JsonManager::enableEncryption) {
        // Well-formed ciphertext of the input, so the reader's path past the cipher is reached.
        auto sealed = engine::Cipher::Encrypt(text, JsonManager::cipherKey);
        if (!sealed) std::abort();
        text = sealed.Value();
    }
    auto status = JsonManager::LoadText(text);
    if (!status) {
        if (!JsonManager::JsonOut().empty()) std::abort();
        return 0;
    }
    (void)JsonManager::HasKey("playerData");
    (void)JsonManager::HasKey("inventoryData");
    if (auto tree = JsonManager::Json()) {
        // What parses writes back and reads again as the same tree.
        JsonManager::DimensionalArray = tree.Value().is_object() ? tree.Value() : engine::Json::object();
        auto again = JsonManager::MakeText();
        if (!again) std::abort();
        if (!JsonManager::LoadText(again.Value())) std::abort();
        auto reread = JsonManager::Json();
        if (!reread || reread.Value() != JsonManager::DimensionalArray) std::abort();
    }
    return 0;
}
