/*
 * Keeps one process-wide list of opened addresses behind a mutex, and answers package queries by
 * searching the ad network's current settings.
 */
#include "engine/services/platform.h"

#include "engine/core/log.h"
#include "engine/services/ad_network.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {
std::mutex& LinkMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::string>& Links() {
    static std::vector<std::string> v;
    return v;
}
} // namespace

void WebLinks::OpenURL(std::string_view url) {
    {
        std::lock_guard lock(LinkMutex());
        Links().emplace_back(url);
    }
    // Logged after the lock is released, so other threads do not wait on the log.
    Log::Info("[web] open " + std::string(url));
}

// The copy is made under the lock, so later calls do not change it.
std::vector<std::string> WebLinks::Opened() {
    std::lock_guard lock(LinkMutex());
    return Links();
}

void WebLinks::Clear() {
    std::lock_guard lock(LinkMutex());
    Links().clear();
}

bool Packages::IsInstalled(std::string_view packageName) {
    const auto& installed = ads::AdNetwork::Get().Settings().installedPackages;
    return std::find(installed.begin(), installed.end(), packageName) != installed.end();
}

} // namespace engine
