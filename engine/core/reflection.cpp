/*
 * Keeps the run-time table of types and answers by-name questions against it: what type an object
 * has, and which field, method or routine a name means. Add stores a TypeInfo for good, and the
 * lookups hand out pointers into that storage. A search for a member starts at one type and climbs
 * through Base() to the first match. CallMethod finds a method this way and passes it to
 * InvokeMethod, which logs what the method throws. GetFieldJson and SetFieldJson climb the same
 * chain, because a field's functions need the object cast to the type that declares the field.
 */
#include "engine/core/reflection.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <cxxabi.h>

namespace engine {

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
    if (auto it = byType.find(info.type); it != byType.end()) {
        Log::Error("Type '" + info.fullName + "' is registered twice; the first registration stays");
        return *it->second;
    }
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo* raw = owned.get();
    // Each TypeInfo sits on the heap, so raw and the pointers in both maps stay valid when this
    // vector grows.
    types.push_back(std::move(owned));
    byType[raw->type] = raw;
    // emplace keeps an entry that exists. If a::Door and b::Door register in that order, "Door"
    // finds a::Door, and b::Door answers to its full name.
    byName.emplace(raw->fullName, raw);
    if (raw->name != raw->fullName) byName.emplace(raw->name, raw);
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

// typeid sees the object's exact class, so an unregistered class gives null even when its base is
// registered.
const TypeInfo* TypeRegistry::Of(const Object& o) const {
    return Find(std::type_index(typeid(o)));
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    out.reserve(types.size());
    for (auto& t : types)
        out.push_back(t.get());
    return out;
}

void TypeRegistry::AddEnum(std::type_index type, std::vector<std::pair<std::string, long long>> names) {
    enums[type] = std::move(names);
}

std::optional<long long> TypeRegistry::EnumValue(std::type_index type, std::string_view name) const {
    auto it = enums.find(type);
    if (it == enums.end()) return std::nullopt;
    for (auto& [n, v] : it->second)
        if (n == name) return v;
    return std::nullopt;
}

std::optional<std::string> TypeRegistry::EnumName(std::type_index type, long long value) const {
    auto it = enums.find(type);
    if (it == enums.end()) return std::nullopt;
    // The first match wins: with {"Off", 0} and {"None", 0} the value 0 reads back as "Off", while
    // EnumValue accepts both names.
    for (auto& [n, v] : it->second)
        if (v == value) return n;
    return std::nullopt;
}

const std::vector<std::pair<std::string, long long>>* TypeRegistry::EnumNames(std::type_index type) const {
    auto it = enums.find(type);
    return it == enums.end() ? nullptr : &it->second;
}

const TypeInfo* TypeInfo::Base() const {
    // A type's base is named while the type registers, and may register after it.
    if (!base && baseType) base = TypeRegistry::Get().Find(*baseType);
    // Null means a root type or a base that has not registered yet. In the second case the next
    // call looks again, and until then a walk up the bases stops here.
    return base;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (auto& m : t->methods)
            if (m.name == method) return &m;
    return nullptr;
}

const RoutineInfo* TypeInfo::FindRoutine(std::string_view routine) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (auto& r : t->routines)
            if (r.name == routine) return &r;
    return nullptr;
}

// A field redeclared in a derived type appears twice here, the base's first, while FindField gives
// only the derived one.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->Base())
        chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& f : (*it)->fields)
            out.push_back(&f);
    return out;
}

// The flag, not the number, decides: a type that sets 0 under a base with -100 gets 0, and one
// that sets nothing gets -100.
int TypeInfo::ExecutionOrder() const {
    for (const TypeInfo* t = this; t; t = t->Base())
        if (t->hasExecutionOrder) return t->executionOrder;
    return 0;
}

// Compares addresses, which works because Add keeps one TypeInfo per type. A type counts as
// itself, and a null other gives false.
bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        if (t == other) return true;
    return false;
}

std::string TypeNameOf(const Object& o) {
    if (const TypeInfo* t = TypeRegistry::Get().Of(o)) return t->name;
    int status = 0;
    const char* mangled = typeid(o).name();
    // The demangler allocates its result with malloc, so it is released with free below. On
    // failure it returns null and the mangled name is used.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

namespace {
const char* KindName(ValueKind k) {
    switch (k) {
    case ValueKind::None:
        return "no argument";
    case ValueKind::Bool:
        return "bool";
    case ValueKind::Int:
        return "int";
    case ValueKind::Float:
        return "float";
    case ValueKind::String:
        return "string";
    case ValueKind::Object:
        return "object";
    case ValueKind::StringList:
        return "string list";
    case ValueKind::Other:
        return "other";
    }
    return "?";
}
} // namespace

// True means the method was found, not that it succeeded: a wrong argument or an exception is
// logged in InvokeMethod and still gives true.
bool CallMethod(Object& target, std::string_view method, const Value& arg, Value* result) {
    const auto* c = dynamic_cast<const Component*>(&target);
    const TypeInfo* type = c ? c->Type() : TypeRegistry::Get().Of(target);
    const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
    if (!m) return false;
    InvokeMethod(target, *type, *m, arg, result);
    return true;
}

void InvokeMethod(Object& target, const TypeInfo& type, const MethodInfo& m, const Value& arg,
                  Value* result) {
    bool ok = true;
    Value r;
    // Messages, event lists and delayed calls all land here; one receiver's failure is logged
    // and the sender and the other receivers go on.
    try {
        r = m.invoke(&target, arg, ok);
    } catch (...) {
        // Rethrowing inside the handler sorts the exception by type: a std::exception gives its
        // message, anything else keeps this text.
        std::string what = "unknown exception";
        try {
            throw;
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        // Not a dynamic_cast: the method may have destroyed its own component before it threw.
        if (type.kind == TypeKind::Component)
            LogCallbackException(static_cast<const Object*>(&target), m.name.c_str(), what.c_str());
        else
            Log::ErrorF("Exception in {}.{} on '{}': {}", type.name, m.name, target.Name(), what);
        return;
    }
    if (!ok) {
        Log::ErrorF("Failed to call function {} of class {}: it takes {}, the call gave {}", m.name,
                    type.name, KindName(m.paramKind), KindName(arg.Kind()));
        return;
    }
    // Written only after a successful call, so the caller's variable keeps its old value on an
    // exception or a wrong argument.
    if (result) *result = std::move(r);
}

std::optional<Json> GetFieldJson(const Object& target, std::string_view field) {
    const TypeInfo* type = TypeRegistry::Get().Of(target);
    const FieldInfo* f = type ? type->FindField(field) : nullptr;
    if (!f) return std::nullopt;
    // Fields are declared on a base or on the type itself; the cast lands on the right one.
    for (const TypeInfo* t = type; t; t = t->Base())
        for (auto& own : t->fields)
            if (&own == f) return f->toJson(t->cast(const_cast<Object*>(&target)), nullptr);
    return std::nullopt;
}

bool SetFieldJson(Object& target, std::string_view field, const Json& value, LoadContext* ctx) {
    const TypeInfo* type = TypeRegistry::Get().Of(target);
    if (!type) return false;
    for (const TypeInfo* t = type; t; t = t->Base())
        for (auto& f : t->fields)
            if (f.name == field) {
                std::string error;
                // A rejected value ends the search at the nearest field of that name. That false
                // is logged, while a missing type or field returns false silently.
                if (f.fromJson(t->cast(&target), value, ctx, error)) return true;
                Log::ErrorF("Field '{}' of {} on '{}': {}", field, type->name, target.Name(), error);
                return false;
            }
    return false;
}

} // namespace engine
