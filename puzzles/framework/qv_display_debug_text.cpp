/*
 * Writes a stored or a passed text to the log for whichever list calls it. The two conditions take
 * no input, log a fixed word and return true, so they leave a trace without blocking a caller.
 */
#include "puzzles/framework/qv_display_debug_text.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"

using D = Qv_DisplayDebugText;

VREX_REFLECT(Qv_DisplayDebugText) {
    t.Base<engine::Behaviour>();
    t.Field("sDebugText", &D::sDebugText);
    t.Method("Qv_Display_Txt", &D::Qv_Display_Txt);
    t.Method("Qv_Display_Txt_02", &D::Qv_Display_Txt_02);
    t.Method("Bool_Display_Txt_01", &D::Bool_Display_Txt_01);
    t.Method("Bool_Display_Txt_02", &D::Bool_Display_Txt_02);
}

void D::Qv_Display_Txt() {
    engine::Log::Info(sDebugText);
}

void D::Qv_Display_Txt_02(std::string txt) {
    engine::Log::Info(txt);
}

bool D::Bool_Display_Txt_01() {
    engine::Log::Info("Activated");
    return true;
}

bool D::Bool_Display_Txt_02() {
    engine::Log::Info("Deactivated");
    return true;
}
