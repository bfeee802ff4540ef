#include "flow/tutorial_manager.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "framework/constants.h"

VREX_REFLECT(TutorialManager) {
    t.Base<engine::Behaviour>();
    t.Field("tutorialSequnce", &TutorialManager::tutorialSequnce);
    t.Field("GameplayUI", &TutorialManager::GameplayUI);
    t.Field("DoorBloker", &TutorialManager::DoorBloker);
    t.Field("currentIndex", &TutorialManager::currentIndex);
    t.Method("StartTutorial", &TutorialManager::StartTutorial);
    t.Method("TutorialDone", &TutorialManager::TutorialDone);
    t.Method("NextTutorial", static_cast<void (TutorialManager::*)(int)>(&TutorialManager::NextTutorial));
}

namespace {
void SetActiveAt(const std::vector<engine::Handle<engine::GameObject>>& list, int index, bool on) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    if (engine::GameObject* o = list[static_cast<std::size_t>(index)].Get()) o->SetActive(on);
}
} // namespace

engine::Handle<TutorialManager>& TutorialManager::Current() {
    static engine::Handle<TutorialManager> current;
    return current;
}

TutorialManager* TutorialManager::instance() {
    return Current().Get();
}

void TutorialManager::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

void TutorialManager::StartTutorial() {
    engine::Log::Info("STARTING TUTORIAL!--");
    Current() = engine::Handle<TutorialManager>(this);
    for (auto& ui : GameplayUI)
        if (engine::GameObject* o = ui.Get()) o->SetActive(false);
    NextTutorial(0);
    if (engine::GameObject* blocker = DoorBloker.Get()) blocker->SetActive(true);
}

void TutorialManager::TutorialDone() {
    Constants::SetIsTutorialComplete(true);
}

// The index is only a threshold: an accepted request always moves one step on. Past the last
// step the tutorial is complete and stays so: a later request (a save after the colour step)
// finds no step to move to.
bool TutorialManager::Accept(int index) {
    if (currentIndex >= index || tutorialchanging) return false;
    if (currentIndex >= static_cast<int>(GameplayUI.size())) return false;
    tutorialchanging = true;
    return true;
}

void TutorialManager::NextTutorial(int index) {
    if (Accept(index)) StartCoroutine(Advance(0, true));
}

void TutorialManager::NextTutorial(int index, float delay) {
    if (Accept(index)) StartCoroutine(Advance(delay, false));
}

engine::Routine TutorialManager::Advance(float delay, bool oneFrame) {
    // The layout editor's steps are taken while the game is paused (it opens from the pause
    // menu); a wait in game time would hold them until the resume and refuse every edit meanwhile.
    if (oneFrame)
        co_await engine::WaitForNextFrame{};
    else
        co_await engine::WaitForSecondsRealtime(delay);
    SetActiveAt(tutorialSequnce, currentIndex, false);
    ++currentIndex;
    if (currentIndex < static_cast<int>(GameplayUI.size())) {
        SetActiveAt(GameplayUI, currentIndex, true);
        SetActiveAt(tutorialSequnce, currentIndex, true);
    } else {
        if (engine::GameObject* blocker = DoorBloker.Get()) blocker->SetActive(false);
        Constants::SetIsTutorialComplete(true);
    }
    tutorialchanging = false;
}
