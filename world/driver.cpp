#include "world/driver.h"

#include "engine/core/reflect.h"
#include "engine/storage/stored_settings.h"

VREX_REFLECT(Driver) {
    t.Base<engine::Behaviour>();
    t.Method("SetPrefs", &Driver::SetPrefs);
}

void Driver::SetPrefs(const std::string& key) {
    engine::StoredSettings::SetInt(key, 1);
}
