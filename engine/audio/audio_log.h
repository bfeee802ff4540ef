#pragma once
// What started and stopped sounding, and when: read by tests and printed by the runner's
// sound trace. Keeps the latest entries only; subscribers see every one as it happens.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class AudioEvent { Start, Stop, Pause, Resume };

struct AudioLogEntry {
    AudioEvent event = AudioEvent::Start;
    std::string clip;   // the clip's name
    std::string source; // the source object's name
    float volume = 1;   // the source's volume times a one-shot's scale
    bool oneShot = false;
    double time = 0; // unscaled seconds since the game started
};

class AudioLog {
public:
    using Listener = std::function<void(const AudioLogEntry&)>;
    static constexpr std::size_t kKept = 4096;

    // The running game's log (a process-wide one when the audio system is absent).
    static AudioLog& Current();

    void Record(AudioLogEntry entry);
    std::vector<AudioLogEntry> Entries() const { return {entries.begin(), entries.end()}; }
    // Entries of one event and clip, e.g. how often "door_open" started.
    int Count(AudioEvent event, const std::string& clip) const;
    void Clear() { entries.clear(); }

    int Subscribe(Listener listener);
    void Unsubscribe(int id);

private:
    std::deque<AudioLogEntry> entries;
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
};

} // namespace engine
