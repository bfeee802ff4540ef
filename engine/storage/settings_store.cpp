/*
 * Keeps typed settings in memory and stores the changes in one SQLite file. Getters answer from
 * values; setters and deletions change values and note the change in pending, which reaches the
 * file through Commit, Save or Close. CommitLocked first attaches the file if none is open, then
 * WritePending writes pending in one transaction; after a failure the changes wait for a later
 * try. A damaged or foreign file is moved aside and a new one started, with the rows still
 * readable in a damaged one. CommitLocked, and what it calls, expects the mutex to be held.
 */
#include "engine/storage/settings_store.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <set>
#include <vector>

namespace engine {

namespace {

// The type column; values are stored with their type so that reading one
// back never guesses.
enum StoredType : int { typeInt = 0, typeFloat = 1, typeString = 2 };

// Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xFF = 11 is SQLITE_CORRUPT. Callers pass both kinds.
bool IsDamage(int code) {
    int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The text is fetched before the length, because sqlite3_column_bytes then counts the bytes of
// that UTF-8 form. The explicit length keeps a text with a NUL inside whole; a NULL column gives
// an empty string.
std::string Text(sqlite3_stmt* row, int column) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

// A row's value from its type column and the value column after it. The file
// is outside input: a row that does not hold what its type says gives none.
std::optional<SettingsStore::Value> ReadValue(sqlite3_stmt* row, int typeColumn) {
    int type = sqlite3_column_int(row, typeColumn);
    int valueColumn = typeColumn + 1;
    // Asked before a value is fetched: the sqlite3_column functions may convert on request, after
    // which the original type can no longer be relied on.
    int valueType = sqlite3_column_type(row, valueColumn);
    if (type == typeInt && valueType == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(row, valueColumn);
        // SQLite integers have 64 bits. 2147483648 is one above the largest int and falls through
        // to nullopt instead of wrapping.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return static_cast<int>(v);
    } else if (type == typeFloat && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
        // A whole number is taken as well: 3 stored under the float type reads as 3.0.
        return static_cast<float>(sqlite3_column_double(row, valueColumn));
    } else if (type == typeFloat && valueType == SQLITE_NULL) {
        // SQLite stores a NaN as NULL.
        return std::numeric_limits<float>::quiet_NaN();
    } else if (type == typeString && valueType == SQLITE_TEXT) {
        return Text(row, valueColumn);
    }
    return std::nullopt;
}

void LogSkipped(const std::string& key, sqlite3_stmt* row, int typeColumn) {
    Log::ErrorF("stored settings: skipped the key '{}', whose stored value does not match its type {}", key,
                sqlite3_column_int(row, typeColumn));
}

// Statements finalised and a connection closed however a function leaves.
class Statement {
public:
    // A failed prepare leaves a null statement, which operator bool reports; callers test it
    // before they step.
    Statement(sqlite3* database, const char* sql) {
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(statement);
            statement = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return statement != nullptr; }
    sqlite3_stmt* Get() const { return statement; }
    // For queries with one parameter. A statement that has been stepped must be reset before
    // SQLite accepts a new binding, so this can be called again with another rowid whatever the
    // last run gave.
    int Step(sqlite3_int64 argument) {
        sqlite3_reset(statement);
        sqlite3_bind_int64(statement, 1, argument);
        return sqlite3_step(statement);
    }

private:
    sqlite3_stmt* statement = nullptr;
};

class Connection {
public:
    // sqlite3_close_v2 accepts null, and with statements still open it puts off the real closing
    // until they are finalised.
    ~Connection() { sqlite3_close_v2(database); }
    sqlite3* database = nullptr;
};

// Percent-encodes a path for a "file:" URI, in which '?' would begin the parameters, '#' end the
// path and '%' begin an escape: "my saves/a?.db" gives "my%20saves/a%3F.db". The bytes are
// unsigned because std::isalnum is not defined for negative values other than EOF.
std::string UriEscaped(const std::string& path) {
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

// Opens a file for reading only, writing nothing to it. A file in WAL mode
// needs its shared-memory index, which a read-only folder or a full disk may
// not let SQLite make; the main file is then read as it is, without the log.
bool OpenForReading(const std::string& file, Connection& connection) {
    auto readable = [&](const std::string& name, int flags) {
        // Drops the handle of the previous attempt; sqlite3_open_v2 can leave one even when it
        // fails.
        sqlite3_close_v2(connection.database);
        connection.database = nullptr;
        if (sqlite3_open_v2(name.c_str(), &connection.database, flags | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK)
            return false;
        // Opening alone does not read the file. This query makes SQLite read the header and the
        // schema, so a file it cannot use shows up here.
        Statement probe(connection.database, "SELECT count(*) FROM sqlite_schema");
        int code = probe ? sqlite3_step(probe.Get()) : sqlite3_extended_errcode(connection.database);
        // A damaged file is still worth reading row by row.
        return code == SQLITE_ROW || IsDamage(code);
    };
    if (!Files::Exists(file)) return false;
    // The second way is tried only when the first fails. immutable=1 tells SQLite that the file
    // does not change, so it takes no locks, and rows that are still only in the -wal file are not
    // seen.
    return readable(file, SQLITE_OPEN_READONLY) ||
           readable("file:" + UriEscaped(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

// Every row that can be read from a file that may be damaged. The rows come
// in rowid order; where a damaged page breaks the scan, a seek finds the next
// rowid past it, and the key index then finds the rows the seeks jumped over.
SettingsStore::Values ReadWhatCanBeRead(const std::string& file) {
    SettingsStore::Values rows;
    Connection connection;
    if (!OpenForReading(file, connection)) return rows;
    sqlite3* database = connection.database;
    std::set<sqlite3_int64> seen;
    auto take = [&](const std::string& key, sqlite3_stmt* row, int typeColumn) {
        if (auto value = ReadValue(row, typeColumn))
            rows[key] = std::move(*value);
        else
            LogSkipped(key, row, typeColumn);
    };

    Statement scan(database, "SELECT rowid, key, type, value FROM settings WHERE rowid > ?1 ORDER BY rowid");
    Statement seek(database, "SELECT rowid FROM settings WHERE rowid >= ?1 ORDER BY rowid LIMIT 1");
    if (!scan || !seek) return rows;
    constexpr sqlite3_int64 largest = std::numeric_limits<sqlite3_int64>::max();
    sqlite3_int64 after = 0;   // the last rowid read
    sqlite3_int64 stuckAt = 0; // a rowid a seek found; a scan that fails there again skips it
    // Each round scans on from after until the end or an error. Say rowid 10 was the last one
    // read: from is 11, and the seeks ask for 11, 12, 13, 15, 19 and so on until one answers. If
    // that gives rowid 20, after becomes 19 and the next scan starts at 20; should it fail there
    // at once, stuckAt makes the following seek begin at 21, so the search does not stay on one
    // bad row.
    for (int breaks = 0; breaks < 100000; ++breaks) {
        int code = scan.Step(after);
        for (; code == SQLITE_ROW; code = sqlite3_step(scan.Get())) {
            after = sqlite3_column_int64(scan.Get(), 0);
            seen.insert(after);
            take(Text(scan.Get(), 1), scan.Get(), 2);
        }
        if (code == SQLITE_DONE || after == largest) break;
        sqlite3_int64 from = std::max(after, stuckAt) + 1;
        bool found = false;
        for (sqlite3_int64 jump = 0; !found;) {
            code = seek.Step(from + jump);
            if (code == SQLITE_ROW) {
                stuckAt = sqlite3_column_int64(seek.Get(), 0);
                after = stuckAt - 1;
                found = true;
            } else if (code == SQLITE_DONE || jump > (largest - from) / 2) {
                // The seek found the end of the table, or another doubling would go past the
                // largest rowid.
                break;
            } else {
                jump = jump == 0 ? 1 : jump * 2;
            }
        }
        if (!found) break;
    }

    // This is the index SQLite makes by itself for the text primary key. INDEXED BY forces the
    // rowids to come from it, and makes the prepare fail where it does not exist; the rows read so
    // far are then the result.
    Statement index(database, "SELECT rowid FROM settings INDEXED BY sqlite_autoindex_settings_1");
    Statement lookup(database, "SELECT key, type, value FROM settings WHERE rowid = ?1");
    if (!index || !lookup) return rows;
    while (sqlite3_step(index.Get()) == SQLITE_ROW) {
        sqlite3_int64 rowid = sqlite3_column_int64(index.Get(), 0);
        // insert reports false for a rowid the scan has already read, so only the missing rows are
        // looked up.
        if (!seen.insert(rowid).second) continue;
        if (lookup.Step(rowid) == SQLITE_ROW) take(Text(lookup.Get(), 0), lookup.Get(), 1);
    }
    return rows;
}

// Moves a file SQLite cannot use out of the way, under the first name that
// no earlier kept file has, with the logs that belong to it. The
// shared-memory index is only a cache and is dropped.
Result<std::string> SetAside(const std::string& file, const char* kind) {
    // Looks at a link itself, so one whose target is gone counts as taken too. The "-wal" name is
    // tested as well because the log may move there below.
    auto taken = [](const std::string& name) {
        std::error_code error;
        return std::filesystem::exists(std::filesystem::symlink_status(name, error)) ||
               std::filesystem::exists(std::filesystem::symlink_status(name + "-wal", error));
    };
    for (int n = 1; n <= 1000; ++n) {
        std::string kept = n == 1 ? fmt::format("{}.{}", file, kind) : fmt::format("{}.{}-{}", file, kind, n);
        if (taken(kept)) continue;
        // The main file goes first: if it cannot be moved, its logs are still beside it under
        // their own names.
        if (Status moved = Files::MoveNoOverwrite(file, kept); !moved) {
            if (taken(kept)) continue; // made meanwhile
            return Result<std::string>::Failure(moved.Error());
        }
        for (const char* log : {"-wal", "-journal"}) {
            std::string from = file + log;
            if (!Files::Exists(from)) continue;
            // A log left beside the new file would be played into it.
            if (Status moved = Files::MoveNoOverwrite(from, kept + log); !moved) {
                Log::ErrorF("stored settings: could not keep '{}' with '{}' ({}); it is deleted", from, kept,
                            moved.Error());
                Files::Delete(from);
            }
        }
        Files::Delete(file + "-shm");
        return kept;
    }
    return Result<std::string>::Failure("every name to keep it under is taken");
}

std::string ListOf(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "'" : ", '") + name + "'";
    return out;
}

} // namespace

// Stores what is still pending; a failure at this point can only be logged.
SettingsStore::~SettingsStore() {
    Close();
}

Status SettingsStore::Open(const std::string& openFolder) {
    // Close takes the mutex itself and so runs before the lock below. It stores the changes meant
    // for the previous folder before the state is cleared.
    Close();
    std::lock_guard lock(mutex);
    values.clear();
    pending.clear();
    pendingDeleteAll = false;
    lastCommitFailed = false;
    retryDelay = std::chrono::milliseconds(0);
    nextTry = {};
    folder = openFolder;

    Values stored;
    bool mustWrite = false;
    Status attached = Attach(stored, mustWrite);
    if (!attached) {
        // Attach may fail with values already in stored. Otherwise the file is read here without
        // writing to it, so that settings can be read even where they cannot be stored.
        if (stored.empty() && !mustWrite) stored = ReadWhatCanBeRead(Files::Join(folder, fileName));
        values = stored;
        // mustWrite after a failure means that the damaged file is already set aside and no new
        // one holds its rows, so each row becomes a waiting change.
        if (mustWrite)
            for (const auto& [key, value] : stored)
                pending.insert_or_assign(key, value);
        lastError = fmt::format("{}; {} values were read, and changes wait until it can be written",
                                attached.Error(), values.size());
        Log::Error(lastError);
        lastCommitFailed = true;
        ScheduleRetry();
        // The store stays usable after this failure: folder is set, the getters answer, and later
        // commits try Attach again.
        return Status::Failure(lastError);
    }
    values = std::move(stored);
    if (!mustWrite) return Status::Success();
    // Rows rescued from a damaged file are not in the new one yet, so all of them are written at
    // once.
    for (const auto& [key, value] : values)
        pending.insert_or_assign(key, value);
    return CommitLocked(true);
}

// Opens the settings file in folder, putting a new one in the place of a damaged or foreign one.
// On success stored holds the values to start from, and mustWrite tells that the file does not
// contain them yet.
Status SettingsStore::Attach(Values& stored, bool& mustWrite) {
    stored.clear();
    mustWrite = false;
    if (Status created = Files::CreateDirectories(folder); !created)
        return Status::Failure("stored settings: " + created.Error());
    std::string file = Files::Join(folder, fileName);
    std::string error;
    OpenOutcome outcome = OpenFile(file, stored, error);
    if (outcome == OpenOutcome::Damaged || outcome == OpenOutcome::Foreign) {
        const bool damaged = outcome == OpenOutcome::Damaged;
        // Must run before SetAside, which moves the file away from this name. Nothing is taken
        // over from a foreign file.
        Values salvaged = damaged ? ReadWhatCanBeRead(file) : Values{};
        auto kept = SetAside(file, damaged ? "damaged" : "foreign");
        if (!kept) {
            // The file stays where it is, but what could be read from it still goes to the caller.
            stored = std::move(salvaged);
            return Status::Failure(fmt::format("stored settings: '{}' cannot be used ({}) nor set aside: {}",
                                               file, error, kept.Error()));
        }
        if (damaged)
            Log::ErrorF(
                "stored settings: '{}' is damaged ({}); {} values were read back from it, and it is kept "
                "as '{}'",
                file, error, salvaged.size(), kept.Value());
        else
            Log::ErrorF("stored settings: '{}' is not a settings database ({}); it is kept as '{}' and the "
                        "settings start empty",
                        file, error, kept.Value());
        // The name is free now, so this creates a new file.
        outcome = OpenFile(file, stored, error);
        // What was read back lives in memory only until the new file holds it.
        mustWrite = !salvaged.empty();
        // Has to follow OpenFile, which on success replaces stored with the content of the new
        // file. It also precedes the test of the outcome, so the caller gets the rescued values
        // even when the new file could not be opened.
        if (mustWrite) stored = std::move(salvaged);
    }
    if (outcome != OpenOutcome::Opened)
        return Status::Failure(fmt::format("stored settings: cannot open '{}' for writing: {}", file, error));
    path = file;
    return Status::Success();
}

// Goes from checks to steps that write: the file must be writable, undamaged and ours before the
// journal mode, the table and the statements are set up. Each failure ends in CloseFile and leaves
// database null, which is how CommitLocked knows that it has to attach again.
SettingsStore::OpenOutcome SettingsStore::OpenFile(const std::string& file, Values& stored,
                                                   std::string& error) {
    // `stored` is only filled from this file; a caller may hold values read elsewhere in it.
    Values loaded;
    int code = sqlite3_open_v2(file.c_str(), &database,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The message belongs to the connection, so it is copied before CloseFile. A null database, as
    // when memory runs out, leaves only the general text for the code.
    auto fail = [&](int failedCode) {
        error = database ? sqlite3_errmsg(database) : sqlite3_errstr(failedCode);
        CloseFile();
        return IsDamage(failedCode) ? OpenOutcome::Damaged : OpenOutcome::Failed;
    };
    if (code != SQLITE_OK) return fail(code);
    sqlite3_extended_result_codes(database, 1);
    // Waits up to 2 seconds for a lock held by another connection before SQLITE_BUSY comes back.
    sqlite3_busy_timeout(database, 2000);
    // SQLite opens a file it may not write read only, without a word.
    if (sqlite3_db_readonly(database, "main") == 1) {
        CloseFile();
        error = "the file is read only";
        return OpenOutcome::Failed;
    }

    sqlite3_stmt* check = nullptr;
    code = sqlite3_prepare_v2(database, "PRAGMA quick_check", -1, &check, nullptr);
    if (code != SQLITE_OK) return fail(code);
    code = sqlite3_step(check);
    std::string verdict;
    // The text belongs to the statement and is copied before sqlite3_finalize. A sound file gives
    // a single row "ok"; otherwise the rows describe problems, of which the first is enough.
    if (code == SQLITE_ROW && sqlite3_column_text(check, 0))
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    if (code != SQLITE_ROW) return fail(sqlite3_extended_errcode(database));
    if (verdict != "ok") {
        // The check can list every page it doubts; the start says enough.
        std::string detail = verdict.substr(0, 160);
        std::replace(detail.begin(), detail.end(), '\n', ' ');
        // Called to close the file; its general message is replaced on the next line.
        fail(SQLITE_CORRUPT);
        error = "integrity check: " + detail;
        return OpenOutcome::Damaged;
    }
    if (OpenOutcome schema = CheckSchema(error); schema != OpenOutcome::Opened) {
        // Failed means that a query broke off, and the connection's code decides between damage
        // and a plain failure. Foreign comes with its reason already in error.
        if (schema == OpenOutcome::Failed) return fail(sqlite3_extended_errcode(database));
        std::string detail = error;
        CloseFile();
        error = detail;
        return schema;
    }

    // Only now that the file is known to be ours may it change. WAL: a commit
    // appends to the log and flushes once; readers of a torn log ignore the
    // unfinished transaction. FULL flushes the log at every commit, so a
    // committed change also outlives a power cut.
    if (!Execute("PRAGMA journal_mode=WAL") || !Execute("PRAGMA synchronous=FULL"))
        return fail(sqlite3_extended_errcode(database));
    // Does nothing where the table exists. The value column has no declared type, so SQLite keeps
    // each value in the type it was bound with.
    if (!Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                 "value)"))
        return fail(sqlite3_extended_errcode(database));
    // Both statements live until CloseFile, and WriteChange reuses them for each change.
    if (sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)",
                           -1, &upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(database, "DELETE FROM settings WHERE key = ?1", -1, &remove, nullptr) !=
            SQLITE_OK)
        return fail(sqlite3_extended_errcode(database));

    Statement select(database, "SELECT key, type, value FROM settings");
    if (!select) return fail(sqlite3_extended_errcode(database));
    // A row that does not match its type is logged and left out of memory, but stays in the file.
    while ((code = sqlite3_step(select.Get())) == SQLITE_ROW) {
        std::string key = Text(select.Get(), 0);
        if (auto value = ReadValue(select.Get(), 1))
            loaded[key] = std::move(*value);
        else
            LogSkipped(key, select.Get(), 1);
    }
    // A scan that broke off must not pass for a short table, so stored is set only after
    // SQLITE_DONE.
    if (code != SQLITE_DONE) return fail(sqlite3_extended_errcode(database));
    stored = std::move(loaded);
    return OpenOutcome::Opened;
}

// Ours is a file with no table yet, or with exactly the table "settings" of
// the columns key (the primary key), type and value. Anything else belongs to
// someone else, and writing into it would mix two kinds of data.
SettingsStore::OpenOutcome SettingsStore::CheckSchema(std::string& error) {
    // The escape makes the underscore literal: unescaped, LIKE would let it match any character,
    // and a table named "sqliteXdata" would be overlooked. SQLite's own tables, such as
    // sqlite_sequence, are left out on purpose.
    Statement objects(database, "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view', 'trigger') "
                                "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
    if (!objects) return OpenOutcome::Failed;
    std::vector<std::string> names;
    int code;
    while ((code = sqlite3_step(objects.Get())) == SQLITE_ROW)
        names.push_back(Text(objects.Get(), 0));
    if (code != SQLITE_DONE) return OpenOutcome::Failed;
    if (names.empty()) return OpenOutcome::Opened;
    if (names != std::vector<std::string>{"settings"}) {
        error = "it holds " + ListOf(names);
        return OpenOutcome::Foreign;
    }
    Statement columns(database, "PRAGMA table_info(settings)");
    if (!columns) return OpenOutcome::Failed;
    std::vector<std::string> found;
    bool keyIsPrimary = false;
    while ((code = sqlite3_step(columns.Get())) == SQLITE_ROW) {
        found.push_back(Text(columns.Get(), 1));
        // Column 5 of table_info is the column's place in the primary key, counted from 1, or 0
        // for a column outside it.
        if (found.back() == "key") keyIsPrimary = sqlite3_column_int(columns.Get(), 5) == 1;
    }
    if (code != SQLITE_DONE) return OpenOutcome::Failed;
    if (found != std::vector<std::string>{"key", "type", "value"} || !keyIsPrimary) {
        error = "its table 'settings' has the columns " + ListOf(found);
        return OpenOutcome::Foreign;
    }
    return OpenOutcome::Opened;
}

// values is not cleared, so the getters go on answering until the next Open empties it. The
// cleared folder marks the store as closed and makes a second Close do nothing.
void SettingsStore::Close() {
    std::lock_guard lock(mutex);
    if (folder.empty()) return;
    // Forced past the retry delay, because pending is cleared below whatever the outcome.
    if (Status committed = CommitLocked(true); !committed)
        Log::ErrorF("stored settings: {} changes could not be stored and are kept in memory only: {}",
                    pending.size() + (pendingDeleteAll ? 1 : 0), committed.Error());
    CloseFile();
    folder.clear();
    pending.clear();
    pendingDeleteAll = false;
    lastCommitFailed = false;
}

// Finalises the statements before closing their connection. It also serves a half-opened file,
// since sqlite3_finalize accepts null, and the reset pointers make a second call harmless.
void SettingsStore::CloseFile() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    upsert = nullptr;
    remove = nullptr;
    if (database) sqlite3_close_v2(database);
    database = nullptr;
    path.clear();
}

// False for a store whose file could not be attached, although its values can be read and its
// changes wait for the next try.
bool SettingsStore::IsOpen() const {
    std::lock_guard lock(mutex);
    return database != nullptr;
}

std::string SettingsStore::FilePath() const {
    std::lock_guard lock(mutex);
    return path;
}

std::optional<SettingsStore::Value> SettingsStore::Get(std::string_view key) const {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

// No conversion takes place: a key set with SetFloat gives defaultValue here, although HasKey says
// true.
int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    if (it == values.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex);
    return values.find(key) != values.end();
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// Setting a key again before a commit replaces its pending entry, so only the last value is
// written. values gets its copy first, because the last line moves the value away.
void SettingsStore::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    if (it == values.end())
        it = values.emplace(std::string(key), value).first;
    else
        it->second = value;
    pending.insert_or_assign(it->first, std::move(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    if (it == values.end()) return;
    // An empty optional stands for a deletion, which WriteChange turns into a DELETE. This comes
    // before the erase, which destroys the key that it->first refers to.
    pending.insert_or_assign(it->first, std::nullopt);
    values.erase(it);
}

void SettingsStore::DeleteAll() {
    std::lock_guard lock(mutex);
    values.clear();
    // Earlier changes would be wiped anyway. Those made from now on gather in pending and are
    // written after the deletion.
    pending.clear();
    pendingDeleteAll = true;
}

bool SettingsStore::Dirty() const {
    std::lock_guard lock(mutex);
    return pendingDeleteAll || !pending.empty();
}

// Respects the retry delay: after a failure it returns the last error without touching the file
// until nextTry, whereas Save tries at once.
Status SettingsStore::Commit() {
    std::lock_guard lock(mutex);
    return CommitLocked(false);
}

Status SettingsStore::Save() {
    std::lock_guard lock(mutex);
    return CommitLocked(true);
}

// The first failure finds a delay of 0, which clamp lifts to firstRetryDelay; each further one
// doubles it, up to longestRetryDelay. The steady clock does not jump when the system time is
// changed.
void SettingsStore::ScheduleRetry() {
    retryDelay = std::clamp(retryDelay * 2, firstRetryDelay, longestRetryDelay);
    nextTry = std::chrono::steady_clock::now() + retryDelay;
}

Status SettingsStore::CommitLocked(bool force) {
    if (!pendingDeleteAll && pending.empty()) return Status::Success();
    // Without a folder the changes leave pending, so Dirty turns false, while values keeps them
    // for the getters.
    if (folder.empty()) {
        pending.clear();
        pendingDeleteAll = false;
        return Status::Failure("stored settings: not open; the changes stay in memory only");
    }
    if (!force && std::chrono::steady_clock::now() < nextTry) return Status::Failure(lastError);

    Status written = Status::Success();
    if (!database) {
        Values stored;
        bool mustWrite = false;
        written = Attach(stored, mustWrite);
        if (written && mustWrite) {
            // The file now holds nothing of what the game sees: write it all.
            pendingDeleteAll = true;
            pending.clear();
            for (const auto& [key, value] : values)
                pending.insert_or_assign(key, value);
        } else if (written) {
            // The file is the ground the waiting changes are laid over; it may
            // hold more than the read-only look at it could see.
            Values merged = pendingDeleteAll ? Values{} : std::move(stored);
            // If the file holds a=1 and b=2 while b=3 and the deletion of a are waiting, merged
            // ends up with b=3 alone.
            for (const auto& [key, value] : pending) {
                if (value)
                    merged.insert_or_assign(key, *value);
                else
                    merged.erase(key);
            }
            values = std::move(merged);
        }
    }
    if (written) written = WritePending();
    if (!written) {
        // Logged once when a run of failures begins; the retries that follow only return the
        // error.
        if (!lastCommitFailed) Log::Error(written.Error());
        lastError = written.Error();
        lastCommitFailed = true;
        ScheduleRetry();
        return written;
    }
    if (lastCommitFailed) Log::InfoF("stored settings: the changes that waited are stored in '{}' now", path);
    lastCommitFailed = false;
    retryDelay = std::chrono::milliseconds(0);
    nextTry = {};
    return Status::Success();
}

// All or nothing: pending is emptied only after COMMIT has succeeded, so after a failure the next
// try writes the same changes again. The database must be open.
Status SettingsStore::WritePending() {
    // IMMEDIATE takes the write lock at the start, so a file locked by another writer is noticed
    // before a row is changed.
    bool ok = Execute("BEGIN IMMEDIATE");
    // The deletion comes first: after DeleteAll and then SetInt on one key, that key is all the
    // table holds.
    if (ok && pendingDeleteAll) ok = Execute("DELETE FROM settings");
    for (auto it = pending.begin(); ok && it != pending.end(); ++it)
        ok = WriteChange(it->first, it->second);
    if (ok) ok = Execute("COMMIT");
    if (!ok) {
        // Copied before the ROLLBACK, which would replace the connection's message.
        std::string message =
            fmt::format("stored settings: commit to '{}' failed: {}", path, sqlite3_errmsg(database));
        // SQLite ends the transaction by itself on some errors. Autocommit is then on again, and
        // there is nothing left to roll back.
        if (!sqlite3_get_autocommit(database)) Execute("ROLLBACK");
        return Status::Failure(message);
    }
    pending.clear();
    pendingDeleteAll = false;
    return Status::Success();
}

bool SettingsStore::WriteChange(const std::string& key, const std::optional<Value>& value) {
    sqlite3_stmt* statement = value ? upsert : remove;
    sqlite3_reset(statement);
    // SQLITE_STATIC means that SQLite does not copy the text. The key and value live in pending
    // while the statement runs, and clearing the bindings below drops the pointers to them.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
        if (const int* i = std::get_if<int>(&*value)) {
            sqlite3_bind_int(statement, 2, typeInt);
            sqlite3_bind_int(statement, 3, *i);
        } else if (const float* f = std::get_if<float>(&*value)) {
            sqlite3_bind_int(statement, 2, typeFloat);
            // A double holds each finite float exactly, so the cast back in ReadValue gives the
            // same number.
            sqlite3_bind_double(statement, 3, static_cast<double>(*f));
        } else {
            const std::string& s = std::get<std::string>(*value);
            sqlite3_bind_int(statement, 2, typeString);
            sqlite3_bind_text(statement, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
    }
    int code = sqlite3_step(statement);
    // Reset at once, so that the statement is no longer active when the transaction ends and can
    // be bound again for the next change.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE;
}

bool SettingsStore::Execute(const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace engine
