#pragma once
// One registry of every component, asset and record type: its designer fields (typed, read and
// written as JSON) and its by-name methods. Messages, delayed calls, designer event lists, fields
// read by name, scene loading, cloning and state dumps all go through it.
//
// Types register beside their definition with VREX_REFLECT (see reflect.h).

#include "engine/core/value.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;

class Object;
class GameObject;
class Component;
class Asset;
class Routine;

enum class FieldKind {
    Bool,
    Int,
    Float,
    Double,
    String,
    Enum,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    ObjectRef,
    ComponentRef,
    AssetRef,
    List,
    Record,
    EventList,
    Other
};

// Resolves references while data is read (scene files, prefabs, clones).
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // A reference to a scene object: "@id" (an id in the same file), "@/Root/Child" (a path in
    // the same file).
    virtual GameObject* ResolveObject(const std::string& ref, std::string& error) = 0;
    // A data asset by path (relative to the data folder, without ".json") or by name.
    virtual Object* ResolveAsset(const std::string& ref, std::string& error) = 0;
};

// Turns references into text while data is written.
class DumpContext {
public:
    virtual ~DumpContext() = default;
    virtual Json ObjectRef(const GameObject* o) = 0;
    virtual Json AssetRef(const Object* a) = 0;
};

// Originals to their copies while objects are cloned: references into the copied hierarchy
// (objects and components) are pointed at the copies; every other reference stays as it is.
// Filled first, then sealed, then read: a sorted list is cheaper here than a hash table.
class CloneMap {
public:
    void Reserve(std::size_t count) { copies.reserve(count); }
    void Clear() { copies.clear(); }
    void Add(const Object& original, Object& copy) { copies.emplace_back(&original, &copy); }
    void Seal() { std::sort(copies.begin(), copies.end()); }
    // The copy of `original`, or null when it lies outside what is copied.
    Object* Find(const Object* original) const {
        if (!original) return nullptr;
        auto it = std::lower_bound(copies.begin(), copies.end(), original,
                                   [](const auto& entry, const Object* key) { return entry.first < key; });
        return it != copies.end() && it->first == original ? it->second : nullptr;
    }

private:
    std::vector<std::pair<const Object*, Object*>> copies;
};

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Other;
    std::type_index type = typeid(void);
    // `self` points at the declaring type (see TypeInfo::cast).
    std::function<Json(const void* self, DumpContext* ctx)> toJson;
    std::function<bool(void* self, const Json& value, LoadContext* ctx, std::string& error)> fromJson;
    // Copies the field of `from` into `self`, both of the declaring type.
    std::function<void(void* self, const void* from, const CloneMap& map)> copy;
};

struct MethodInfo {
    std::string name;
    ValueKind returnKind = ValueKind::None;
    ValueKind paramKind = ValueKind::None;
    std::type_index paramType = typeid(void);
    int paramCount = 0;
    // Returns the method's result (or nothing); `ok` is false when the argument did not fit.
    std::function<Value(Object* self, const Value& arg, bool& ok)> invoke;
};

struct RoutineInfo {
    std::string name;
    int paramCount = 0;
    std::function<std::optional<Routine>(Object* self, const Value& arg)> make;
};

enum class TypeKind { Component, Asset, Record, Other };

struct TypeInfo {
    std::string name;     // the short name, as a type name reads in logs and data
    std::string fullName; // with namespaces
    std::type_index type = typeid(void);
    TypeKind kind = TypeKind::Other;
    std::optional<std::type_index> baseType;
    int executionOrder = 0;
    bool hasExecutionOrder = false;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<RoutineInfo> routines;
    mutable const TypeInfo* base = nullptr; // kept once found: a registered type stays
    std::function<Component*(GameObject&)> addComponent;
    std::function<std::unique_ptr<Asset>()> createAsset;
    void* (*cast)(Object*) = nullptr;
    // The registered base, looked up once: walking the bases is a hot path (copies,
    // execution order).
    const TypeInfo* Base() const;
    // Own fields and methods first, then the bases'.
    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    const RoutineInfo* FindRoutine(std::string_view routine) const;
    std::vector<const FieldInfo*> AllFields() const; // bases first, in declaration order
    int ExecutionOrder() const;                      // inherited from the nearest base that sets one
    bool IsA(const TypeInfo* other) const;
};

class TypeRegistry {
public:
    static TypeRegistry& Get();

    TypeInfo& Add(TypeInfo info);
    const TypeInfo* Find(std::string_view name) const; // full or short name
    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* Of(const Object& o) const;
    // Every registered type, in the order they registered.
    std::vector<const TypeInfo*> All() const;
    template <typename T> const TypeInfo* Of() const { return Find(std::type_index(typeid(T))); }

    // Enumerations read and written by name.
    void AddEnum(std::type_index type, std::vector<std::pair<std::string, long long>> names);
    std::optional<long long> EnumValue(std::type_index type, std::string_view name) const;
    std::optional<std::string> EnumName(std::type_index type, long long value) const;
    const std::vector<std::pair<std::string, long long>>* EnumNames(std::type_index type) const;

private:
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, std::vector<std::pair<std::string, long long>>> enums;
};

// A component's type name as text ("Vrex_GameManager"); the C++ name when unregistered.
std::string TypeNameOf(const Object& o);

// Calls a by-name method on one object (component or game object). Returns false when the
// object has no such method; logs when the argument does not fit.
bool CallMethod(Object& target, std::string_view method, const Value& arg, Value* result = nullptr);
// The same, with the method already found; logs when the argument does not fit.
void InvokeMethod(Object& target, const TypeInfo& type, const MethodInfo& method, const Value& arg,
                  Value* result);

// Fields by name, read and written as JSON.
std::optional<Json> GetFieldJson(const Object& target, std::string_view field);
bool SetFieldJson(Object& target, std::string_view field, const Json& value, LoadContext* ctx = nullptr);

} // namespace engine
