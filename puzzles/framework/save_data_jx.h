#pragma once
// The save hook of one saved object: its list names the object's component whose
// "ReturnSaveData" and "saveSystemInitSceneObject" produce and restore its record.

#include "engine/core/behaviour.h"
#include "puzzles/framework/call_methods_jx.h"
#include "puzzles/framework/editor_methods_list_jx.h"

#include <string>

class SaveData_Jx : public engine::Behaviour {
public:
    MethodsListEntries methodsList;
    CallMethods_Jx callMethods;
    bool SeeInspector = false;
    bool moreOptions = false;
    bool b_isObjectActivated = false;
    int isObjectActivatedIndex = 0;

    std::string R_SaveData();
    void LoadData(std::string s_ObjectDatas);
    void ResetPuzzle(std::string s_ObjectDatas);

    void Update() override;

private:
    // A record that arrived while the object was inactive: it is given to the object when it
    // first becomes active, and saved back unchanged until then, so that a later save never
    // writes a puzzle's constructed state over its stored one.
    std::string pendingRecord;
    bool hasPendingRecord = false;
};
