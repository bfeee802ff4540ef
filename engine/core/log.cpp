/*
 * Sends each log line to the console and to the registered sinks. One process-wide table, guarded
 * by its mutex, holds the sinks and the console settings. A write copies what it needs from that
 * table under the lock and does its output after releasing it. LogCapture is itself a sink: it
 * registers on construction, unregisters on destruction and guards its stored entries with a mutex
 * of its own.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace engine {
namespace {

struct SinkTable {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool console = true;
    LogLevel minimumConsole = LogLevel::Info;
};

// Built on first use, so code that logs during static initialisation still finds a ready table.
SinkTable& Table() {
    static SinkTable table;
    return table;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

} // namespace

void Log::Write(LogLevel level, std::string text) {
    auto& t = Table();
    LogEntry entry{level, std::move(text)};
    std::vector<Sink> copy;
    bool console;
    LogLevel minimum;
    {
        // Sinks run from the copy, outside this lock. The mutex is not recursive, so a sink that
        // logs or adds or removes a sink would otherwise deadlock.
        std::lock_guard lock(t.mutex);
        copy.reserve(t.sinks.size());
        for (auto& [id, sink] : t.sinks)
            copy.push_back(sink);
        console = t.console;
        minimum = t.minimumConsole;
    }
    // The minimum filters the console only. With it at Warning, an Info line is not printed but
    // still reaches every copied sink.
    if (console && level >= minimum) {
        std::FILE* out = level == LogLevel::Info ? stdout : stderr;
        std::fprintf(out, "[%s] %s\n", LevelName(level), entry.text.c_str());
    }
    for (auto& sink : copy)
        sink(entry);
}

int Log::AddSink(Sink sink) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    // Ids count up from 1 and are not handed out again on removal, so a stale id cannot hit a
    // newer sink.
    int id = t.nextId++;
    t.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    std::erase_if(t.sinks, [id](auto& p) { return p.first == id; });
}

void Log::SetConsoleEnabled(bool on) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    t.console = on;
}

void Log::SetMinimumConsoleLevel(LogLevel level) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    t.minimumConsole = level;
}

LogCapture::LogCapture() {
    id = Log::AddSink([this](const LogEntry& e) {
        std::lock_guard lock(mutex);
        entries.push_back(e);
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(id);
}

// Returns a copy, so the caller can walk it while other threads keep logging.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex);
    return entries;
}

// Plain case-sensitive substring search; an empty text matches as soon as one entry exists.
bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

// Level and text must match in the same entry.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex);
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex);
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    entries.clear();
}

} // namespace engine
