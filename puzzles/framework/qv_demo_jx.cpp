/*
 * Swaps the running scene for scene 0 when the component starts.
 */
#include "puzzles/framework/qv_demo_jx.h"

#include "engine/core/reflect.h"
#include "engine/core/scene.h"

VREX_REFLECT(Qv_Demo_Jx) {
    t.Base<engine::Behaviour>();
}

void Qv_Demo_Jx::Start() {
    engine::SceneManager::LoadScene(0);
}
