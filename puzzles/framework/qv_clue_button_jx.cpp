/*
 * Registers both empty methods with the reflection, so they can be found by name.
 */
#include "puzzles/framework/qv_clue_button_jx.h"

#include "engine/core/reflect.h"

VREX_REFLECT(Qv_ClueButton_Jx) {
    t.Base<engine::Behaviour>();
    t.Method("Qv_DisplayClueUI", &Qv_ClueButton_Jx::Qv_DisplayClueUI);
    t.Method("Qv_HideClueUI", &Qv_ClueButton_Jx::Qv_HideClueUI);
}
