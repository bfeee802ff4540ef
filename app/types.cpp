#include "app/types.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace vrex {
namespace {

std::string KindText(const engine::FieldInfo& f) {
    using K = engine::FieldKind;
    switch (f.kind) {
    case K::Bool:
        return "true or false";
    case K::Int:
        return "whole number";
    case K::Float:
    case K::Double:
        return "number";
    case K::String:
        return "text";
    case K::Enum:
        if (auto* names = engine::TypeRegistry::Get().EnumNames(f.type)) {
            std::vector<std::string> list;
            for (auto& [n, v] : *names)
                list.push_back(n);
            return fmt::format("one of {}", fmt::join(list, ", "));
        }
        return "a name";
    case K::Vector2:
        return "[x, y]";
    case K::Vector3:
        return "[x, y, z]";
    case K::Vector4:
        return "[x, y, z, w]";
    case K::Quaternion:
        return "rotation [x, y, z] in degrees";
    case K::Color:
        return "colour [r, g, b, a]";
    case K::ObjectRef:
        return "object \"@id\" (or a prefab name)";
    case K::ComponentRef:
        return "component on \"@id\"";
    case K::AssetRef:
        return "asset name";
    case K::List:
        return "list";
    case K::Record:
        return "record {field: value, ...}";
    case K::EventList:
        return "event list [{target, component, method, argument}]";
    case K::Other:
        break;
    }
    return "value";
}

// What a fresh component holds, read from one made on an inactive object (so none of its
// start-up steps run).
engine::Json Defaults(const engine::TypeInfo& type, engine::GameObject& holder) {
    if (!type.addComponent) return engine::Json::object();
    engine::Component* c = type.addComponent(holder);
    engine::Json out = engine::Json::object();
    if (!c) return out;
    // Each field reads through the type that declares it.
    for (const engine::TypeInfo* t = &type; t; t = t->Base()) {
        if (!t->cast) continue;
        void* self = t->cast(c);
        for (auto& f : t->fields)
            if (f.toJson && !out.contains(f.name)) out[f.name] = f.toJson(self, nullptr);
    }
    return out;
}

void Print(const engine::TypeInfo& type, engine::GameObject& holder) {
    const engine::TypeInfo* base = type.Base();
    fmt::print("{}{}{}\n", type.name, type.fullName != type.name ? fmt::format(" ({})", type.fullName) : "",
               base ? fmt::format(", a {}", base->name) : "");
    auto fields = type.AllFields();
    if (fields.empty()) fmt::print("  (no designer fields)\n");
    engine::Json defaults = Defaults(type, holder);
    for (const engine::FieldInfo* f : fields) {
        std::string value;
        if (defaults.contains(f->name)) {
            const engine::Json& d = defaults[f->name];
            if (!d.is_null() && !(d.is_array() && d.empty()) &&
                !(d.is_string() && d.get<std::string>().empty()))
                value = fmt::format(" = {}", d.dump());
        }
        fmt::print("  {:<24} {}{}\n", f->name, KindText(*f), value);
    }
}

} // namespace

int ListTypes(const std::string& name) {
    engine::Log::SetMinimumConsoleLevel(engine::LogLevel::Warning);
    std::vector<const engine::TypeInfo*> types;
    for (const engine::TypeInfo* t : engine::TypeRegistry::Get().All())
        if (t->kind == engine::TypeKind::Component &&
            (name.empty() || t->name == name || t->fullName == name))
            types.push_back(t);
    if (types.empty()) {
        fmt::print(stderr, "vrex: no component type '{}' (vrex types lists them all)\n", name);
        return 2;
    }
    std::sort(types.begin(), types.end(), [](auto* a, auto* b) { return a->name < b->name; });
    engine::Runtime rt(engine::RuntimeOptions{});
    engine::GameObject* holder = engine::GameObject::Create("types");
    holder->SetActive(false);
    if (name.empty())
        fmt::print(
            "Component types a scene or prefab can name in \"components\": [{{\"type\": T, \"fields\": "
            "{{...}}}}].\nEach field with what it takes and, where it has one, its default.\n\n");
    for (const engine::TypeInfo* t : types) {
        Print(*t, *holder);
        fmt::print("\n");
    }
    return 0;
}

} // namespace vrex
