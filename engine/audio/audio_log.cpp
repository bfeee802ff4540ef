/*
 * Keeps a bounded history of sound events and passes each new one to the subscribers. An entry is
 * stored before the listeners run, so a listener that queries the log already finds it.
 */
#include "engine/audio/audio_log.h"

#include "engine/audio/audio_system.h"

#include <algorithm>

namespace engine {

AudioLog& AudioLog::Current() {
    static AudioLog fallback;
    AudioSystem* s = AudioSystem::Get();
    return s ? s->log : fallback;
}

void AudioLog::Record(AudioLogEntry entry) {
    entries.push_back(entry);
    // Entry 4097 pushes out the oldest, so Count covers only what is kept.
    if (entries.size() > kKept) entries.pop_front();
    // A listener may unsubscribe itself; run the ones present now.
    auto snapshot = listeners;
    // A listener that another one unsubscribes during this loop still gets this entry.
    for (auto& [id, l] : snapshot)
        l(entry);
}

int AudioLog::Count(AudioEvent event, const std::string& clip) const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [&](auto& e) { return e.event == event && e.clip == clip; }));
}

int AudioLog::Subscribe(Listener listener) {
    listeners.emplace_back(nextId, std::move(listener));
    return nextId++;
}

void AudioLog::Unsubscribe(int id) {
    std::erase_if(listeners, [id](auto& p) { return p.first == id; });
}

} // namespace engine
