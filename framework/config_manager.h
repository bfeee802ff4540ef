#pragma once
// The configuration file: named sections of key and value pairs, held in one process-wide table
// that every read merges into and every change rewrites the file from, whole.
//
// Format: "[Section]" lines, then entry lines `key "value"`. In a value, a backslash, a double
// quote and the line breaks are written as \\, \", \r and \n, so any value reads back whole.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Brackwell::Configuration {

enum class FilePath { GameDataPath = 0, DocumentsPath = 1 };

// Keys in the order they were first added.
using SectionTable = std::vector<std::pair<std::string, std::string>>;

class ConfigManager {
public:
    struct Section {
        std::string name;
        SectionTable entries;
    };

    static inline std::string folderPath;
    static inline std::string fullPath;
    static inline bool enableDebug = false;
    static inline bool pathSet = false;
    static inline std::vector<Section> ConfigDictionary;
    static inline std::vector<std::string> ConfigKeysCache;

    // A configuration file is a few kilobytes; one past this is refused whole (logged).
    static constexpr std::size_t maxFileBytes = std::size_t(8) << 20;
    // The lines one file's reading logs about lines it skips; one more line tells how many
    // were not logged.
    static constexpr int maxErrorLines = 20;

    // Null when the section or the key is missing.
    static const std::string* Deserialize(const std::string& Section, const std::string& Key);
    static const SectionTable* DeserializeSection(const std::string& Section);
    static void Serialize(const std::string& Section, const std::string& Key, const std::string& Value);
    static void Serialize(const std::string& Section, const SectionTable& keyValuePairs);
    static bool ContainsSection(const std::string& Section);
    static bool ContainsSectionKey(const std::string& Section, const std::string& Key);
    static void RemoveSectionKey(const std::string& Section, const std::string& Key);
    static void RemoveSection(const std::string& Section);
    // Drops every key of the section that is not one of `Keys` (and the section when none is
    // left) without rewriting the file, and gives the dropped keys in file order.
    static std::vector<std::string> RetainSectionKeys(const std::string& Section,
                                                      const std::vector<std::string>& Keys);
    static int GetSectionKeys(const std::string& Section);
    static bool ExistFile(const std::string& file);
    static void SetFilePath(FilePath path);
    static void SetFilename(const std::string& Filename);

    static void EnableDebugging(bool Enabled) { enableDebug = Enabled; }
    static std::string GetFolderPath(FilePath path);
    static std::string GetFilepathRoot(FilePath path);
    static std::string CheckExtension(const std::string& file);
    static bool ExistFileWithPath(const std::string& path, const std::string& file);
    static std::string GetFileAndPath(FilePath path, const std::string& file);
    static std::string GetFileAndPathFolder(FilePath path, const std::string& folder,
                                            const std::string& file);
    static void RemoveFile(FilePath filePath, const std::string& file);
    static void DuplicateFile(FilePath filePath, const std::string& file, const std::string& duplicate);
    static void CreateSection(const std::string& Section);
    static void UpdateDictionary(const std::string& Section, const std::string& Key,
                                 const std::string& Value);
    // The rewrite after a removal.
    static bool ReplaceValues();
    // The full rewrite after a change. False (logged) when the file could not be written; the
    // old file is then left as it was and the table keeps the merged values.
    static bool WriteConfig();

    // Merges the text of a configuration file into the table (what reading the file does), in
    // time linear in the text.
    static void ReadFromText(const std::string& text, const std::string& origin);
    // The file text of the table.
    static std::string Format(bool separateFirst, bool separateSections);
    // Forgets the table, the key list, the paths and which folders were cleaned (tests).
    static void Reset();

private:
    static void ReadFromConfig();
    static Section* FindSection(const std::string& name);
};

} // namespace Brackwell::Configuration
