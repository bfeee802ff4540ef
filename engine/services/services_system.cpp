// Ties the platform clients to the running game: the main-thread road into this runtime's
// queue, the network clock to the frame clock, and a fresh client state for each game, read
// from the game data's "ads.json" when there is one.
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/system.h"
#include "engine/services/ad_client.h"
#include "engine/services/analytics.h"
#include "engine/services/main_thread.h"
#include "engine/services/platform.h"
#include "engine/services/services.h"
#include "engine/storage/files.h"

namespace engine {

void Services::Reset() {
    ads::AdNetwork::Get().Reset();
    ads::MobileAds::Reset();
    Analytics::Clear();
    WebLinks::Clear();
}

namespace {

class ServicesSystem : public EngineSystem {
public:
    explicit ServicesSystem(Runtime& runtime) : rt(runtime) {
        Services::Reset();
        MainThreadDispatcher::Attach(&rt.MainThread());
        if (!rt.DataFolder().empty()) {
            std::string path = Files::Join(rt.DataFolder(), "ads.json");
            if (Files::Exists(path)) {
                if (auto status = ads::AdNetwork::Get().LoadSettingsFile(path); !status)
                    Log::Error("[ads] " + status.Error());
            }
            Analytics::UsePersistentFolder();
        } else {
            Analytics::SetLogFile({});
        }
    }
    ~ServicesSystem() override { MainThreadDispatcher::Detach(&rt.MainThread()); }

    // Before the main-thread queue is drained, so what the network posts for this moment runs
    // in this frame.
    void BeginFrame() override { ads::AdNetwork::Get().FollowFrame(rt.realtime); }

private:
    Runtime& rt;
};

[[maybe_unused]] const bool registered =
    SystemRegistry::Register({"services", -100, [](Runtime& rt) -> std::unique_ptr<EngineSystem> {
                                  return std::make_unique<ServicesSystem>(rt);
                              }});

} // namespace
} // namespace engine
