#pragma once
// The process-wide save store: callers fill an ordered table of top-level entries, one writer
// turns it into indented JSON (optionally enciphered) in a file, and a reader loads a file's
// text for queries. Errors go back to the caller rather than to the log.
#include "engine/storage/json.h"
#include "engine/storage/result.h"
#include "framework/save_load_scriptable.h"

#include <cstddef>
#include <future>
#include <string>

namespace Brackwell::JsonManager {

class JsonManager {
public:
    static inline std::string folderPath;
    static inline std::string fullPath;
    static inline bool enableDebug = false;
    static inline bool enableEncryption = false;
    static inline bool pathSet = false;
    static inline engine::Json DimensionalArray = engine::Json::object();
    static inline std::string jsonString;
    static inline std::string cipherKey;

    // A save of a long game is a few megabytes; a file past this is refused as not a save.
    static constexpr std::size_t maxFileBytes = std::size_t(64) << 20;

    static void Settings(const SaveLoadScriptable& settings, bool debug);
    // The folder text, ending in "/"; empty for a number outside the enumeration.
    static std::string GetFilePath(FilePath path);
    static void ClearArray();
    // A key already in the table is refused and the table stays as it was.
    static engine::Status AddPair(const std::string& key, engine::Json value);
    // A new tree parsed from the text last read.
    static engine::Result<engine::Json> Json();
    static engine::Result<engine::Json> Json(const std::string& text);
    template <typename T> static engine::Result<T> Json(const std::string& text);
    template <typename T> static engine::Result<T> Json() { return Json<T>(jsonString); }
    // The member exists and is a non-empty object or array.
    static bool HasKey(const std::string& key);

    // The text is made (and enciphered) at once, from the table as it is now, so the table may
    // change while the write runs on its worker. The write replaces the file whole or not at all.
    static std::future<engine::Status> SerializeJsonDataAsync(const std::string& path, bool isHidden);
    static engine::Status SerializeJsonData(const std::string& filename, bool isHidden);
    static engine::Status SerializeJsonData(FilePath filePath, const std::string& filename, bool isHidden);

    // A failed read leaves no text behind, so no later query answers from an older file.
    static engine::Status DeserializeData(const std::string& filename);
    static engine::Status DeserializeData(FilePath filePath, const std::string& filename);
    static engine::Result<std::string> DeserializeJsonData();
    // What a reader does with a file's whole text: decipher when so set, then keep it.
    static engine::Status LoadText(const std::string& fileText);

    // The path in the store's folder by the naming rule; only a bare file name is accepted.
    static engine::Result<std::string> CheckFilename(const std::string& filename);
    static const std::string& GetCurrentPath() { return folderPath; }
    static const std::string& JsonOut() { return jsonString; }
    static engine::Result<std::string> EncryptData(const std::string& toEncrypt);
    static engine::Result<std::string> DecryptString(const std::string& toDecrypt);

    // The file text of the table, enciphered when so set.
    static engine::Result<std::string> MakeText();
    // Back to the state of a new process: each game starts so, and tests.
    static void Reset();

private:
    static engine::Result<std::string> PathIn(const std::string& folder, const std::string& filename);
    static engine::Status ReadFile(const std::string& path);
    static void CleanFolderOnce(const std::string& folder);
    static engine::Status WriteFile(const std::string& folder, const std::string& path,
                                    const std::string& text);
};

template <typename T> engine::Result<T> JsonManager::Json(const std::string& text) {
    auto tree = Json(text);
    if (!tree) return engine::Status::Failure(tree.Error());
    try {
        return tree.Value().template get<T>();
    } catch (const std::exception& e) {
        return engine::Status::Failure(e.what());
    }
}

} // namespace Brackwell::JsonManager
