/*
 * Passes an object's save record to and from the component methods chosen in methodsList. A record
 * that arrives while the object is inactive waits in pendingRecord until the first Update, and a
 * save made before then returns that same record.
 */
#include "puzzles/framework/save_data_jx.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"

VREX_REFLECT(SaveData_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("methodsList", &SaveData_Jx::methodsList);
    t.Field("SeeInspector", &SaveData_Jx::SeeInspector);
    t.Field("moreOptions", &SaveData_Jx::moreOptions);
    t.Field("b_isObjectActivated", &SaveData_Jx::b_isObjectActivated);
    t.Field("isObjectActivatedIndex", &SaveData_Jx::isObjectActivatedIndex);
    t.Method("R_SaveData", &SaveData_Jx::R_SaveData);
    t.Method("LoadData", &SaveData_Jx::LoadData);
    t.Method("ResetPuzzle", &SaveData_Jx::ResetPuzzle);
}

std::string SaveData_Jx::R_SaveData() {
    // Decided by the flag and not by the text, so a waiting record that is empty is returned as
    // well.
    if (hasPendingRecord) return pendingRecord;
    return callMethods.Call_A_Method_Only_String_SaveData(methodsList, "");
}

void SaveData_Jx::LoadData(std::string s_ObjectDatas) {
    if (!gameObject().ActiveInHierarchy()) {
        pendingRecord = std::move(s_ObjectDatas);
        hasPendingRecord = true;
        return;
    }
    // A direct load replaces a record that is still waiting; otherwise the next Update would apply
    // the older one over it.
    hasPendingRecord = false;
    callMethods.Call_A_Method_ObjectLoadData(methodsList, s_ObjectDatas);
}

void SaveData_Jx::Update() {
    if (!hasPendingRecord) return;
    // Every start step of the object has run by its first update, so the type can take it.
    hasPendingRecord = false;
    callMethods.Call_A_Method_ObjectLoadData(methodsList, pendingRecord);
    pendingRecord.clear();
}

void SaveData_Jx::ResetPuzzle(std::string s_ObjectDatas) {
    callMethods.Call_A_Method_F_ResetPuzzle(methodsList, s_ObjectDatas);
}
