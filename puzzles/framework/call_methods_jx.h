#pragma once
// The invoker of method lists. Every entry is resolved through the reflection registry: the
// component type by name, the target's component of exactly that type, the method by name.
// An entry whose target, type, component or method is missing is logged by name and treated
// like an entry without a target: skipped by actions, counted true by the bool operations (so a
// step list never hangs on a wiring mistake), passed over by the string operations.

#include "engine/core/routine.h"
#include "puzzles/framework/editor_methods_list_jx.h"

#include <string>
#include <string_view>

namespace engine {
struct MethodInfo;
}

class CallMethods_Jx {
public:
    void Call_A_Method(const MethodsListEntries& list) const;
    void Call_A_Specific_Method(const MethodsListEntries& list, int index) const;
    bool Call_A_Method_Only_Boolean(const MethodsListEntries& list) const;
    bool Call_One_Bool_Method(const MethodsListEntries& list, int index) const;
    std::string Call_A_Method_Only_String(const MethodsListEntries& list,
                                          const std::string& defaultResult) const;
    std::string Call_A_Method_Only_String_SaveData(const MethodsListEntries& list,
                                                   const std::string& defaultResult) const;
    void Call_A_Method_ObjectLoadData(const MethodsListEntries& list, const std::string& s_Value) const;
    void Call_A_Method_F_ResetPuzzle(const MethodsListEntries& list, const std::string& s_Value) const;
    void Call_A_Method_WithSpecificStringArgument(const MethodsListEntries& list,
                                                  const std::string& s_Value) const;
    // 1 int, 2 scene object, 3 string, 4 float, 5 audio clip, 0 anything else (not called).
    static int CheckValueType(const engine::MethodInfo& method);

    // A step list: entry i is called once per frame until it returns true, then entry i + 1.
    // The list is copied, so the routine never reads a field of a destroyed owner; start it on
    // the component that holds this invoker.
    engine::Routine CallAllTheMethodsOneByOne(MethodsListEntries list) const;
};
