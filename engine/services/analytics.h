#pragma once
// The analytics client: events by name only, kept in order in memory and appended as JSON
// lines to "analytics.jsonl" in the persistent data folder. Names are never checked or altered.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Analytics {
public:
    static void LogEvent(std::string_view name);
    static std::vector<std::string> Events();
    // Forgets the events in memory (each new game starts empty); the file keeps them.
    static void Clear();
    // Where the lines go; empty until a game has set it (no file is written then).
    static void SetLogFile(std::string path);
    // "analytics.jsonl" in the persistent data folder, resolved at the first event.
    static void UsePersistentFolder();
    static std::string LogFile();
    // The runner's trace listens here.
    static int AddListener(std::function<void(const std::string&)> listener);
    static void RemoveListener(int id);
};

} // namespace engine
