/*
 * Keeps configuration sections in a static vector and moves them between memory and a quoted text
 * file. SetFilePath picks the folder, then SetFilename builds the full path, prepares the folder
 * and merges the file into the table through ReadFromText. Lookups walk that table; Serialize and
 * the Remove calls for keys and sections change it and then write the whole text produced by
 * Format. UpdateDictionary, CreateSection and RetainSectionKeys touch memory only, so their effect
 * reaches the file with the next rewrite. Until SetFilename has run, fullPath is empty and the
 * writers return false.
 */
#include "framework/config_manager.h"

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/storage/invariant_text.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace Brackwell::Configuration {

namespace {
std::string Trim(std::string_view text) {
    return std::string(engine::InvariantText::TrimBlanks(text));
}

// Keeps an entry on one line and its closing quote unambiguous: a"b becomes a\"b, and a line break
// becomes a backslash and a letter. The backslash itself has to be doubled, or Unescape would take
// a literal \n in a value for a line break.
std::string Escape(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Unescape(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        // A backslash that ends the text has no partner to read, so it is kept as an ordinary
        // character.
        if (c != '\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        char next = raw[++i];
        switch (next) {
        case '\\':
            out += '\\';
            break;
        case '"':
            out += '"';
            break;
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        default: // not one of ours: kept as written
            out += '\\';
            out += next;
        }
    }
    return out;
}

// The value between the first double quote and the next one that is not escaped; the closing
// quote may be missing. Null when the line holds no double quote.
bool SplitEntry(std::string_view line, std::string& key, std::string& value) {
    std::size_t open = line.find('"');
    if (open == std::string_view::npos) return false;
    key = Trim(line.substr(0, open));
    // An escaped character is stepped over together with its backslash. For k "a\"b" the opening
    // quote is at 2; the scan goes 3, 4, 6, 7 and stops at the closing quote, leaving the four
    // characters a\"b, which unescape to a"b.
    std::size_t end = open + 1;
    while (end < line.size() && line[end] != '"')
        end += line[end] == '\\' ? 2 : 1;
    // A backslash as the last character makes the two-step jump land one past the end, and a
    // missing closing quote ends the scan at the end; the clamp covers both.
    end = std::min(end, line.size());
    // Trimming comes before unescaping, so an escaped line break at the edge of a value is still a
    // backslash and a letter and is not trimmed away.
    value = Unescape(Trim(line.substr(open + 1, end - open - 1)));
    return true;
}

void Debug(const std::string& text) {
    if (ConfigManager::enableDebug) engine::Log::Info(text);
}

// A writer killed before its rename leaves its temporary file beside the configuration file;
// each folder is cleaned the first time this process uses it, before it writes there itself.
std::set<std::string>& CleanedFolders() {
    // A function-local static is built on first use, so it does not depend on the order in which
    // other statics are initialised.
    static std::set<std::string> folders;
    return folders;
}

void CleanFolderOnce(const std::string& folder) {
    // The folder is marked before the removal is tried, so a failed cleanup is logged once and not
    // repeated until Reset clears the set.
    if (!CleanedFolders().insert(folder).second) return;
    auto removed = engine::Files::RemoveLeftoverTemporaries(folder);
    if (!removed)
        engine::Log::Error("Config Error: " + removed.Error());
    else if (removed.Value() > 0)
        Debug("Config: removed " + std::to_string(removed.Value()) + " unfinished writes from " + folder);
}
} // namespace

// Exact, case-sensitive match by linear walk. The pointer goes into the vector's storage, so
// adding or erasing a section can leave it dangling; callers use it before such a change or look
// it up again.
ConfigManager::Section* ConfigManager::FindSection(const std::string& name) {
    for (Section& s : ConfigDictionary)
        if (s.name == name) return &s;
    return nullptr;
}

const std::string* ConfigManager::Deserialize(const std::string& Section, const std::string& Key) {
    const auto* section = FindSection(Section);
    if (!section) {
        Debug("<color=yellow>No section with this name found</color>");
        return nullptr;
    }
    // The result points at the stored string itself, so it is to be used or copied before the
    // table changes again.
    for (auto& [k, v] : section->entries)
        if (k == Key) return &v;
    Debug("<color=yellow>No key in this section found</color>");
    return nullptr;
}

const SectionTable* ConfigManager::DeserializeSection(const std::string& Section) {
    auto* section = FindSection(Section);
    if (!section) Debug("<color=yellow>No section with this name found</color>");
    return section ? &section->entries : nullptr;
}

// Changes the table without writing the file, which lets the batch Serialize make many updates and
// write once. An existing key keeps its position and only its value changes; a new key goes to the
// end of its section, and a missing section is created with this entry as its first.
void ConfigManager::UpdateDictionary(const std::string& Section, const std::string& Key,
                                     const std::string& Value) {
    auto* section = FindSection(Section);
    if (!section) {
        ConfigDictionary.push_back({Section, {{Key, Value}}});
        return;
    }
    for (auto& [k, v] : section->entries)
        if (k == Key) {
            v = Value;
            return;
        }
    section->entries.emplace_back(Key, Value);
}

void ConfigManager::Serialize(const std::string& Section, const std::string& Key, const std::string& Value) {
    UpdateDictionary(Section, Key, Value);
    WriteConfig();
}

void ConfigManager::Serialize(const std::string& Section, const SectionTable& keyValuePairs) {
    // An empty batch neither creates the section nor rewrites the file.
    if (keyValuePairs.empty()) {
        Debug("<color=yellow>Dictionary is Empty!</color>");
        return;
    }
    for (auto& [k, v] : keyValuePairs)
        UpdateDictionary(Section, k, v);
    // One rewrite covers the whole batch, after the last pair is merged.
    WriteConfig();
}

bool ConfigManager::ContainsSection(const std::string& Section) {
    return FindSection(Section) != nullptr;
}

bool ConfigManager::ContainsSectionKey(const std::string& Section, const std::string& Key) {
    const auto* section = FindSection(Section);
    if (!section) return false;
    return std::any_of(section->entries.begin(), section->entries.end(),
                       [&](const auto& e) { return e.first == Key; });
}

void ConfigManager::RemoveSectionKey(const std::string& Section, const std::string& Key) {
    // An absent section or key ends here, so the file is not rewritten for nothing and the pointer
    // fetched next cannot be null.
    if (!ContainsSectionKey(Section, Key)) return;
    auto* section = FindSection(Section);
    engine::Log::Info(std::to_string(section->entries.size()));
    // The key is known to be present, so with a single entry it must be that one: the whole
    // section goes, and no bare header is left in the file.
    if (section->entries.size() == 1) {
        // The distance from the vector's first element turns the pointer into the index that erase
        // needs.
        ConfigDictionary.erase(ConfigDictionary.begin() + (section - ConfigDictionary.data()));
    } else {
        std::erase_if(section->entries, [&](const auto& e) { return e.first == Key; });
    }
    ReplaceValues();
}

std::vector<std::string> ConfigManager::RetainSectionKeys(const std::string& Section,
                                                          const std::vector<std::string>& Keys) {
    std::vector<std::string> dropped;
    auto* section = FindSection(Section);
    if (!section) return dropped;
    std::set<std::string, std::less<>> keep(Keys.begin(), Keys.end());
    // The predicate also records what it drops. With entries a, b, c and Keys holding a and c, b
    // is removed and returned.
    std::erase_if(section->entries, [&](const auto& entry) {
        if (keep.count(entry.first)) return false;
        dropped.push_back(entry.first);
        return true;
    });
    if (section->entries.empty())
        ConfigDictionary.erase(ConfigDictionary.begin() + (section - ConfigDictionary.data()));
    return dropped;
}

void ConfigManager::RemoveSection(const std::string& Section) {
    auto* section = FindSection(Section);
    if (!section) return;
    ConfigDictionary.erase(ConfigDictionary.begin() + (section - ConfigDictionary.data()));
    ReplaceValues();
}

int ConfigManager::GetSectionKeys(const std::string& Section) {
    const auto* section = FindSection(Section);
    return section ? static_cast<int>(section->entries.size()) : 0;
}

bool ConfigManager::ExistFile(const std::string& file) {
    // Looks in the current folderPath, so the answer depends on an earlier SetFilePath or
    // SetFilename.
    std::string path = folderPath + CheckExtension(file);
    bool exists = engine::Files::Exists(path);
    Debug("<color=" + std::string(exists ? "green" : "red") + ">" + path + "</color> ");
    return exists;
}

std::string ConfigManager::GetFilepathRoot(FilePath path) {
    // The game's own writable folder stands for the data folder: the install folder is read only.
    return path == FilePath::GameDataPath ? engine::Application::PersistentDataPath()
                                          : engine::Application::DocumentsPath();
}

// The result ends in a slash because callers append the file name directly.
std::string ConfigManager::GetFolderPath(FilePath path) {
    if (path == FilePath::GameDataPath) return GetFilepathRoot(path) + "/Data/";
    return GetFilepathRoot(path) + "/" + engine::Application::ProductName() + "/";
}

void ConfigManager::SetFilePath(FilePath path) {
    folderPath = GetFolderPath(path);
    pathSet = true;
}

std::string ConfigManager::CheckExtension(const std::string& file) {
    // A dot anywhere counts as an extension: "GameConfig" becomes "GameConfig.cfg", while
    // "my.settings" stays as it is.
    return file.find('.') != std::string::npos ? file : file + ".cfg";
}

bool ConfigManager::ExistFileWithPath(const std::string& path, const std::string& file) {
    return engine::Files::Exists(path + CheckExtension(file));
}

std::string ConfigManager::GetFileAndPath(FilePath path, const std::string& file) {
    return GetFolderPath(path) + CheckExtension(file);
}

std::string ConfigManager::GetFileAndPathFolder(FilePath path, const std::string& folder,
                                                const std::string& file) {
    return GetFilepathRoot(path) + "/" + folder + "/" + CheckExtension(file);
}

void ConfigManager::RemoveFile(FilePath filePath, const std::string& file) {
    // The name is expected bare: ".cfg" is appended here without going through CheckExtension.
    std::string path = GetFolderPath(filePath) + file + ".cfg";
    if (engine::Files::Exists(path)) {
        if (auto status = engine::Files::Delete(path); !status) engine::Log::Error(status.Error());
        Debug("<color=red>Config File Removed:</color> " + path);
    } else {
        Debug("<color=yellow>Config File Not Found:</color> " + path);
    }
}

void ConfigManager::DuplicateFile(FilePath filePath, const std::string& file, const std::string& duplicate) {
    std::string from = GetFolderPath(filePath) + CheckExtension(file);
    if (!engine::Files::Exists(from)) {
        Debug("<color=yellow>Config File Not Found:</color> " + from);
        return;
    }
    // The source name may carry its extension, but the duplicate's name is expected bare. The copy
    // does not replace an existing file; a failure is logged.
    if (auto status = engine::Files::CopyNoOverwrite(from, GetFolderPath(filePath) + duplicate + ".cfg");
        !status)
        engine::Log::Error(status.Error());
}

void ConfigManager::CreateSection(const std::string& Section) {
    if (ContainsSection(Section)) {
        engine::Log::Error("Config Error: section " + Section + " already exists");
        return;
    }
    // The placeholder pair keeps the new section from being empty, and GetSectionKeys counts it as
    // one entry.
    ConfigDictionary.push_back({Section, {{" ", " "}}});
}

void ConfigManager::SetFilename(const std::string& Filename) {
    // Falls back to the data folder when SetFilePath was not called. pathSet stays false, so the
    // fallback is worked out again on the next call.
    if (!pathSet) folderPath = GetFolderPath(FilePath::GameDataPath);
    fullPath = folderPath + CheckExtension(Filename);
    if (auto status = engine::Files::CreateDirectories(folderPath); !status)
        engine::Log::Error(status.Error());
    else
        CleanFolderOnce(folderPath);
    // Merges into what the table already holds: entries from a file read earlier stay unless this
    // one has the same section and key.
    ReadFromConfig();
}

void ConfigManager::ReadFromConfig() {
    // A file that does not exist yet is a normal start, not an error; the table is left as it is.
    if (fullPath.empty() || !engine::Files::Exists(fullPath)) return;
    auto text = engine::Files::ReadAllText(fullPath, maxFileBytes);
    if (!text) {
        engine::Log::Error("Config Error: " + text.Error());
        return;
    }
    ReadFromText(text.Value(), fullPath);
}

void ConfigManager::ReadFromText(const std::string& text, const std::string& origin) {
    // Finding a section or a key by walking the table made a large file quadratic; the read
    // keeps an index of the table instead, built once from what earlier reads left.
    std::unordered_map<std::string, std::size_t> sections;
    std::vector<std::unordered_map<std::string, std::size_t>> keys;
    // Keeps keys[i] describing ConfigDictionary[i], which holds only if sections are indexed in
    // table order, right after being added. Positions are stored instead of pointers because the
    // vectors may reallocate as they grow.
    auto indexSection = [&](std::size_t at) {
        sections.emplace(ConfigDictionary[at].name, at);
        auto& index = keys.emplace_back();
        const SectionTable& entries = ConfigDictionary[at].entries;
        for (std::size_t i = 0; i < entries.size(); ++i)
            index.emplace(entries[i].first, i);
    };
    for (std::size_t at = 0; at < ConfigDictionary.size(); ++at)
        indexSection(at);
    auto merge = [&](const std::string& name, std::string key, std::string value) {
        auto found = sections.find(name);
        if (found == sections.end()) {
            ConfigDictionary.push_back({name, {}});
            indexSection(ConfigDictionary.size() - 1);
            found = sections.find(name);
        }
        // Taken only after a possible push_back above, which could have invalidated an earlier
        // reference.
        SectionTable& entries = ConfigDictionary[found->second].entries;
        // The size before insertion is the position a new entry will get. If the section holds x
        // and y, reading z records 2 and appends it; reading x again adds nothing, finds position
        // 0 and replaces that value. So the last value read wins and the key keeps its place. The
        // key is copied here because it may be moved from just below.
        auto [entry, added] = keys[found->second].emplace(key, entries.size());
        if (added)
            entries.emplace_back(std::move(key), std::move(value));
        else
            entries[entry->second].second = std::move(value);
    };

    std::string section;
    int lineNumber = 0;
    int skipped = 0;
    std::string_view body = text;
    // Skips a UTF-8 byte order mark; otherwise a header on the first line would not start with '['
    // and would not be recognised.
    if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    for (const std::string& raw : engine::Files::SplitLines(body)) {
        ++lineNumber;
        std::string line = Trim(raw);
        if (line.empty()) continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // The name is taken between the brackets as written. "[]" gives an empty name, and the
            // entries under it are then passed over.
            section = line.substr(1, line.size() - 2);
            continue;
        }
        std::string key, value;
        if (!SplitEntry(line, key, value)) {
            // Counting goes on past the logging limit: with 25 bad lines, 20 are logged singly and
            // the summary after the loop reports 5 more.
            if (++skipped <= maxErrorLines)
                engine::Log::Error("Config Error: line " + std::to_string(lineNumber) + " of " + origin +
                                   " holds no value and is skipped");
            continue;
        }
        // Entries before the first header, and those with an empty key or value, are passed over
        // without a log and do not count as skipped.
        if (section.empty() || key.empty() || value.empty()) continue;
        // Has to come before the merge, which moves the key away.
        ConfigKeysCache.push_back(key);
        merge(section, std::move(key), std::move(value));
    }
    if (skipped > maxErrorLines)
        engine::Log::Error("Config Error: " + std::to_string(skipped - maxErrorLines) + " more lines of " +
                           origin + " hold no value and are skipped");
}

std::string ConfigManager::Format(bool separateFirst, bool separateSections) {
    std::string out;
    // separateFirst decides only the blank line before the first section; from the second section
    // on, separateSections takes over. With true and false, the text opens with a blank line and
    // has none between sections.
    bool separate = separateFirst;
    for (const Section& s : ConfigDictionary) {
        if (separate) out += "\n";
        separate = separateSections;
        out += "[" + s.name + "]\n";
        for (auto& [k, v] : s.entries)
            out += k + " \"" + Escape(v) + "\"\n";
    }
    return out;
}

bool ConfigManager::WriteConfig() {
    if (fullPath.empty()) return false;
    bool separate = false;
    if (engine::Files::Exists(fullPath)) {
        auto lines = engine::Files::ReadLines(fullPath, maxFileBytes);
        // A file that opens with a blank line keeps it across the rewrite. If the old text cannot
        // be read, the flag stays false and the write still goes ahead.
        separate = lines && !lines.Value().empty() && !lines.Value().front().empty();
    }
    if (auto status = engine::Files::WriteAllTextSafe(fullPath, Format(separate, true)); !status) {
        engine::Log::Error("Config Error: " + status.Error());
        return false;
    }
    return true;
}

bool ConfigManager::ReplaceValues() {
    if (fullPath.empty()) return false;
    // Writes without blank lines, so a removal also closes the gaps between sections; the next
    // WriteConfig puts them back.
    if (auto status = engine::Files::WriteAllTextSafe(fullPath, Format(false, false)); !status) {
        engine::Log::Error("Config Error: " + status.Error());
        return false;
    }
    return true;
}

void ConfigManager::Reset() {
    folderPath.clear();
    fullPath.clear();
    enableDebug = false;
    pathSet = false;
    ConfigDictionary.clear();
    ConfigKeysCache.clear();
    // Forgetting the folders lets the next SetFilename clean up leftovers in them again.
    CleanedFolders().clear();
}

namespace {
// Each game starts from an empty table, as a new process does, and keeps it across its scenes.
[[maybe_unused]] const bool freshTableForEachGame = engine::SystemRegistry::Register(
    {"configuration", -1000, [](engine::Runtime&) -> std::unique_ptr<engine::EngineSystem> {
         // The factory is used for its side effect and creates no system. Reset also clears the
         // paths and the debug flag, so they have to be set again afterwards, as
         // ConfigHandler::Awake does.
         ConfigManager::Reset();
         return nullptr;
     }});
} // namespace

} // namespace Brackwell::Configuration
