#include "engine/storage/settings_store.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace engine {

namespace {

// The type column; values are stored with their type so that reading one
// back never guesses.
enum StoredType : int { typeInt = 0, typeFloat = 1, typeString = 2 };

bool IsDamage(int code) {
    int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Moves the damaged file (and its write-ahead log, which belongs to it) out
// of the way; the shared-memory index is only a cache and is dropped.
void SetAside(const std::string& path) {
    std::string damaged = path + ".damaged";
    if (std::rename(path.c_str(), damaged.c_str()) != 0)
        Log::ErrorF("stored settings: could not move '{}' aside; deleting it", path);
    Files::Delete(path);
    std::string wal = path + "-wal";
    if (Files::Exists(wal)) std::rename(wal.c_str(), (damaged + "-wal").c_str());
    Files::Delete(path + "-shm");
}

} // namespace

SettingsStore::~SettingsStore() {
    Close();
}

Status SettingsStore::Open(const std::string& folder) {
    Close();
    std::lock_guard lock(mutex);
    values.clear();
    pending.clear();
    pendingDeleteAll = false;
    lastCommitFailed = false;

    if (Status created = Files::CreateDirectories(folder); !created) {
        std::string error = "stored settings: " + created.Error();
        Log::Error(error);
        return Status::Failure(error);
    }
    std::string file = Files::Join(folder, fileName);
    std::string error;
    OpenOutcome outcome = OpenFile(file, error);
    if (outcome == OpenOutcome::Damaged) {
        Log::ErrorF(
            "stored settings: '{}' is damaged ({}); it is kept as '{}.damaged' and the settings start "
            "empty",
            file, error, file);
        SetAside(file);
        outcome = OpenFile(file, error);
    }
    if (outcome != OpenOutcome::Opened) {
        std::string message = fmt::format("stored settings: cannot open '{}': {}", file, error);
        Log::Error(message);
        return Status::Failure(message);
    }
    return Status::Success();
}

SettingsStore::OpenOutcome SettingsStore::OpenFile(const std::string& file, std::string& error) {
    values.clear();
    int code = sqlite3_open_v2(file.c_str(), &database,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto fail = [&](int failedCode) {
        error = database ? sqlite3_errmsg(database) : sqlite3_errstr(failedCode);
        CloseFile();
        values.clear();
        return IsDamage(failedCode) ? OpenOutcome::Damaged : OpenOutcome::Failed;
    };
    if (code != SQLITE_OK) return fail(code);
    sqlite3_extended_result_codes(database, 1);
    sqlite3_busy_timeout(database, 2000);

    // WAL: a commit appends to the log and flushes once; readers of a torn
    // log ignore the unfinished transaction. FULL flushes the log at every
    // commit, so a committed change also outlives a power cut.
    if (!Execute("PRAGMA journal_mode=WAL") || !Execute("PRAGMA synchronous=FULL"))
        return fail(sqlite3_extended_errcode(database));

    sqlite3_stmt* check = nullptr;
    code = sqlite3_prepare_v2(database, "PRAGMA quick_check", -1, &check, nullptr);
    if (code != SQLITE_OK) return fail(code);
    code = sqlite3_step(check);
    std::string verdict;
    if (code == SQLITE_ROW && sqlite3_column_text(check, 0))
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    if (code != SQLITE_ROW) return fail(sqlite3_extended_errcode(database));
    if (verdict != "ok") {
        // The check can list every page it doubts; the start says enough.
        std::string detail = verdict.substr(0, 160);
        std::replace(detail.begin(), detail.end(), '\n', ' ');
        fail(SQLITE_CORRUPT);
        error = "integrity check: " + detail;
        return OpenOutcome::Damaged;
    }

    if (!Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                 "value)"))
        return fail(sqlite3_extended_errcode(database));
    if (sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)",
                           -1, &upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(database, "DELETE FROM settings WHERE key = ?1", -1, &remove, nullptr) !=
            SQLITE_OK)
        return fail(sqlite3_extended_errcode(database));
    if (!LoadValues(error)) {
        int failedCode = sqlite3_extended_errcode(database);
        std::string detail = error;
        OpenOutcome outcome = fail(failedCode);
        error = detail;
        return outcome;
    }
    path = file;
    return OpenOutcome::Opened;
}

bool SettingsStore::LoadValues(std::string& error) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT key, type, value FROM settings", -1, &select, nullptr) !=
        SQLITE_OK) {
        error = sqlite3_errmsg(database);
        return false;
    }
    int code;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        int type = sqlite3_column_int(select, 1);
        int valueType = sqlite3_column_type(select, 2);
        // The file is outside input: a row that does not hold what its type
        // says is skipped, the rest still loads.
        if (type == typeInt && valueType == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(select, 2);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                values[key] = static_cast<int>(v);
                continue;
            }
        } else if (type == typeFloat && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
            values[key] = static_cast<float>(sqlite3_column_double(select, 2));
            continue;
        } else if (type == typeFloat && valueType == SQLITE_NULL) {
            // SQLite stores a NaN as NULL.
            values[key] = std::numeric_limits<float>::quiet_NaN();
            continue;
        } else if (type == typeString && valueType == SQLITE_TEXT) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            values[key] =
                std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
            continue;
        }
        Log::ErrorF("stored settings: skipped the key '{}', whose stored value does not match its type {}",
                    key, type);
    }
    sqlite3_finalize(select);
    if (code != SQLITE_DONE) {
        error = sqlite3_errmsg(database);
        return false;
    }
    return true;
}

void SettingsStore::Close() {
    std::lock_guard lock(mutex);
    if (!database) return;
    CommitLocked();
    CloseFile();
}

void SettingsStore::CloseFile() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    upsert = nullptr;
    remove = nullptr;
    if (database) sqlite3_close_v2(database);
    database = nullptr;
    path.clear();
}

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
    pending.insert_or_assign(it->first, std::nullopt);
    values.erase(it);
}

void SettingsStore::DeleteAll() {
    std::lock_guard lock(mutex);
    values.clear();
    pending.clear();
    pendingDeleteAll = true;
}

bool SettingsStore::Dirty() const {
    std::lock_guard lock(mutex);
    return pendingDeleteAll || !pending.empty();
}

Status SettingsStore::Commit() {
    std::lock_guard lock(mutex);
    return CommitLocked();
}

Status SettingsStore::CommitLocked() {
    if (!pendingDeleteAll && pending.empty()) return Status::Success();
    if (!database) {
        pending.clear();
        pendingDeleteAll = false;
        return Status::Failure("stored settings: not open; the changes stay in memory only");
    }
    bool ok = Execute("BEGIN IMMEDIATE");
    if (ok && pendingDeleteAll) ok = Execute("DELETE FROM settings");
    for (auto it = pending.begin(); ok && it != pending.end(); ++it)
        ok = WriteChange(it->first, it->second);
    if (ok) ok = Execute("COMMIT");
    if (!ok) {
        std::string message =
            fmt::format("stored settings: commit to '{}' failed: {}", path, sqlite3_errmsg(database));
        if (!sqlite3_get_autocommit(database)) Execute("ROLLBACK");
        if (!lastCommitFailed) Log::Error(message);
        lastCommitFailed = true;
        return Status::Failure(message);
    }
    pending.clear();
    pendingDeleteAll = false;
    lastCommitFailed = false;
    return Status::Success();
}

bool SettingsStore::WriteChange(const std::string& key, const std::optional<Value>& value) {
    sqlite3_stmt* statement = value ? upsert : remove;
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
        if (const int* i = std::get_if<int>(&*value)) {
            sqlite3_bind_int(statement, 2, typeInt);
            sqlite3_bind_int(statement, 3, *i);
        } else if (const float* f = std::get_if<float>(&*value)) {
            sqlite3_bind_int(statement, 2, typeFloat);
            sqlite3_bind_double(statement, 3, static_cast<double>(*f));
        } else {
            const std::string& s = std::get<std::string>(*value);
            sqlite3_bind_int(statement, 2, typeString);
            sqlite3_bind_text(statement, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
    }
    int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE;
}

bool SettingsStore::Execute(const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace engine
