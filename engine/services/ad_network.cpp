/*
 * Simulates an ad network with one worker thread that runs scheduled callbacks against a virtual
 * clock. Schedule queues a callback with a due time; Advance, DeliverAll and FollowFrame move the
 * clock forward through AdvanceTo, which wakes Run and blocks until the due callbacks have
 * finished. The counters asked and answered pair each waiting caller with the pass that served it.
 * One mutex guards the clock, the queue and the records, and it is released while a callback runs
 * so the callback can use the network again. Behaviour is tuned by key=value entries, and the JSON
 * settings are turned into the same entries.
 */
#include "engine/services/ad_network.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/invariant_text.h"

#include <algorithm>

namespace engine::ads {

// These names are also the keys accepted in settings, because FormatFromName searches them;
// changing one changes which entries are understood.
std::string_view FormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "banner";
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    case AdFormat::RewardedInterstitial:
        return "rewarded_interstitial";
    case AdFormat::AppOpen:
        return "app_open";
    }
    return "?";
}

namespace {
// Relies on the enum values running from 0 to formatCount - 1. The match is exact, and out is left
// untouched when nothing matches.
bool FormatFromName(std::string_view name, AdFormat& out) {
    for (int i = 0; i < formatCount; ++i) {
        if (FormatName(static_cast<AdFormat>(i)) == name) {
            out = static_cast<AdFormat>(i);
            return true;
        }
    }
    return false;
}

// Reads one field into one format; an error text on failure.
std::string SetField(FormatSettings& f, std::string_view key, std::string_view value) {
    // Both bounds are allowed, and out is written after the check, so a refused value leaves the
    // old setting in place.
    auto number = [&](double& out, double lo, double hi) -> std::string {
        auto v = InvariantText::ParseDouble(value);
        if (!v || *v < lo || *v > hi)
            return "expected a number from " + InvariantText::FormatDouble(lo) + " to " + InvariantText::FormatDouble(hi) +
                   ", found \"" + std::string(value) + "\"";
        out = *v;
        return {};
    };
    if (key == "latency") return number(f.latency, 0, 3600);
    if (key == "fill") return number(f.fill, 0, 1);
    if (key == "duration") return number(f.duration, 0, 3600);
    if (key == "error") {
        f.error = std::string(value);
        return {};
    }
    if (key == "show") {
        if (value == "ok")
            f.showFails = false;
        else if (value == "fail")
            f.showFails = true;
        else
            return "expected ok or fail, found \"" + std::string(value) + "\"";
        return {};
    }
    if (key == "viewer") {
        if (value == "watch")
            f.viewer = ViewerChoice::WatchToEnd;
        else if (value == "close")
            f.viewer = ViewerChoice::CloseEarly;
        else
            return "expected watch or close, found \"" + std::string(value) + "\"";
        return {};
    }
    if (key == "reward") {
        if (value == "first")
            f.rewardBeforeClose = true;
        else if (value == "last")
            f.rewardBeforeClose = false;
        else
            return "expected first or last, found \"" + std::string(value) + "\"";
        return {};
    }
    return "unknown setting \"" + std::string(key) + "\"";
}

// A string is returned without quotes, which dump would add: "watch" must become viewer=watch to
// be recognised. A number such as 2 becomes the text 2.
std::string JsonScalarText(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    return v.dump();
}
} // namespace

AdNetwork& AdNetwork::Get() {
    static AdNetwork network;
    return network;
}

// The flag is set under the lock so the worker cannot miss it between testing its condition and
// going to sleep. The join lets a running callback finish first; destroying a joinable std::thread
// would end the program.
AdNetwork::~AdNetwork() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
}

void AdNetwork::Reset() {
    std::lock_guard lock(mutex);
    // Settings go back to their defaults before the generator is seeded from them below, so an
    // overridden seed does not survive.
    settings = NetworkSettings{};
    manual = false;
    trace = true;
    lastFrame = 0;
    rng = settings.seed;
    // The clock keeps running forward so a late answer of the last game can never fall due
    // again; its callbacks are dropped with the rest.
    deliveredTo = clock;
    items.clear();
    requests.clear();
    consentPending.clear();
    consentAll.clear();
}

// Success means that the file could be read. Bad content is logged by ApplySettingsJson and does
// not turn into a failure here.
Status AdNetwork::LoadSettingsFile(const std::string& path) {
    auto text = Files::ReadAllText(path);
    if (!text) return Status::Failure(text.Error());
    ApplySettingsJson(text.Value(), path);
    return Status::Success();
}

void AdNetwork::ApplySettingsJson(std::string_view text, std::string_view origin) {
    auto parsed = JsonText::Parse(text);
    if (!parsed || !parsed.Value().is_object()) {
        Log::ErrorF("[ads] {}: not a settings object: {}", origin, parsed ? "not an object" : parsed.Error());
        return;
    }
    const Json& root = parsed.Value();
    // Settings for every format first, so a format's own section wins.
    if (auto it = root.find("all"); it != root.end() && it->is_object())
        for (auto& [k, v] : it->items())
            ApplyOverride(k + "=" + JsonScalarText(v));
    for (auto& [k, v] : root.items()) {
        // Already applied above; without this skip it would be taken for an ad format and logged
        // as unknown.
        if (k == "all") continue;
        if (k == "installedPackages") {
            if (!v.is_array()) {
                Log::ErrorF("[ads] {}: installedPackages must be a list of names", origin);
                continue;
            }
            // Cleared after the type check, so a value of the wrong type keeps the previous list.
            // A valid list replaces the old one, and entries that are not strings are skipped
            // silently.
            settings.installedPackages.clear();
            for (auto& name : v)
                if (name.is_string()) settings.installedPackages.push_back(name.get<std::string>());
            continue;
        }
        // A section is flattened into single entries: {"rewarded": {"fill": 0}} becomes
        // rewarded.fill=0. A bad entry is logged alone and the rest of the section continues.
        if (v.is_object()) {
            AdFormat f;
            if (!FormatFromName(k, f)) {
                Log::ErrorF("[ads] {}: unknown ad format \"{}\"", origin, k);
                continue;
            }
            for (auto& [fk, fv] : v.items())
                ApplyOverride(k + "." + fk + "=" + JsonScalarText(fv));
            continue;
        }
        ApplyOverride(k + "=" + JsonScalarText(v));
    }
}

bool AdNetwork::ApplyOverride(std::string_view entry) {
    // Splits at the first equals sign, so a value may contain more of them: banner.error=a=b sets
    // the error text to a=b.
    auto eq = entry.find('=');
    if (eq == std::string_view::npos) {
        Log::ErrorF("[ads] setting \"{}\" is not key=value", entry);
        return false;
    }
    std::string_view key = InvariantText::TrimBlanks(entry.substr(0, eq));
    std::string_view value = InvariantText::TrimBlanks(entry.substr(eq + 1));
    if (key == "init_latency" || key == "initLatency") {
        auto v = InvariantText::ParseDouble(value);
        if (!v || *v < 0 || *v > 3600) {
            Log::ErrorF("[ads] setting \"{}\": expected seconds", entry);
            return false;
        }
        settings.initLatency = *v;
        return true;
    }
    if (key == "seed") {
        auto v = InvariantText::ParseInteger<std::uint32_t>(value);
        if (!v) {
            Log::ErrorF("[ads] setting \"{}\": expected a whole number", entry);
            return false;
        }
        // Stored in the settings and also put into the generator, so the sequence of draws
        // restarts at once.
        settings.seed = *v;
        std::lock_guard lock(mutex);
        rng = *v;
        return true;
    }
    std::string error;
    if (auto dot = key.find('.'); dot != std::string_view::npos) {
        AdFormat f;
        if (!FormatFromName(key.substr(0, dot), f)) {
            Log::ErrorF("[ads] setting \"{}\": unknown ad format \"{}\"", entry, key.substr(0, dot));
            return false;
        }
        error = SetField(settings.Of(f), key.substr(dot + 1), value);
    } else {
        // Without a format prefix the entry goes to every format. Whether it is accepted depends
        // on key and value alone, so a bad one fails on the first format and changes none.
        for (auto& f : settings.formats)
            if (error.empty()) error = SetField(f, key, value);
    }
    if (!error.empty()) {
        Log::ErrorF("[ads] setting \"{}\": {}", entry, error);
        return false;
    }
    return true;
}

void AdNetwork::ApplyOverrides(const std::vector<std::string>& entries) {
    for (auto& e : entries)
        ApplyOverride(e);
}

// Manual mode stops FollowFrame from moving the clock; Advance and DeliverAll work in either mode.
void AdNetwork::SetManual(bool on) {
    manual = on;
}

double AdNetwork::Now() const {
    std::lock_guard lock(mutex);
    return clock;
}

std::size_t AdNetwork::Pending() const {
    std::lock_guard lock(mutex);
    return items.size();
}

// Before the worker has started this is the default id, which matches no running thread.
std::thread::id AdNetwork::ThreadId() const {
    std::lock_guard lock(mutex);
    return worker.get_id();
}

// Callers hold the mutex, so two of them cannot both start a worker. The new thread waits for that
// mutex at the top of Run.
void AdNetwork::StartThread() {
    if (!worker.joinable()) worker = std::thread([this] { Run(); });
}

// Does not wake the worker: even a delay of 0 waits until the clock is next advanced. A negative
// delay counts as 0, and nextOrder keeps callbacks with equal due times in scheduling order.
void AdNetwork::Schedule(double delay, std::function<void()> callback) {
    std::lock_guard lock(mutex);
    StartThread();
    items.push_back({clock + std::max(0.0, delay), nextOrder++, std::move(callback)});
}

void AdNetwork::Advance(double seconds) {
    double target;
    {
        std::lock_guard lock(mutex);
        target = clock + std::max(0.0, seconds);
    }
    // AdvanceTo locks the mutex itself, so the lock above must be released first; std::mutex
    // cannot be locked twice by one thread.
    AdvanceTo(target);
}

void AdNetwork::DeliverAll() {
    // Answers can schedule further answers (an init that runs queued loads); follow them.
    for (int round = 0; round < 64; ++round) {
        double target;
        {
            std::lock_guard lock(mutex);
            if (items.empty()) return;
            target = clock;
            for (auto& i : items)
                target = std::max(target, i.due);
        }
        AdvanceTo(target);
    }
}

void AdNetwork::FollowFrame(double realtime) {
    double step = realtime - lastFrame;
    // Updated even in manual mode, so leaving that mode does not produce one large step for the
    // time spent in it.
    lastFrame = realtime;
    if (manual || step <= 0) return;
    {
        std::lock_guard lock(mutex);
        // With nothing queued the clock moves directly, which spares a wake and a wait on the
        // worker in each idle frame.
        if (items.empty()) {
            clock += step;
            deliveredTo = clock;
            return;
        }
    }
    Advance(step);
}

void AdNetwork::AdvanceTo(double target) {
    std::unique_lock lock(mutex);
    // A callback that advances the clock would wait for a pass that cannot end until the callback
    // returns, so it is refused.
    if (std::this_thread::get_id() == worker.get_id()) {
        Log::Error("[ads] the network cannot wait for itself");
        return;
    }
    StartThread();
    // Another caller may have moved the clock further in the meantime; it must not go back.
    clock = std::max(clock, target);
    std::uint64_t ticket = ++asked;
    wake.notify_all();
    // Waiting releases the mutex so the worker can run. Checking stopping keeps a caller from
    // hanging when the network shuts down.
    finished.wait(lock, [&] { return answered >= ticket || stopping; });
}

void AdNetwork::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stopping || answered < asked; });
        if (stopping) break;
        // Ticket and target are read under one lock, so every request up to this ticket is covered
        // by this target. Requests made during the callbacks get higher tickets and cause another
        // pass.
        std::uint64_t ticket = asked;
        double target = clock;
        // Due callbacks in time order, then in scheduling order; one that schedules another
        // due within this step sees it run in the same step.
        for (;;) {
            auto due = std::min_element(items.begin(), items.end(), [](const Item& a, const Item& b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
            // Frame lengths are floats: a callback due at 0.1 s must not miss the fifth 0.02 s frame.
            if (due == items.end() || due->due > target + 1e-6) break;
            // Moved out and erased before unlocking, because the callback may call Schedule, and
            // the growing vector would invalidate the iterator.
            auto callback = std::move(due->callback);
            items.erase(due);
            lock.unlock();
            // An exception leaving the thread function would end the program; caught here, it
            // costs one callback and the next still runs.
            try {
                callback();
            } catch (const std::exception& e) {
                Log::ErrorF("[ads] a callback failed: {}", e.what());
            } catch (...) {
                Log::Error("[ads] a callback failed");
            }
            lock.lock();
        }
        deliveredTo = target;
        answered = ticket;
        finished.notify_all();
    }
    // Releases callers still waiting when the worker stops.
    answered = asked;
    finished.notify_all();
}

bool AdNetwork::DrawFill(AdFormat format) {
    double fill = settings.Of(format).fill;
    // A certain answer takes no number from the generator. All formats share one sequence, so
    // moving one format's fill from 1 to 0.5 also shifts the draws that the others get.
    if (fill >= 1) return true;
    if (fill <= 0) return false;
    std::lock_guard lock(mutex);
    // A small fixed generator, so a seed gives the same answers on every machine.
    rng = rng * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 53 bits divided by 2 to the power 53 give a value from 0 up to but not including 1,
    // which a double holds exactly. With a fill of 0.25, a draw of 0.2 is filled and 0.25 is not.
    double draw = static_cast<double>(rng >> 11) / static_cast<double>(1ULL << 53);
    return draw < fill;
}

// The time is stamped here under the lock and replaces whatever the caller had set.
void AdNetwork::Record(RequestRecord record) {
    std::lock_guard lock(mutex);
    record.time = clock;
    requests.push_back(std::move(record));
}

void AdNetwork::RecordConsent(ConsentCall call) {
    std::lock_guard lock(mutex);
    // Copied first and moved second; the other order would store an emptied call. The pending list
    // is drained by TakeConsentCalls, while the full list stays until Reset.
    consentPending.push_back(call);
    consentAll.push_back(std::move(call));
}

// Reading and emptying happen under one lock, so a consent call is handed out once.
std::vector<ConsentCall> AdNetwork::TakeConsentCalls() {
    std::lock_guard lock(mutex);
    return std::exchange(consentPending, {});
}

void AdNetwork::Trace(const std::string& line) const {
    if (trace) Log::Info("[ads] " + line);
}

// Returns a copy, so the caller can go through it while more requests are recorded.
std::vector<RequestRecord> AdNetwork::Requests() const {
    std::lock_guard lock(mutex);
    return requests;
}

std::vector<RequestRecord> AdNetwork::RequestsOf(AdFormat format) const {
    std::lock_guard lock(mutex);
    std::vector<RequestRecord> out;
    for (auto& r : requests)
        if (r.format == format) out.push_back(r);
    return out;
}

std::vector<ConsentCall> AdNetwork::ConsentCallsSoFar() const {
    std::lock_guard lock(mutex);
    return consentAll;
}

} // namespace engine::ads
