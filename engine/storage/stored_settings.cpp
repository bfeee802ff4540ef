#include "engine/storage/stored_settings.h"

namespace engine {

SettingsStore& StoredSettings::Store() {
    // Never destroyed: see the header.
    static SettingsStore* store = new SettingsStore();
    return *store;
}

} // namespace engine
