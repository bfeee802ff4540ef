/*
 * Starts one save when an object tagged Player enters the trigger. isSaved is the latch: it is set
 * before the coroutine starts, so the wait condition already holds and later entries return early.
 */
#include "world/autosave.h"

#include "engine/core/reflect.h"
#include "engine/physics/collider.h"
#include "framework/save_game_handler.h"

VREX_REFLECT(Autosave) {
    t.Base<engine::Behaviour>();
    t.Field("isSaved", &Autosave::isSaved);
}

void Autosave::Awake() {
    saveGame.Reset(SaveGameHandler::Instance());
}

void Autosave::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || isSaved) return;
    isSaved = true;
    StartCoroutine(SaveGameRoutine());
}

engine::Routine Autosave::SaveGameRoutine() {
    // The handler is looked up after the wait; without one the error is logged and isSaved stays
    // true.
    co_await engine::WaitUntil([this] { return isSaved; });
    if (SaveGameHandler* handler = saveGame.Get())
        handler->SaveGame(true);
    else
        engine::Log::Error("Autosave '" + gameObject().Name() + "': the scene has no save handler");
}
