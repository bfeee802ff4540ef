// Until the game's own first scene lands, the sample data's first scene hands over to the
// play scene after a few seconds with this.
#include "engine/core/reflect.h"
#include "engine/core/scene.h"

namespace vrex {

class DemoSceneTimer : public engine::Behaviour {
public:
    std::string nextScene;
    float delay = 3;
    void Start() override { StartCoroutine(Run()); }

private:
    engine::Routine Run() {
        co_await engine::WaitForSeconds(delay);
        engine::Log::Info("Loading " + nextScene);
        engine::SceneManager::LoadScene(nextScene);
    }
};

} // namespace vrex

VREX_REFLECT(vrex::DemoSceneTimer) {
    t.Base<engine::Behaviour>();
    t.Field("nextScene", &vrex::DemoSceneTimer::nextScene);
    t.Field("delay", &vrex::DemoSceneTimer::delay);
}
