/*
 * Adds two door flags to the record of an on/off object. Qv_sExtendSave returns only its own two
 * words, while Qv_UpdateThisObject expects them after the object's flag, so the fields are read
 * one place further on than they were written.
 */
#include "puzzles/framework/qv_tuto_extend_save.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "puzzles/framework/is_object_activated_jx.h"

using S = Qv_TutoExtendSave;

VREX_REFLECT(Qv_TutoExtendSave) {
    t.Base<engine::Behaviour>();
    t.Field("b_IsDoorUnlocked", &S::b_IsDoorUnlocked);
    t.Field("b_IsDoorOpened", &S::b_IsDoorOpened);
    t.Method("Qv_sExtendSave", &S::Qv_sExtendSave);
    t.Method("Qv_UpdateThisObject", &S::Qv_UpdateThisObject);
}

namespace {
const char* Text(bool b) {
    return b ? "True" : "False";
}
} // namespace

std::string S::Qv_sExtendSave() {
    return std::string(Text(b_IsDoorUnlocked)) + "_" + Text(b_IsDoorOpened);
}

void S::Qv_UpdateThisObject(std::string s_ObjectDatas) {
    // An empty record means nothing was saved, so both flags stay as they are and no warning is
    // logged.
    if (s_ObjectDatas.empty()) return;
    const std::vector<std::string> fields = isObjectActivated_Jx::RecordFields(s_ObjectDatas);
    // Field 0 is the object's own flag; a flag the record cut off keeps its state.
    if (fields.size() < 3)
        engine::Log::WarningF("Door record '{}' is too short; the flags it lacks are kept", s_ObjectDatas);
    // With "T_True_False" the door is unlocked but not open. The match is exact: any other word,
    // "true" included, counts as false.
    if (fields.size() > 1) b_IsDoorUnlocked = fields[1] == "True";
    if (fields.size() > 2) b_IsDoorOpened = fields[2] == "True";
}
