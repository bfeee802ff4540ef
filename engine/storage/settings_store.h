#pragma once
// Stored settings: int, float and string values by key, kept in an SQLite
// file ("settings.db") in one folder.
//
// Every write takes effect in memory at once; Commit() writes every pending
// change in one transaction. The frame loop commits at the end of each frame
// in which something changed (see Dirty()); Save() commits at once. The file
// is in WAL mode with synchronous=FULL: a commit is one append to the log
// and one flush, and a crash at any moment leaves either the whole
// transaction or none of it. A database that SQLite finds damaged is logged,
// kept aside as "settings.db.damaged", and the store starts empty.
//
// Not copyable. Calls may come from any thread; each is atomic.

#include "engine/storage/result.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;
    static constexpr const char* fileName = "settings.db";

    SettingsStore() = default;
    // Commits what is pending, as Close() does.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens (or creates) folder/settings.db, creating the folder, and reads
    // every value. A store already open is closed first. Values held before
    // are dropped for what the file holds. When the file cannot be opened at
    // all, the error is logged and returned, and the store keeps its values
    // in memory only.
    Status Open(const std::string& folder);
    // Commits what is pending and closes the file; the values stay readable.
    void Close();
    bool IsOpen() const;
    // The database file's path; empty when not open.
    std::string FilePath() const;

    // An absent key gives the default and stores nothing. A key stored with
    // another type also gives the default: an int is not read as a float nor
    // the other way round, as in the engine the game was written for, so a
    // key keeps one meaning.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    // A key stored as "" (or 0) is present.
    bool HasKey(std::string_view key) const;
    std::optional<Value> Get(std::string_view key) const;

    // A write replaces the value and its type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Changes wait to be committed.
    bool Dirty() const;
    // Writes every pending change in one transaction. A failed commit is
    // rolled back, logged (once until a commit succeeds again) and returned;
    // the changes stay pending for the next try. On a store that is not open,
    // the pending changes are dropped (they stay in memory) and an error is
    // returned without logging.
    Status Commit();
    Status Save() { return Commit(); }

private:
    enum class OpenOutcome { Opened, Damaged, Failed };

    OpenOutcome OpenFile(const std::string& path, std::string& error);
    bool LoadValues(std::string& error);
    void CloseFile();
    void Set(std::string_view key, Value value);
    Status CommitLocked();
    bool WriteChange(const std::string& key, const std::optional<Value>& value);
    bool Execute(const char* sql);

    mutable std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;
    // A key mapped to nothing is a pending delete.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool pendingDeleteAll = false;
    bool lastCommitFailed = false;

    std::string path;
    sqlite3* database = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
};

} // namespace engine
