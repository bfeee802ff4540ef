#pragma once
// A saveable on/off object, whose record other components extend through its lists.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "puzzles/framework/call_methods_jx.h"
#include "puzzles/framework/editor_methods_list_jx.h"

#include <string>
#include <vector>

class isObjectActivated_Jx : public engine::Behaviour {
public:
    bool firstTimeEnabledObject = false;
    MethodsListEntries methodsList;
    MethodsListEntries methodsListObjDeactivated;
    MethodsListEntries methodsListSaveExtend;
    MethodsListEntries methodsListSaveExtendLoadProcess;
    CallMethods_Jx callMethods;
    bool SaveVoiceOverProperties = true;

    std::string ReturnSaveData();
    void saveSystemInitSceneObject(std::string s_ObjectDatas);
    void ActivateObject();
    void DeactivateObject();
    bool B_Qv_ActivateObject();
    bool B_Qv_DeactivateObject();
    void ActivateRenderer();
    void DeactivateRenderer();
    bool SwitchObjectEnabledState();
    bool Bool_returnIfObjectIsActivated();
    void InitRenderer(engine::GameObject* obj, bool b_Enabled);
    std::string r_TrueFalse(bool s_Ref) const { return s_Ref ? "T" : "F"; }
    std::string r_TrueFalseVoiceAlreadyPlayed(bool s_Ref) const { return s_Ref ? "T" : "F"; }
    engine::Routine CallAllTheMethodsOneByOne(MethodsListEntries listOfMethods, int value, bool TorF);

    // The values of a record, split on "_" with empty ones kept.
    static std::vector<std::string> RecordFields(const std::string& record);
    // The record that load extension `index` receives: the on/off value, then the values of
    // that extension's own part, so that every extension finds its first value in field 1.
    std::string ExtensionRecord(const std::string& record, std::size_t index);
};
