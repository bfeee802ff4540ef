/*
 * Keeps one static table of entries to save and one static buffer of loaded text, and moves each
 * to or from a file. A save turns the table into text, enciphers it if so set, resolves the path
 * and replaces the file; a load reads the file, deciphers it if so set and keeps the text, which
 * queries parse again on every call. Loading does not fill the table. A load by bare name needs
 * the folder set by an earlier Settings or save. The mutex guards just the set of cleaned folders,
 * so other calls must not overlap across threads.
 */
#include "framework/json_manager.h"

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/storage/application.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"

#include <filesystem>
#include <mutex>
#include <set>

namespace Brackwell::JsonManager {

namespace {
std::mutex cleanedMutex;
// Built on the first call, so it exists whatever order static objects are initialised in. Hold
// cleanedMutex while using it.
std::set<std::string>& CleanedFolders() {
    static std::set<std::string> folders;
    return folders;
}
} // namespace

// A writer killed before its rename leaves its temporary file beside the save. Each folder is
// cleaned the first time this process uses it, on the caller's thread and before any write of
// ours into it can be under way.
void JsonManager::CleanFolderOnce(const std::string& folder) {
    // A bare file name has no folder of the game's own to clean.
    if (folder.empty()) return;
    // Different spellings of one folder must give one key: "/p/Data/./SavedGame/" becomes
    // "/p/Data/SavedGame". The size check below keeps a lone "/" from being trimmed to nothing.
    std::string key = std::filesystem::path(folder).lexically_normal().string();
    while (key.size() > 1 && key.back() == '/')
        key.pop_back();
    {
        std::lock_guard lock(cleanedMutex);
        // The key is recorded before the cleaning runs, so a cleaning that fails is not tried
        // again until Reset.
        if (!CleanedFolders().insert(key).second) return;
    }
    // A folder that does not exist yet holds nothing to clean, and what appears in it later is ours.
    if (!engine::Files::DirectoryExists(key)) return;
    // A failure here is just logged: a leftover file is no reason to refuse the save or load that
    // led here.
    auto removed = engine::Files::RemoveLeftoverTemporaries(key);
    if (!removed)
        engine::Log::Error("[JsonManager] " + removed.Error());
    else if (removed.Value() > 0 && enableDebug)
        engine::Log::Info("[JsonManager] removed " + std::to_string(removed.Value()) +
                          " unfinished writes from " + key);
}

// The table and the loaded text are left alone, so mode or key may change between two saves of the
// same table. Setting pathSet keeps SerializeJsonData from choosing its default folder.
void JsonManager::Settings(const SaveLoadScriptable& settings, bool debug) {
    cipherKey = settings.cipherKey;
    enableEncryption = settings.enableEncryption;
    folderPath = GetFilePath(settings.filePath);
    enableDebug = debug;
    pathSet = true;
}

std::string JsonManager::GetFilePath(FilePath path) {
    // The game's own writable folder stands for the data folder: the install folder is read only.
    switch (path) {
    case FilePath::GameDataPath:
        return engine::Application::PersistentDataPath() + "/Data/";
    case FilePath::GameSavesPath:
        return engine::Application::PersistentDataPath() + "/Data/SavedGame/";
    case FilePath::DocumentsPath:
        return engine::Application::DocumentsPath() + "/" + engine::Application::ProductName() +
               "/SavedGame/";
    }
    return {};
}

void JsonManager::ClearArray() {
    DimensionalArray = engine::Json::object();
    jsonString.clear();
}

engine::Status JsonManager::AddPair(const std::string& key, engine::Json value) {
    // Checked first because the assignment below would silently replace an existing value.
    if (DimensionalArray.contains(key))
        return engine::Status::Failure("[JsonManager] the key \"" + key + "\" is already in the table");
    DimensionalArray[key] = std::move(value);
    return engine::Status::Success();
}

engine::Result<engine::Json> JsonManager::Json() {
    return Json(jsonString);
}

engine::Result<engine::Json> JsonManager::Json(const std::string& text) {
    return engine::JsonText::Parse(text);
}

// Text that does not parse and a root that is not an object both answer false, as does a scalar
// member such as "scene": "House". The whole text is parsed each time, so for many lookups call
// Json once and keep the tree.
bool JsonManager::HasKey(const std::string& key) {
    auto tree = Json();
    if (!tree || !tree.Value().is_object()) return false;
    auto it = tree.Value().find(key);
    return it != tree.Value().end() && engine::JsonText::HasChildren(*it);
}

// Settings stores the key unchecked, so a key the cipher refuses first shows up as a failed result
// here or in DecryptString.
engine::Result<std::string> JsonManager::EncryptData(const std::string& toEncrypt) {
    return engine::Cipher::Encrypt(toEncrypt, cipherKey);
}

engine::Result<std::string> JsonManager::DecryptString(const std::string& toDecrypt) {
    return engine::Cipher::DecryptText(toDecrypt, cipherKey);
}

engine::Result<std::string> JsonManager::MakeText() {
    std::string text = engine::JsonText::Indented(DimensionalArray);
    if (!enableEncryption) return text;
    return EncryptData(text);
}

engine::Result<std::string> JsonManager::PathIn(const std::string& folder, const std::string& filename) {
    // A dot anywhere counts as an extension: "Save3" becomes "Save3.sav", while "notes.txt" stays
    // as it is.
    std::string name = filename.find('.') != std::string::npos ? filename : filename + ".sav";
    auto path = engine::Files::ResolveInside(folder, name);
    if (!path) return engine::Status::Failure("[JsonManager] \"" + filename + "\" is not a plain file name");
    return path;
}

engine::Result<std::string> JsonManager::CheckFilename(const std::string& filename) {
    return PathIn(folderPath, filename);
}

// Works from its arguments alone because the asynchronous save runs it on a worker; reading a
// static member here would race with the caller's thread.
engine::Status JsonManager::WriteFile(const std::string& folder, const std::string& path,
                                      const std::string& text) {
    if (auto status = engine::Files::CreateDirectories(folder); !status) return status;
    return engine::Files::WriteAllTextSafe(path, text);
}

engine::Status JsonManager::SerializeJsonData(const std::string& filename, bool isHidden) {
    if (!pathSet) folderPath = GetFilePath(FilePath::GameSavesPath);
    // Made before anything on disk is touched, so a cipher failure leaves the old file and
    // fullPath as they were.
    auto text = MakeText();
    if (!text) return engine::Status::Failure(text.Error());
    auto path = CheckFilename(filename);
    if (!path) return engine::Status::Failure(path.Error());
    // Remembered so that DeserializeJsonData can read back the file just saved.
    fullPath = path.Value();
    // Hidden files have no mark of their own on this platform; the name is kept as given.
    (void)isHidden;
    // Must come before the write, whose own temporary file would otherwise be open to removal.
    CleanFolderOnce(folderPath);
    if (auto status = WriteFile(folderPath, fullPath, text.Value()); !status) return status;
    if (enableDebug) engine::Log::Info("<color=green>Game Saved: </color> " + fullPath);
    return engine::Status::Success();
}

// The folder choice lasts: later saves and loads by bare name use it too. The matching
// DeserializeData overload leaves folderPath unchanged.
engine::Status JsonManager::SerializeJsonData(FilePath filePath, const std::string& filename, bool isHidden) {
    folderPath = GetFilePath(filePath);
    pathSet = true;
    return SerializeJsonData(filename, isHidden);
}

// The path is used as given, with no ".sav" added, and fullPath is not updated. Keep the returned
// future: one from std::async waits for its worker when destroyed, so dropping it makes the call
// block.
std::future<engine::Status> JsonManager::SerializeJsonDataAsync(const std::string& path, bool /*isHidden*/) {
    auto text = MakeText();
    if (!text) {
        // An already completed future lets callers handle this failure like one from the worker.
        std::promise<engine::Status> failed;
        failed.set_value(engine::Status::Failure(text.Error()));
        return failed.get_future();
    }
    // "/p/Data/x.sav" gives "/p/Data/". Without a slash, npos + 1 wraps to 0 and the folder is
    // empty, which the worker takes as nothing to create.
    std::string folder = path.substr(0, path.find_last_of('/') + 1);
    CleanFolderOnce(folder);
    bool debug = enableDebug;
    // Everything is captured by value, so the worker needs neither the static members nor the
    // caller's strings.
    return std::async(std::launch::async, [folder, path, debug, bytes = std::move(text.Value())] {
        auto status =
            folder.empty() ? engine::Files::WriteAllTextSafe(path, bytes) : WriteFile(folder, path, bytes);
        if (status && debug)
            engine::Log::Info("<color=green>[JsonManager] Data Serialized: </color> " + path);
        return status;
    });
}

engine::Status JsonManager::LoadText(const std::string& fileText) {
    jsonString.clear();
    if (!enableEncryption) {
        jsonString = fileText;
        return engine::Status::Success();
    }
    auto plain = DecryptString(fileText);
    // The message names fullPath, which is why ReadFile sets it before calling here.
    if (!plain) return engine::Status::Failure("[JsonManager] " + fullPath + ": " + plain.Error());
    jsonString = std::move(plain.Value());
    return engine::Status::Success();
}

// Reads the file that the latest save or load by name left in fullPath, and returns the text
// without storing it in jsonString.
engine::Result<std::string> JsonManager::DeserializeJsonData() {
    if (!engine::Files::Exists(fullPath)) {
        if (enableDebug) engine::Log::Info("<color=red>File does not exist: </color> " + fullPath);
        return engine::Status::Failure("File (" + fullPath + ") does not exist!");
    }
    auto text = engine::Files::ReadAllText(fullPath, maxFileBytes);
    if (!text) return text;
    if (!enableEncryption) return text;
    return DecryptString(text.Value());
}

engine::Status JsonManager::ReadFile(const std::string& path) {
    jsonString.clear();
    fullPath = path;
    if (!engine::Files::Exists(fullPath)) {
        std::string message = "File (" + fullPath + ") does not exist!";
        engine::Log::Error(message);
        return engine::Status::Failure(message);
    }
    CleanFolderOnce(fullPath.substr(0, fullPath.find_last_of('/') + 1));
    auto text = engine::Files::ReadAllText(fullPath, maxFileBytes);
    if (!text) return engine::Status::Failure(text.Error());
    return LoadText(text.Value());
}

engine::Status JsonManager::DeserializeData(const std::string& filename) {
    // Cleared here as well as in ReadFile, since a refused name returns before ReadFile is
    // reached.
    jsonString.clear();
    auto path = CheckFilename(filename);
    if (!path) return engine::Status::Failure(path.Error());
    return ReadFile(path.Value());
}

engine::Status JsonManager::DeserializeData(FilePath filePath, const std::string& filename) {
    jsonString.clear();
    auto path = PathIn(GetFilePath(filePath), filename);
    if (!path) return engine::Status::Failure(path.Error());
    return ReadFile(path.Value());
}

void JsonManager::Reset() {
    folderPath.clear();
    fullPath.clear();
    enableDebug = false;
    enableEncryption = false;
    pathSet = false;
    DimensionalArray = engine::Json::object();
    jsonString.clear();
    cipherKey.clear();
    // Forgetting the folders makes their next use clean them again, so asynchronous writes must
    // have finished before Reset.
    std::lock_guard lock(cleanedMutex);
    CleanedFolders().clear();
}

namespace {
[[maybe_unused]] const bool freshStoreForEachGame = engine::SystemRegistry::Register(
    {"save store", -1000, [](engine::Runtime&) -> std::unique_ptr<engine::EngineSystem> {
         // The callback is wanted for its Reset alone; it returns null because there is no system
         // object to hand over.
         JsonManager::Reset();
         return nullptr;
     }});
} // namespace

} // namespace Brackwell::JsonManager
