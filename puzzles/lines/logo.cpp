/*
 * Starts a coroutine that waits sleepTime seconds and then loads the scene named "Main", which
 * must exist under exactly that name.
 */
#include "puzzles/lines/logo.h"

#include "engine/core/reflect.h"
#include "engine/core/scene.h"

namespace Weftpath {

VREX_REFLECT(Logo) {
    t.Base<engine::Behaviour>();
    t.Field("sleepTime", &Logo::sleepTime);
    t.Method("LoadMainScene", &Logo::LoadMainScene);
}

void Logo::Start() {
    StartCoroutine(Sleep());
}

engine::Routine Logo::Sleep() {
    co_await engine::WaitForSeconds(sleepTime);
    LoadMainScene();
}

void Logo::LoadMainScene() {
    engine::SceneManager::LoadScene("Main");
}

} // namespace Weftpath
