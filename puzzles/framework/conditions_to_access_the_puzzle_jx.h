/*
 * Declares the gate of one puzzle, driven by two designer-built lists: one of boolean methods that
 * must allow the entry, and one that answers a refusal.
 */
#pragma once
// Whether a puzzle may be played when it is entered, its state sprite and its solved light.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "puzzles/framework/call_methods_jx.h"
#include "puzzles/framework/editor_methods_list_jx.h"

namespace engine {
class Camera;
}

class actionsWhenPuzzleIsSolved_Jx;
class Qv_Clue_Jx;
class Qv_PuzzleLight_Jx;
class Qv_PuzzleSpriteState_Jx;

class conditionsToAccessThePuzzle_Jx : public engine::Behaviour {
public:
    // Turned on at the end of the entering frame and turned off here when the conditions refuse an
    // entry.
    bool b_PuzzleIsActivated = false;
    engine::Handle<Qv_Clue_Jx> objClueBox;
    MethodsListEntries methodsList;
    MethodsListEntries methodsListFeedback;
    CallMethods_Jx callMethods;
    engine::Handle<actionsWhenPuzzleIsSolved_Jx> _actionsWhenPuzzleIsSolved;
    // May be left empty in the scene: the first access check then searches the descendants for it,
    // as it does for the light.
    engine::Handle<Qv_PuzzleSpriteState_Jx> puzzleSprite;
    engine::Handle<Qv_PuzzleLight_Jx> ledPuzzleSolved;
    bool b_PuzzleStateButtons = false;
    bool onlyFocusMode = false;
    bool b_feedbackActivated = false;
    bool b_ActivateDoubleTapIcon = true;
    bool b_CheckSpriteAndLed = false;
    engine::Handle<engine::Camera> puzzleCamera;

    void checkIfPuzzleIsAvailable();
    bool ReturnIfAllTheConditionsReturnTrue();
    void CallFeedbackMethods();
    void checkAccessAllowed();
    bool Bool_checkAccessAllowed();
    void changeSpriteAndLedWhenPuzzleSolved();
    Qv_PuzzleSpriteState_Jx* checkForQv_PuzzleSpriteState();
    Qv_PuzzleLight_Jx* checkForQv_PuzzleLight();
    engine::Routine WaitBeforeStartingPuzzle();

    void Start() override;

private:
    // Not const, because it runs the designer's methods through callMethods.
    bool Accessible();
    bool SolvedBefore() const;
};
