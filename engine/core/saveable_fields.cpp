/*
 * Keeps one process-wide table from type and field name to save key, guarded by a mutex that both
 * Mark and CustomKey hold.
 */
#include "engine/core/saveable_fields.h"

#include <map>
#include <mutex>

namespace engine {

namespace {
struct Marks {
    std::mutex mutex;
    std::map<std::pair<std::type_index, std::string>, std::string, std::less<>> keys;
};
Marks& All() {
    // Built on first use, so marks made during static initialization find it ready.
    static Marks marks;
    return marks;
}
} // namespace

bool SaveableFields::Mark(std::type_index type, std::string field, std::string customKey) {
    auto& marks = All();
    std::lock_guard lock(marks.mutex);
    // Marking a field again replaces its key.
    marks.keys[{type, std::move(field)}] = std::move(customKey);
    return true;
}

std::optional<std::string> SaveableFields::CustomKey(const TypeInfo& type, std::string_view field) {
    auto& marks = All();
    std::lock_guard lock(marks.mutex);
    // The nearest type wins, so an heir's mark hides its base's.
    for (const TypeInfo* t = &type; t; t = t->Base()) {
        auto it = marks.keys.find(std::pair{t->type, std::string(field)});
        if (it != marks.keys.end()) return it->second;
    }
    return std::nullopt;
}

} // namespace engine
