/*
 * Passes the clue page's button presses on to the clue box of the puzzle in play. The box is
 * looked up at each press, from the global manager through the puzzle's access conditions, so the
 * page keeps no puzzle of its own. Unlocking depends on the padlock sprite that Qv_Clue_Jx last
 * set, and takes effect after a one-second wait.
 */
#include "puzzles/framework/qv_clue_ui_manager_jx.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/reflect.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"
#include "puzzles/framework/qv_clue_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"

using U = Qv_ClueUIManager_Jx;

VREX_REFLECT(Qv_ClueUIManager_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("obj_Txt_Clue", &U::obj_Txt_Clue);
    t.Field("obj_Faketxt", &U::obj_Faketxt);
    t.Field("obj_Sprite_Clue", &U::obj_Sprite_Clue);
    t.Field("previousClue", &U::previousClue);
    t.Field("nextClue", &U::nextClue);
    t.Field("obj_Txt_HowManyClues", &U::obj_Txt_HowManyClues);
    t.Field("obj_padLock", &U::obj_padLock);
    t.Field("spriteLock", &U::spriteLock);
    t.Field("spriteNoneAvailable", &U::spriteNoneAvailable);
    t.Field("a_Validate", &U::a_Validate);
    t.Field("a_Wrong", &U::a_Wrong);
    t.Method("Qv_Btn_PreviousClue", &U::Qv_Btn_PreviousClue);
    t.Method("Qv_Btn_NextClue", &U::Qv_Btn_NextClue);
    t.Method("Qv_Btn_ShowAds", &U::Qv_Btn_ShowAds);
}

// A missing link anywhere in the chain gives null, which the paging buttons treat as nothing to
// do.
Qv_Clue_Jx* U::CurrentClueBox() {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    if (!manager) return nullptr;
    // A puzzle entered through the relay has no aimed puzzle; the one entered stands in.
    Qv_PuzzleDetector_Jx* puzzle =
        manager->currentPuzzle ? manager->currentPuzzle.Get() : manager->currentPuzzleWithNoFocus.Get();
    conditionsToAccessThePuzzle_Jx* access = puzzle ? puzzle->accessPuzzle.Get() : nullptr;
    return access ? access->objClueBox.Get() : nullptr;
}

void U::Qv_Btn_PreviousClue() {
    if (Qv_Clue_Jx* box = CurrentClueBox()) box->Qv_PreviousClue();
}

void U::Qv_Btn_NextClue() {
    if (Qv_Clue_Jx* box = CurrentClueBox()) box->Qv_NextClue();
}

void U::Qv_Btn_ShowAds() {
    engine::Image* padlock = obj_padLock.Get();
    // The sprite serves as the state here: Qv_Clue_Jx sets spriteLock on a locked clue only if the
    // one before it is open or there is none. Without a padlock image this check is skipped.
    if (padlock && padlock->Sprite() != static_cast<engine::Object*>(spriteLock.Get())) {
        engine::Log::Info("Previous Clue must be unlock first");
        return;
    }
    engine::Log::Info("Show Ads");
    // The box is taken now: leaving or switching puzzles during the wait must not unlock
    // another puzzle's clue.
    StartCoroutine(unlockClue(CurrentClueBox()));
}

// The handle is resolved only after the wait, and a null one, as when no puzzle was entered, ends
// the routine without effect.
engine::Routine U::unlockClue(engine::Handle<Qv_Clue_Jx> box) {
    co_await engine::WaitForSeconds(1);
    if (Qv_Clue_Jx* b = box.Get()) b->Qv_UnlockClue();
}
