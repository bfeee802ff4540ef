/*
 * Treats the Escape key and a click alike through OnClick. With leaveTheApplication set it shows
 * the exit dialog; otherwise it starts a routine that loads sceneName and waits until the load is
 * done.
 */
#include "puzzles/lines/escape_event.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "puzzles/lines/confirm_dialog.h"

namespace Weftpath {

VREX_REFLECT(EscapeEvent) {
    using E = EscapeEvent;
    t.Base<engine::Behaviour>();
    t.Field("sceneName", &E::sceneName);
    t.Field("leaveTheApplication", &E::leaveTheApplication);
    t.Method("OnClick", &E::OnClick);
}

void EscapeEvent::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnClick();
}

void EscapeEvent::OnClick() {
    if (leaveTheApplication) {
        if (engine::GameObject* o = engine::Runtime::Current().Find("ExitConfirmDialog", true))
            if (auto* dialog = o->GetComponent<ConfirmDialog>()) dialog->Show();
        // Returns even if no dialog was found, so sceneName is not loaded in its place.
        return;
    }
    if (!sceneName.empty()) StartCoroutine(LoadSceneAsync(sceneName));
}

// Takes the name by value, so the suspended routine does not depend on the caller's string.
engine::Routine EscapeEvent::LoadSceneAsync(std::string scene) {
    if (scene.empty()) co_return;
    async = engine::SceneManager::LoadSceneAsync(scene);
    while (async && !async->IsDone())
        co_await engine::WaitForNextFrame();
}

} // namespace Weftpath
