#include "flow/tutorial_manager.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "framework/constants.h"

VREX_REFLECT(TutorialManager) {
    t.Base<engine::Behaviour>();
    t.Field("GameplayUI", &TutorialManager::GameplayUI);
    t.Field("TutorialPanels", &TutorialManager::TutorialPanels);
    t.Field("DoorBlocker", &TutorialManager::DoorBlocker);
    t.Field("currentIndex", &TutorialManager::currentIndex);
}

engine::Handle<TutorialManager>& TutorialManager::Current() {
    static engine::Handle<TutorialManager> current;
    return current;
}

TutorialManager* TutorialManager::instance() {
    return Current().Get();
}

void TutorialManager::Awake() {
    Current() = engine::Handle<TutorialManager>(this);
}

void TutorialManager::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

void TutorialManager::NextTutorial(int index) {
    if (currentIndex >= index || changing) return;
    changing = true;
    StartCoroutine(Advance(0, true));
}

void TutorialManager::NextTutorial(int index, float delay) {
    engine::Log::Info("tutorial");
    if (currentIndex >= index || changing) return;
    changing = true;
    StartCoroutine(Advance(delay, false));
}

namespace {
void SetActiveAt(const std::vector<engine::Handle<engine::GameObject>>& list, int index, bool on) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    if (engine::GameObject* o = list[static_cast<std::size_t>(index)].Get()) o->SetActive(on);
}
} // namespace

engine::Routine TutorialManager::Advance(float delay, bool oneFrame) {
    if (oneFrame)
        co_await engine::WaitForNextFrame{};
    else
        co_await engine::WaitForSeconds(delay);
    SetActiveAt(TutorialPanels, currentIndex, false);
    ++currentIndex;
    SetActiveAt(GameplayUI, currentIndex, true);
    SetActiveAt(TutorialPanels, currentIndex, true);
    if (currentIndex >= static_cast<int>(TutorialPanels.size())) {
        if (engine::GameObject* blocker = DoorBlocker.Get()) engine::Destroy(blocker);
        Constants::SetIsTutorialComplete(true);
    }
    changing = false;
}
