/*
 * Raises the activation flag on the assigned puzzle condition through a method registered by name,
 * so scene events can call it; with no condition assigned it does nothing.
 */
#include "puzzles/framework/qv_example_ar_jx.h"

#include "engine/core/reflect.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"

VREX_REFLECT(Qv_ExampleAR_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("puzzleCondition", &Qv_ExampleAR_Jx::puzzleCondition);
    t.Method("ActivateThePuzzleManually", &Qv_ExampleAR_Jx::ActivateThePuzzleManually);
}

void Qv_ExampleAR_Jx::ActivateThePuzzleManually() {
    if (conditionsToAccessThePuzzle_Jx* condition = puzzleCondition.Get())
        condition->b_PuzzleIsActivated = true;
}
