#pragma once
// The phone's browser and package manager, as the game reaches them. Nothing leaves the
// process: an opened address is recorded and logged, and the package query is answered from
// the installed-package list of the settings (the ad settings file, "installedPackages").

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WebLinks {
public:
    static void OpenURL(std::string_view url);
    static std::vector<std::string> Opened();
    static void Clear();
};

class Packages {
public:
    // Exact, case-sensitive; one name is asked for, never the whole list.
    static bool IsInstalled(std::string_view packageName);
};

} // namespace engine
