/*
 * Turns list entries, which hold a target object, a component type name, a method name and stored
 * arguments, into calls made through reflection. Each public operation that calls methods goes
 * through Resolve first, then checks the method's parameter or return kind as that operation
 * needs, and ends in Call. The operations differ in where the argument comes from and in what an
 * unusable entry means for the result. Nothing found is cached, so a list run twice looks up type,
 * component and method twice.
 */
#include "puzzles/framework/call_methods_jx.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

#include <optional>

using engine::Log;
using Entry = EditorMethodsList_Jx::MethodsList;

namespace {

// The outcome of one lookup. Resolve hands it out with all three pointers set or not at all, so
// its users don't test them. The pointers are not owned and are meant for the call that follows at
// once.
struct Resolved {
    engine::Component* component = nullptr;
    const engine::TypeInfo* type = nullptr;
    const engine::MethodInfo* method = nullptr;
};

// The method name is a parameter of its own, not read from the entry, so that operations with a
// fixed method name can share the lookup. An empty target returns without a log line; the later
// failures each log an error.
std::optional<Resolved> Resolve(const Entry& e, std::string_view methodName) {
    engine::GameObject* target = e.obj.Get();
    if (!target) return std::nullopt;
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(e.scriptRef);
    // A name that is registered but belongs to another kind of type is refused just like an
    // unknown name.
    if (!type || type->kind != engine::TypeKind::Component) {
        Log::ErrorF("Method list entry on '{}': no component type named '{}' ({})", target->Name(),
                    e.scriptRef, methodName);
        return std::nullopt;
    }
    Resolved r;
    r.type = type;
    for (auto& c : target->Components())
        if (engine::TypeRegistry::Get().Of(*c) == type) {
            r.component = c.get();
            break;
        }
    if (!r.component) {
        Log::ErrorF("Method list entry on '{}': the object has no {} component ({})", target->Name(),
                    type->name, methodName);
        return std::nullopt;
    }
    r.method = type->FindMethod(methodName);
    if (!r.method) {
        Log::ErrorF("Method list entry on '{}': {} has no method '{}'", target->Name(), type->name,
                    methodName);
        return std::nullopt;
    }
    return r;
}

engine::Value Call(const Resolved& r, const engine::Value& arg) {
    engine::Value result;
    engine::InvokeMethod(*r.component, *r.type, *r.method, arg, &result);
    return result;
}

// The stored argument for the method's parameter kind; nothing when the kind is 0.
std::optional<engine::Value> StoredArgument(const Entry& e, const engine::MethodInfo& m) {
    // An empty Value and nullopt mean different things to the caller: the first says call without
    // an argument, the second says do not call.
    if (m.paramCount == 0) return engine::Value();
    switch (CallMethods_Jx::CheckValueType(m)) {
    case 1:
        return engine::Value(e.intValue);
    case 2:
        // An empty handle is not filtered out here: the method is then called with a null object.
        return engine::Value(static_cast<engine::Object*>(e.objValue.Get()));
    case 3:
        return engine::Value(e.stringValue);
    case 4:
        return engine::Value(e.floatValue);
    case 5:
        return engine::Value(static_cast<engine::Object*>(e.audioValue.Get()));
    default:
        return std::nullopt;
    }
}

void CallWithStoredArgument(const Entry& e) {
    auto r = Resolve(e, e.methodInfoName);
    if (!r) return;
    auto arg = StoredArgument(e, *r->method);
    if (!arg) {
        // Lists can pass only the five argument kinds; such a method is never called.
        Log::WarningF("Method list entry on '{}': {}.{} takes an argument a list cannot give; not called",
                      e.obj->Name(), r->type->name, e.methodInfoName);
        return;
    }
    Call(*r, *arg);
}

// Both conditions matter: a bool method that needs an argument is not a query, because the bool
// operations have none to give.
bool IsBoolQuery(const engine::MethodInfo& m) {
    return m.returnKind == engine::ValueKind::Bool && m.paramCount == 0;
}

bool IsStringQuery(const engine::MethodInfo& m) {
    return m.returnKind == engine::ValueKind::String && m.paramCount == 0;
}

// An index equal to the size is outside: with two entries 0 and 1 pass, while 2 and -1 do not.
bool InRange(const MethodsListEntries& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// Passes the caller's string in place of the entry's stored one. The signature is checked before
// the call, so a method taking an int, or nothing, is only logged.
void CallWithString(const Entry& e, std::string_view methodName, const std::string& s) {
    auto r = Resolve(e, methodName);
    if (!r) return;
    if (r->method->paramCount != 1 || r->method->paramKind != engine::ValueKind::String) {
        Log::WarningF("Method list entry on '{}': {}.{} does not take one string; not called", e.obj->Name(),
                      r->type->name, methodName);
        return;
    }
    Call(*r, engine::Value(s));
}

// The last usable answer wins: methods giving "first" and then "second" yield "second". With no
// usable answer the default comes back. A null fixedName means each entry's own method name is
// used.
std::string CollectStrings(const MethodsListEntries& list, const std::string& defaultResult,
                           const std::string* fixedName) {
    std::string last = defaultResult;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Entry& e = list[i];
        // An entry without a type name is passed over here, before Resolve would log an error for
        // it.
        if (!e.obj || e.scriptRef.empty()) continue;
        auto r = Resolve(e, fixedName ? *fixedName : e.methodInfoName);
        if (!r || !IsStringQuery(*r->method)) continue;
        bool ok = true;
        std::string s = Call(*r, {}).ToString(ok);
        // A result that does not convert to a string leaves the earlier one in place.
        if (ok) last = std::move(s);
    }
    return last;
}

} // namespace

int CallMethods_Jx::CheckValueType(const engine::MethodInfo& m) {
    switch (m.paramKind) {
    case engine::ValueKind::Int:
        return 1;
    case engine::ValueKind::String:
        return 3;
    case engine::ValueKind::Float:
        return 4;
    case engine::ValueKind::Object:
        // Object parameters are told apart by their exact pointer type, so a pointer to another
        // class gives 0 even though its kind is Object.
        if (m.paramType == typeid(engine::GameObject*)) return 2;
        if (m.paramType == typeid(engine::AudioClip*)) return 5;
        return 0;
    default:
        return 0;
    }
}

void CallMethods_Jx::Call_A_Method(const MethodsListEntries& list) const {
    // Indexes, not iterators: a called method may do anything, and the list is checked each step.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].obj) CallWithStoredArgument(list[i]);
}

void CallMethods_Jx::Call_A_Specific_Method(const MethodsListEntries& list, int index) const {
    if (!InRange(list, index) || !list[index].obj) return;
    CallWithStoredArgument(list[index]);
}

// An empty list is true. The first false ends the loop, so the methods of later entries are not
// called.
bool CallMethods_Jx::Call_A_Method_Only_Boolean(const MethodsListEntries& list) const {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Entry& e = list[i];
        if (!e.obj) continue;
        auto r = Resolve(e, e.methodInfoName);
        if (!r || !IsBoolQuery(*r->method)) continue;
        bool ok = true;
        // Only a real false counts; a result that cannot be read as a bool is passed over.
        if (!Call(*r, {}).ToBool(ok) && ok) return false;
    }
    return true;
}

// True here means "nothing to wait for", which is why a bad index, an empty target and a method
// that is no bool query all return it. Unlike the whole-list check, this one logs a warning for
// the last case.
bool CallMethods_Jx::Call_One_Bool_Method(const MethodsListEntries& list, int index) const {
    if (!InRange(list, index)) return true;
    const Entry& e = list[index];
    if (!e.obj) return true;
    auto r = Resolve(e, e.methodInfoName);
    if (!r) return true;
    if (!IsBoolQuery(*r->method)) {
        Log::Warning(e.methodInfoName + " is not a boolean Method");
        return true;
    }
    bool ok = true;
    bool result = Call(*r, {}).ToBool(ok);
    return ok ? result : true;
}

std::string CallMethods_Jx::Call_A_Method_Only_String(const MethodsListEntries& list,
                                                      const std::string& defaultResult) const {
    return CollectStrings(list, defaultResult, nullptr);
}

// The entries' own method names are not looked at, so they may be left empty.
std::string CallMethods_Jx::Call_A_Method_Only_String_SaveData(const MethodsListEntries& list,
                                                               const std::string& defaultResult) const {
    static const std::string name = "ReturnSaveData";
    return CollectStrings(list, defaultResult, &name);
}

void CallMethods_Jx::Call_A_Method_ObjectLoadData(const MethodsListEntries& list,
                                                  const std::string& s_Value) const {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].obj) CallWithString(list[i], "saveSystemInitSceneObject", s_Value);
}

// The string exists in the signature only; the reset method is called without an argument.
void CallMethods_Jx::Call_A_Method_F_ResetPuzzle(const MethodsListEntries& list, const std::string&) const {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].obj) continue;
        if (auto r = Resolve(list[i], "F_ResetPuzzle")) Call(*r, {});
    }
}

void CallMethods_Jx::Call_A_Method_WithSpecificStringArgument(const MethodsListEntries& list,
                                                              const std::string& s_Value) const {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].obj) CallWithString(list[i], list[i].methodInfoName, s_Value);
}

// A false entry is tried again after the wait, while a true one hands over to the next within the
// same frame. A method that is false three times is therefore called four times, with three waits
// between. There is no limit on the waiting, so a method that stays false holds back every entry
// after it.
engine::Routine CallMethods_Jx::CallAllTheMethodsOneByOne(MethodsListEntries list) const {
    for (std::size_t i = 0; i < list.size(); ++i)
        while (!Call_One_Bool_Method(list, static_cast<int>(i)))
            co_await engine::WaitForNextFrame();
}
