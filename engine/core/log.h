#pragma once
// Info, warning and error lines. The game's colour mark-up ("<color=green>...</color>")
// is kept in the text as it stands; sinks decide what to do with it.

#include <fmt/format.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Write(LogLevel level, std::string text);
    static void Info(std::string text) { Write(LogLevel::Info, std::move(text)); }
    static void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
    static void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }

    template <typename... Args> static void InfoF(fmt::format_string<Args...> f, Args&&... a) {
        Info(fmt::format(f, std::forward<Args>(a)...));
    }
    template <typename... Args> static void WarningF(fmt::format_string<Args...> f, Args&&... a) {
        Warning(fmt::format(f, std::forward<Args>(a)...));
    }
    template <typename... Args> static void ErrorF(fmt::format_string<Args...> f, Args&&... a) {
        Error(fmt::format(f, std::forward<Args>(a)...));
    }

    // Sinks are few and long-lived; the returned id removes one again.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // The console sink is on by default; tests and the runner turn it off.
    static void SetConsoleEnabled(bool on);
    static void SetMinimumConsoleLevel(LogLevel level);
};

// Keeps every line written while it lives; tests read it back.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear();

private:
    int id;
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

} // namespace engine
