/*
 * Gates entry to one puzzle and shows its state through a sprite and a light found by name among
 * its descendants. checkIfPuzzleIsAvailable handles an entry: it either starts a coroutine that
 * sets b_PuzzleIsActivated or runs the feedback list. checkAccessAllowed refreshes the sprite
 * without entering, and changeSpriteAndLedWhenPuzzleSolved switches both indicators to solved. The
 * entry and the sprite share the Accessible test, so they follow the same rule.
 */
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"

#include "engine/core/reflect.h"
#include "engine/render/camera.h"
#include "puzzles/framework/actions_when_puzzle_is_solved_jx.h"
#include "puzzles/framework/canvas_d_jx.h"
#include "puzzles/framework/qv_clue_jx.h"
#include "puzzles/framework/qv_puzzle_light_jx.h"
#include "puzzles/framework/qv_puzzle_sprite_state_jx.h"
#include "puzzles/framework/qv_various_methods_jx.h"

VREX_REFLECT(conditionsToAccessThePuzzle_Jx) {
    using C = conditionsToAccessThePuzzle_Jx;
    t.Base<engine::Behaviour>();
    t.Field("b_PuzzleIsActivated", &C::b_PuzzleIsActivated);
    t.Field("objClueBox", &C::objClueBox);
    t.Field("methodsList", &C::methodsList);
    t.Field("methodsListFeedback", &C::methodsListFeedback);
    t.Field("_actionsWhenPuzzleIsSolved", &C::_actionsWhenPuzzleIsSolved);
    t.Field("puzzleSprite", &C::puzzleSprite);
    t.Field("ledPuzzleSolved", &C::ledPuzzleSolved);
    t.Field("b_PuzzleStateButtons", &C::b_PuzzleStateButtons);
    t.Field("onlyFocusMode", &C::onlyFocusMode);
    t.Field("b_feedbackActivated", &C::b_feedbackActivated);
    t.Field("b_ActivateDoubleTapIcon", &C::b_ActivateDoubleTapIcon);
    t.Field("b_CheckSpriteAndLed", &C::b_CheckSpriteAndLed);
    t.Field("puzzleCamera", &C::puzzleCamera);
    t.Method("checkAccessAllowed", &C::checkAccessAllowed);
    t.Method("Bool_checkAccessAllowed", &C::Bool_checkAccessAllowed);
    t.Method("ReturnIfAllTheConditionsReturnTrue", &C::ReturnIfAllTheConditionsReturnTrue);
    t.Method("CallFeedbackMethods", &C::CallFeedbackMethods);
    t.Method("changeSpriteAndLedWhenPuzzleSolved", &C::changeSpriteAndLedWhenPuzzleSolved);
    t.Method("checkIfPuzzleIsAvailable", &C::checkIfPuzzleIsAvailable);
}

// The clue handle keeps its scene value when no descendant is called ClueBox, while the solved
// handle is replaced by this object's own component whatever the scene gave.
void conditionsToAccessThePuzzle_Jx::Start() {
    if (engine::GameObject* box = Qv_VariousMethods_Jx::FirstDescendant(gameObject(), "ClueBox"))
        objClueBox = box->GetComponent<Qv_Clue_Jx>();
    _actionsWhenPuzzleIsSolved = GetComponent<actionsWhenPuzzleIsSolved_Jx>();
}

// A puzzle without the solved component counts as not solved.
bool conditionsToAccessThePuzzle_Jx::SolvedBefore() const {
    actionsWhenPuzzleIsSolved_Jx* solved = _actionsWhenPuzzleIsSolved.Get();
    return solved && solved->b_actionsWhenPuzzleIsSolved;
}

bool conditionsToAccessThePuzzle_Jx::Accessible() {
    // The unlock overrides both other tests. With the conditions met and the puzzle already
    // solved, the left side is false and the answer is whatever Unlocked returns.
    return (callMethods.Call_A_Method_Only_Boolean(methodsList) && !SolvedBefore()) || CanvasD_Jx::Unlocked();
}

// There are three outcomes: an accessible puzzle starts, unmet conditions refuse it with feedback,
// and a puzzle refused just because it was solved changes nothing. On the last two paths the
// condition list runs a second time, so its methods have to bear being called twice per entry.
void conditionsToAccessThePuzzle_Jx::checkIfPuzzleIsAvailable() {
    if (Accessible()) {
        StartCoroutine(WaitBeforeStartingPuzzle());
    } else if (!callMethods.Call_A_Method_Only_Boolean(methodsList)) {
        b_PuzzleIsActivated = false;
        CallFeedbackMethods();
    }
}

bool conditionsToAccessThePuzzle_Jx::ReturnIfAllTheConditionsReturnTrue() {
    return callMethods.Call_A_Method_Only_Boolean(methodsList);
}

void conditionsToAccessThePuzzle_Jx::CallFeedbackMethods() {
    callMethods.Call_A_Method(methodsListFeedback);
}

engine::Routine conditionsToAccessThePuzzle_Jx::WaitBeforeStartingPuzzle() {
    // Active only from the end of the entering frame: the key press that entered is not a pick.
    co_await engine::WaitForEndOfFrame();
    // Until this line runs the flag keeps its earlier value, so code that needs an active puzzle
    // has to read the flag and not assume it right after checkIfPuzzleIsAvailable returns.
    b_PuzzleIsActivated = true;
}

void conditionsToAccessThePuzzle_Jx::checkAccessAllowed() {
    bool accessible = Accessible();
    // The search through the descendants runs only while the handle is empty; a sprite or light
    // found once is reused.
    if (!puzzleSprite) puzzleSprite = checkForQv_PuzzleSpriteState();
    if (!ledPuzzleSolved) ledPuzzleSolved = checkForQv_PuzzleLight();
    Qv_PuzzleSpriteState_Jx* sprite = puzzleSprite.Get();
    // Index 1 shows an accessible puzzle and 0 a closed one. A sprite on an inactive object is
    // left as it is.
    if (sprite && sprite->gameObject().ActiveInHierarchy()) sprite->Qv_ChangeSprite(accessible ? 1 : 0);
}

bool conditionsToAccessThePuzzle_Jx::Bool_checkAccessAllowed() {
    checkAccessAllowed();
    return true;
}

void conditionsToAccessThePuzzle_Jx::changeSpriteAndLedWhenPuzzleSolved() {
    // Both parts are looked up afresh here, replacing the cached handles, and a part that is not
    // found leaves its handle empty and is skipped.
    puzzleSprite = checkForQv_PuzzleSpriteState();
    ledPuzzleSolved = checkForQv_PuzzleLight();
    Qv_PuzzleLight_Jx* light = ledPuzzleSolved.Get();
    if (light && light->gameObject().ActiveInHierarchy()) light->Qv_Btn_On();
    Qv_PuzzleSpriteState_Jx* sprite = puzzleSprite.Get();
    // Index 2 is the solved picture, which checkAccessAllowed never sets.
    if (sprite && sprite->gameObject().ActiveInHierarchy()) sprite->Qv_ChangeSprite(2);
}

Qv_PuzzleSpriteState_Jx* conditionsToAccessThePuzzle_Jx::checkForQv_PuzzleSpriteState() {
    engine::GameObject* o = Qv_VariousMethods_Jx::FirstDescendant(gameObject(), "Sprite_PuzzleState");
    return o ? o->GetComponent<Qv_PuzzleSpriteState_Jx>() : nullptr;
}

Qv_PuzzleLight_Jx* conditionsToAccessThePuzzle_Jx::checkForQv_PuzzleLight() {
    engine::GameObject* o = Qv_VariousMethods_Jx::FirstDescendant(gameObject(), "Lever_Light_Feedback");
    return o ? o->GetComponent<Qv_PuzzleLight_Jx>() : nullptr;
}
