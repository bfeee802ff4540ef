#pragma once
// Stored settings: int, float and string values by key, kept in an SQLite
// file ("settings.db") in one folder.
//
// Every write takes effect in memory at once; Commit() writes every pending
// change in one transaction. The frame loop commits at the end of each frame
// in which something changed (see Dirty()); Save() commits at once. The file
// is in WAL mode with synchronous=FULL: a commit is one append to the log
// and one flush, and a crash at any moment leaves either the whole
// transaction or none of it.
//
// Nothing stored is given up for a file that misbehaves:
// - A file that cannot be opened for writing (a full disk, a read-only
//   folder, a second game holding it) is read read-only as far as it can be.
//   Changes then wait in memory, commits keep trying to open the file for
//   writing (see Commit()) and report failure until one succeeds, and the
//   waiting changes are then written over what the file holds.
// - A file that SQLite finds damaged gives up the rows that can still be
//   read, is set aside as "settings.db.damaged" (or "...damaged-2" and so on:
//   an earlier kept copy is never overwritten), and a new file holds what was
//   read back.
// - A database of another schema is set aside the same way, as
//   "settings.db.foreign", and the store starts empty.
//
// Not copyable. Calls may come from any thread; each is atomic.

#include "engine/storage/result.h"

#include <chrono>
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
    using Values = std::map<std::string, Value, std::less<>>;
    static constexpr const char* fileName = "settings.db";
    // After a failed commit or a failed try to open the file for writing,
    // Commit() waits this long before it tries again, doubling up to the
    // longest wait; Save() and Close() always try at once.
    static constexpr std::chrono::milliseconds firstRetryDelay{1000};
    static constexpr std::chrono::milliseconds longestRetryDelay{30000};

    SettingsStore() = default;
    // Commits what is pending, as Close() does.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens (or creates) folder/settings.db, creating the folder, and reads
    // every value. A store already open is closed first. Values held before
    // are dropped for what the file holds. Success means the file is open for
    // writing and holds every value read. Otherwise the error is logged and
    // returned, the values that could be read are held, and changes wait (see
    // above).
    Status Open(const std::string& folder);
    // Commits what is pending (trying once more to open the file when it is
    // not open for writing) and closes the file; the values stay readable.
    // Changes that could still not be stored are logged.
    void Close();
    // Open for writing.
    bool IsOpen() const;
    // The database file's path; empty when not open for writing.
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
    // Writes every pending change in one transaction, first opening the file
    // for writing when it is not open yet. A failure is rolled back, logged
    // (once until a commit succeeds again) and returned; the changes stay
    // pending, and the next tries wait as said above, so calling this every
    // frame costs nothing while they wait. On a store that Open() was never
    // given a folder, the pending changes are dropped (they stay in memory)
    // and an error is returned without logging.
    Status Commit();
    // Commit() without the wait between tries.
    Status Save();

private:
    enum class OpenOutcome { Opened, Damaged, Foreign, Failed };

    Status Attach(Values& stored, bool& rewriteAll);
    OpenOutcome OpenFile(const std::string& file, Values& stored, std::string& error);
    OpenOutcome CheckSchema(std::string& error);
    Status CommitLocked(bool force);
    Status WritePending();
    void ScheduleRetry();
    void CloseFile();
    void Set(std::string_view key, Value value);
    bool WriteChange(const std::string& key, const std::optional<Value>& value);
    bool Execute(const char* sql);

    mutable std::mutex mutex;
    Values values;
    // A key mapped to nothing is a pending delete.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool pendingDeleteAll = false;
    bool lastCommitFailed = false;

    // The folder given to Open(); empty for a store that only holds values.
    std::string folder;
    std::string path;
    std::string lastError;
    std::chrono::steady_clock::time_point nextTry{};
    std::chrono::milliseconds retryDelay{0};
    sqlite3* database = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
};

} // namespace engine
