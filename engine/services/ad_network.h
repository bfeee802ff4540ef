#pragma once
// The simulated ad network behind the ad client stand-in. Per format it decides how long a load
// takes and how it ends (filled, no fill, an error with a message), whether a full-screen ad
// shows or fails to show, and what the viewer does (watches to the end or closes early).
//
// Every callback of the client is delivered from the network's own thread, as a real client
// does. The network's clock follows the game's real time, one step per frame; the frame waits
// until the callbacks due by then have run, so a scripted run gives the same trace every time.
// Tests can stop the clock (SetManual) and move it themselves with Advance, from any thread.

#include "engine/storage/result.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::ads {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
inline constexpr int formatCount = 5;
// "banner", "interstitial", "rewarded", "rewarded_interstitial", "app_open".
std::string_view FormatName(AdFormat format);

enum class ViewerChoice { WatchToEnd, CloseEarly };

struct FormatSettings {
    double latency = 0.5; // seconds from a load to its answer
    double fill = 1;      // chance that a load is filled, 0 to 1
    std::string error;    // when set, an unfilled load fails with this message instead of "No fill."
    bool showFails = false;
    ViewerChoice viewer = ViewerChoice::WatchToEnd;
    double duration = 5;           // seconds a full-screen ad plays when watched
    bool rewardBeforeClose = true; // the order of the reward and close events
};

struct NetworkSettings {
    double initLatency = 0.2;
    std::uint32_t seed = 1;
    FormatSettings formats[formatCount];
    std::vector<std::string> installedPackages;
    FormatSettings& Of(AdFormat f) { return formats[static_cast<int>(f)]; }
    const FormatSettings& Of(AdFormat f) const { return formats[static_cast<int>(f)]; }
};

// One call a mediation adapter received, in call order.
struct ConsentCall {
    std::string adapter; // "first" to "fifth"
    std::string call;
    std::string value;
    bool operator==(const ConsentCall&) const = default;
};

enum class ChildDirectedTag { Unspecified, True, False };

// What the network saw of one load.
struct RequestRecord {
    AdFormat format = AdFormat::Banner;
    std::string unit;
    std::map<std::string, std::string> extras;
    std::vector<std::string> keywords;
    std::vector<ConsentCall> consent; // the adapter calls made since the previous request was built
    ChildDirectedTag childDirected = ChildDirectedTag::Unspecified;
    std::vector<std::string> testDevices;
    bool ageRestricted = false; // the third adapter's flag as it stood
    double time = 0;            // network clock
};

class AdNetwork {
public:
    static AdNetwork& Get();

    // Back to the defaults: settings, records, pending callbacks, initialisation, clock.
    void Reset();

    // Settings. Both readers log a clear error for a bad entry and keep the rest.
    NetworkSettings& Settings() { return settings; }
    Status LoadSettingsFile(const std::string& path);
    void ApplySettingsJson(std::string_view text, std::string_view origin);
    // "key=value": "fill=0" for every format, "rewarded.fill=0" for one. Keys: latency, fill,
    // error, show (ok|fail), viewer (watch|close), duration, reward (first|last); and the
    // network's own init_latency, seed. False, logged, for a bad entry.
    bool ApplyOverride(std::string_view entry);
    void ApplyOverrides(const std::vector<std::string>& entries);

    // The clock. Advance delivers, on the network thread, what falls due, and returns once it
    // has run; callable from any thread but the network's own.
    void SetManual(bool manual);
    bool Manual() const { return manual.load(); }
    void Advance(double seconds);
    void DeliverAll();                 // moves the clock to the last pending callback
    void FollowFrame(double realtime); // the frame clock, unless manual
    double Now() const;
    std::size_t Pending() const;
    std::thread::id ThreadId() const;

    // Used by the client.
    void Schedule(double delay, std::function<void()> callback);
    bool DrawFill(AdFormat format);
    void Record(RequestRecord record);
    void RecordConsent(ConsentCall call);
    std::vector<ConsentCall> TakeConsentCalls();
    void SetTrace(bool on) { trace = on; }
    void Trace(const std::string& line) const;

    std::vector<RequestRecord> Requests() const;
    std::vector<RequestRecord> RequestsOf(AdFormat format) const;
    std::vector<ConsentCall> ConsentCallsSoFar() const;

    ~AdNetwork();

private:
    AdNetwork() = default;
    struct Item {
        double due;
        std::uint64_t order;
        std::function<void()> callback;
    };
    void StartThread();
    void Run();
    void AdvanceTo(double target);

    NetworkSettings settings;
    std::atomic<bool> manual = false;
    std::atomic<bool> trace = true;
    double lastFrame = 0;
    std::uint64_t rng = 1;

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    std::thread worker;
    bool stopping = false;
    double clock = 0;
    double deliveredTo = 0;
    std::uint64_t asked = 0, answered = 0;
    std::uint64_t nextOrder = 0;
    std::vector<Item> items;
    std::vector<RequestRecord> requests;
    std::vector<ConsentCall> consentPending, consentAll;
};

} // namespace engine::ads
