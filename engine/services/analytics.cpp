/*
 * Records named events in memory and, once a destination has been chosen, appends them to a file
 * as JSON lines, then passes each name to the registered listeners. The shared state lives in one
 * function-local object behind one mutex, which the public calls take. A destination is either a
 * path given outright or the persistent folder, whose path is worked out at the first event.
 */
#include "engine/services/analytics.h"

#include "engine/core/log.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

#include <fstream>
#include <mutex>
#include <utility>

namespace engine {
namespace {
struct AnalyticsState {
    std::mutex mutex;
    std::vector<std::string> events;
    std::string file;
    bool inPersistentFolder = false;
    bool fileFailed = false;
    // Kept in order of registration, which is also the order of the calls.
    std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners;
    int nextId = 1;
};
AnalyticsState& State() {
    static AnalyticsState s;
    return s;
}
} // namespace

void Analytics::LogEvent(std::string_view name) {
    std::string event(name);
    std::vector<std::function<void(const std::string&)>> listeners;
    {
        std::lock_guard lock(State().mutex);
        // Memory comes first, so the event is kept even when the file can't be opened.
        State().events.push_back(event);
        // The folder is made only once there is something to write into it.
        if (State().file.empty() && State().inPersistentFolder)
            State().file = Files::Join(Application::PersistentDataPath(), "analytics.jsonl");
        if (!State().file.empty()) {
            std::ofstream out(State().file, std::ios::app | std::ios::binary);
            if (out) {
                out << JsonText::Compact(Json{{"event", event}}) << '\n';
            } else if (!State().fileFailed) {
                // Once: a full disk should not fill the log as well.
                State().fileFailed = true;
                Log::Error("[analytics] cannot write " + State().file);
            }
        }
        // Copied under the lock and called after it is released: the mutex isn't recursive, so a
        // listener that logs an event or removes itself would otherwise deadlock. A listener
        // removed meanwhile may still get this one event.
        for (auto& [id, l] : State().listeners)
            listeners.push_back(l);
    }
    for (auto& l : listeners)
        l(event);
}

std::vector<std::string> Analytics::Events() {
    std::lock_guard lock(State().mutex);
    return State().events;
}

void Analytics::Clear() {
    std::lock_guard lock(State().mutex);
    State().events.clear();
}

void Analytics::SetLogFile(std::string path) {
    std::lock_guard lock(State().mutex);
    State().file = std::move(path);
    State().inPersistentFolder = false;
    State().fileFailed = false;
}

void Analytics::UsePersistentFolder() {
    std::lock_guard lock(State().mutex);
    // LogFile therefore returns an empty path until the next event fills it in.
    State().file.clear();
    State().inPersistentFolder = true;
    State().fileFailed = false;
}

std::string Analytics::LogFile() {
    std::lock_guard lock(State().mutex);
    return State().file;
}

int Analytics::AddListener(std::function<void(const std::string&)> listener) {
    std::lock_guard lock(State().mutex);
    State().listeners.emplace_back(State().nextId, std::move(listener));
    return State().nextId++;
}

void Analytics::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    std::erase_if(State().listeners, [id](auto& p) { return p.first == id; });
}

} // namespace engine
