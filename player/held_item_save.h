#pragma once
// Reading a held item's saved block, which may come from a damaged or hand-edited file: a
// member that is missing, of the wrong kind or not finite is logged and left as it was.

#include "engine/core/log.h"
#include "engine/core/reflection.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>

namespace HeldItemSave {

inline bool Read(const engine::Json& data, const char* owner, const char* key, float& out, float lo,
                 float hi) {
    auto it = data.is_object() ? data.find(key) : data.end();
    if (it == data.end() || !it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo ||
        it->get<double>() > hi) {
        engine::Log::Error(
            fmt::format("[{}] saved \"{}\" is missing or out of range; kept {}", owner, key, out));
        return false;
    }
    out = it->get<float>();
    return true;
}

inline bool Read(const engine::Json& data, const char* owner, const char* key, int& out, int lo, int hi) {
    auto it = data.is_object() ? data.find(key) : data.end();
    if (it == data.end() || !it->is_number_integer() || it->get<long long>() < lo ||
        it->get<long long>() > hi) {
        engine::Log::Error(
            fmt::format("[{}] saved \"{}\" is missing or out of range; kept {}", owner, key, out));
        return false;
    }
    out = it->get<int>();
    return true;
}

inline bool Read(const engine::Json& data, const char* owner, const char* key, bool& out) {
    auto it = data.is_object() ? data.find(key) : data.end();
    if (it == data.end() || !it->is_boolean()) {
        engine::Log::Error(
            fmt::format("[{}] saved \"{}\" is missing or not true/false; kept {}", owner, key, out));
        return false;
    }
    out = it->get<bool>();
    return true;
}

} // namespace HeldItemSave
