/*
 * Starts a background scene load after a delay and shows its progress. LoadLevel activates the
 * object and starts LoadAfter, which puts the running operation into a; Update does nothing until
 * then, copies the progress each time after that and destroys the object once the load is done.
 */
#include "framework/loading.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/storage/invariant_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

VREX_REFLECT(Loading) {
    t.Base<engine::Behaviour>();
    t.Field("loadingBar", &Loading::loadingBar);
    t.Field("LoadingCounter", &Loading::LoadingCounter);
    // A button passes one argument: the scene, loaded at once.
    t.Method("LoadLevel", static_cast<void (Loading::*)(const std::string&)>(&Loading::LoadLevel));
}

void Loading::OnEnable() {
    if (auto* bar = loadingBar.Get()) bar->SetFillAmount(0);
    if (auto* counter = LoadingCounter.Get()) counter->SetText("0 %");
}

void Loading::LoadLevel(const std::string& scene, float delay) {
    gameObject().SetActive(true);
    StartCoroutine(LoadAfter(scene, -1, delay));
}

void Loading::LoadLevel(int buildIndex, float delay) {
    gameObject().SetActive(true);
    StartCoroutine(LoadAfter({}, buildIndex, delay));
}

// The scene is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the wait. A buildIndex of -1 means the name is used.
engine::Routine Loading::LoadAfter(std::string scene, int buildIndex, float delay) {
    co_await engine::WaitForSeconds(delay);
    a = buildIndex >= 0 ? engine::SceneManager::LoadSceneAsync(buildIndex)
                        : engine::SceneManager::LoadSceneAsync(scene);
}

std::string Loading::CounterText(float progress) {
    std::string number = engine::InvariantText::FormatFloat(progress * 100);
    // Cut, not rounded: "45.67" becomes "45.6".
    if (number.size() > 4) number.resize(4);
    return number + " %";
}

void Loading::Update() {
    if (!a) return;
    if (auto* bar = loadingBar.Get()) bar->SetFillAmount(a->Progress());
    if (auto* counter = LoadingCounter.Get()) counter->SetText(CounterText(a->Progress()));
    if (a->IsDone()) engine::Destroy(&gameObject());
}
