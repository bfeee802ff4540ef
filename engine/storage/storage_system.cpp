// Commits the stored settings at the end of every frame in which something changed, so a
// write is durable by the end of its frame whatever the caller meant by "save".
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/system.h"
#include "engine/storage/stored_settings.h"

namespace engine {
namespace {

class StorageSystem : public EngineSystem {
public:
    void EndOfFrame() override {
        if (!StoredSettings::Dirty()) return;
        // The store logs a failing commit once and keeps the changes for the next try.
        (void)StoredSettings::Commit();
    }
};

[[maybe_unused]] const bool registered =
    SystemRegistry::Register({"storage", 1000, [](Runtime&) -> std::unique_ptr<EngineSystem> {
                                  return std::make_unique<StorageSystem>();
                              }});

} // namespace
} // namespace engine
