/*
 * Records whether an object is on and restores that state on load. On means an enabled renderer
 * where the object carries one, and an active object otherwise. ReturnSaveData writes T or F and
 * then the extensions' parts, joined by underscores; saveSystemInitSceneObject reads that text,
 * starts the methods list that suits the state and hands each load extension its share. A routine
 * applies the state once its list has finished, so the object changes later than the load call.
 */
#include "puzzles/framework/is_object_activated_jx.h"

#include "engine/core/reflect.h"
#include "engine/render/renderer.h"

#include <algorithm>

using I = isObjectActivated_Jx;

VREX_REFLECT(isObjectActivated_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("firstTimeEnabledObject", &I::firstTimeEnabledObject);
    t.Field("methodsList", &I::methodsList);
    t.Field("methodsListObjDeactivated", &I::methodsListObjDeactivated);
    t.Field("methodsListSaveExtend", &I::methodsListSaveExtend);
    t.Field("methodsListSaveExtendLoadProcess", &I::methodsListSaveExtendLoadProcess);
    t.Field("SaveVoiceOverProperties", &I::SaveVoiceOverProperties);
    t.Method("ReturnSaveData", &I::ReturnSaveData);
    t.Method("saveSystemInitSceneObject", &I::saveSystemInitSceneObject);
    t.Method("ActivateObject", &I::ActivateObject);
    t.Method("DeactivateObject", &I::DeactivateObject);
    t.Method("B_Qv_ActivateObject", &I::B_Qv_ActivateObject);
    t.Method("B_Qv_DeactivateObject", &I::B_Qv_DeactivateObject);
    t.Method("ActivateRenderer", &I::ActivateRenderer);
    t.Method("DeactivateRenderer", &I::DeactivateRenderer);
    t.Method("SwitchObjectEnabledState", &I::SwitchObjectEnabledState);
    t.Method("Bool_returnIfObjectIsActivated", &I::Bool_returnIfObjectIsActivated);
    t.Method("r_TrueFalse", &I::r_TrueFalse);
}

// The loop runs one step past the last character so that the final piece is stored too. "T_5_"
// gives "T", "5" and "", and an empty text gives one empty field, so fields[0] exists for every
// input.
std::vector<std::string> I::RecordFields(const std::string& s) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == '_') {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

bool I::Bool_returnIfObjectIsActivated() {
    if (auto* r = GetComponent<engine::Renderer>()) return r->Enabled();
    return gameObject().ActiveInHierarchy();
}

// With two extensions returning "3_F" and "7", an enabled object gives "T_3_F_7". The order of
// methodsListSaveExtend fixes where each part lies in a stored record.
std::string I::ReturnSaveData() {
    auto* r = GetComponent<engine::Renderer>();
    std::string record = r_TrueFalse(r ? r->Enabled() : gameObject().ActiveSelf());
    // Each extension appends its own result: with one shared result the first extension's data
    // would be lost and the last one's written twice.
    for (std::size_t i = 0; i < methodsListSaveExtend.size(); ++i)
        record += "_" + callMethods.Call_A_Method_Only_String({methodsListSaveExtend[i]}, "");
    return record;
}

// Skips the parts of the extensions before index, each as wide as its underscores plus one. For
// "T_3_F_7" and index 1, the first part "3_F" moves start from 1 to 3 and the result is "T_7". The
// save extensions are called again for their widths, so each must return as many values at load as
// it did at save.
std::string I::ExtensionRecord(const std::string& record, std::size_t index) {
    std::vector<std::string> fields = RecordFields(record);
    std::size_t start = 1;
    for (std::size_t k = 0; k < index && k < methodsListSaveExtend.size(); ++k) {
        // The width of an extension's part, from the shape of its present result.
        std::string shape = callMethods.Call_A_Method_Only_String({methodsListSaveExtend[k]}, "");
        start += static_cast<std::size_t>(std::count(shape.begin(), shape.end(), '_')) + 1;
    }
    std::string out = fields.empty() ? std::string() : fields[0];
    for (std::size_t i = start; i < fields.size(); ++i)
        out += "_" + fields[i];
    return out;
}

void I::saveSystemInitSceneObject(std::string s) {
    // Mode 0 makes the routine switch renderers, mode 1 the object itself.
    int mode = GetComponent<engine::Renderer>() ? 0 : 1;
    std::vector<std::string> fields = RecordFields(s);
    if (!s.empty()) {
        if (fields[0] == "T")
            StartCoroutine(CallAllTheMethodsOneByOne(methodsList, mode, true));
        else if (fields[0] == "F")
            StartCoroutine(CallAllTheMethodsOneByOne(methodsListObjDeactivated, mode, false));
        else
            engine::Log::WarningF(
                "On/off object '{}': the record \"{}\" does not start with T or F; left as it is",
                gameObject().Name(), s);
    } else if (firstTimeEnabledObject) {
        StartCoroutine(CallAllTheMethodsOneByOne(methodsList, mode, true));
    } else {
        StartCoroutine(CallAllTheMethodsOneByOne(methodsListObjDeactivated, mode, false));
    }
    // Load extension i is paired with save extension i by position, so both lists need the same
    // order. The calls do not wait for the routine started above.
    for (std::size_t i = 0; i < methodsListSaveExtendLoadProcess.size(); ++i)
        callMethods.Call_A_Method_WithSpecificStringArgument({methodsListSaveExtendLoadProcess[i]},
                                                             s.empty() ? s : ExtensionRecord(s, i));
}

// An entry that returns false is called again each frame, and the later entries and the final
// switch wait until it returns true. The list is taken by value because the routine outlives the
// call that starts it.
engine::Routine I::CallAllTheMethodsOneByOne(MethodsListEntries listOfMethods, int value, bool TorF) {
    CallMethods_Jx calls;
    for (std::size_t i = 0; i < listOfMethods.size(); ++i)
        while (!calls.Call_One_Bool_Method(listOfMethods, static_cast<int>(i)))
            co_await engine::WaitForNextFrame();
    co_await engine::WaitForEndOfFrame();
    if (value == 1)
        gameObject().SetActive(TorF);
    else
        InitRenderer(&gameObject(), TorF);
    co_await engine::WaitForNextFrame();
}

void I::ActivateObject() {
    gameObject().SetActive(true);
}
void I::DeactivateObject() {
    gameObject().SetActive(false);
}
// Returns true so that it can stand in a methods list, where CallAllTheMethodsOneByOne repeats an
// entry until it gets true.
bool I::B_Qv_ActivateObject() {
    ActivateObject();
    return true;
}
bool I::B_Qv_DeactivateObject() {
    DeactivateObject();
    return true;
}
void I::ActivateRenderer() {
    InitRenderer(&gameObject(), true);
}
void I::DeactivateRenderer() {
    InitRenderer(&gameObject(), false);
}

bool I::SwitchObjectEnabledState() {
    if (Bool_returnIfObjectIsActivated())
        DeactivateObject();
    else
        ActivateObject();
    return true;
}

// Walks the whole subtree. The starting object has only its renderer switched and is left alone
// without one, while a descendant without a renderer is activated or deactivated as a whole.
void I::InitRenderer(engine::GameObject* obj, bool b_Enabled) {
    if (!obj) return;
    if (auto* r = obj->GetComponent<engine::Renderer>()) r->SetEnabled(b_Enabled);
    for (engine::Transform* child : obj->transform().Children()) {
        engine::GameObject& go = child->gameObject();
        if (auto* r = go.GetComponent<engine::Renderer>())
            r->SetEnabled(b_Enabled);
        else
            go.SetActive(b_Enabled);
        InitRenderer(&go, b_Enabled);
    }
}
