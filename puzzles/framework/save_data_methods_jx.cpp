/*
 * Reads a stored string by its key, cuts it into entries at s_SplitEntry, and logs for each entry
 * how many values s_SplitValues divides it into.
 */
#include "puzzles/framework/save_data_methods_jx.h"

#include "engine/core/log.h"
#include "engine/storage/stored_settings.h"

namespace {
std::vector<std::string> Split(const std::string& s, const std::string& sep) {
    std::vector<std::string> parts;
    // An empty separator would match at every position without moving start, so the text is
    // returned whole.
    if (sep.empty()) return {s};
    std::size_t start = 0;
    while (true) {
        std::size_t at = s.find(sep, start);
        if (at == std::string::npos) break;
        parts.push_back(s.substr(start, at - start));
        start = at + sep.size();
    }
    // The rest after the last separator is kept even when empty: "a:b:" cut at ":" gives "a", "b"
    // and "".
    parts.push_back(s.substr(start));
    return parts;
}
} // namespace

std::vector<std::string> SaveDataMethods_Jx::returnArray(const std::string& key) const {
    return Split(engine::StoredSettings::GetString(key), s_SplitEntry);
}

void SaveDataMethods_Jx::parseString(const std::string& key) const {
    for (const std::string& entry : returnArray(key))
        engine::Log::Info("ID : " + entry +
                          " / Number of values :" + std::to_string(Split(entry, s_SplitValues).size()));
}
