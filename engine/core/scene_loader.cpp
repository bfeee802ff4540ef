#include "engine/core/scene_loader.h"

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

#include <charconv>
#include <unordered_map>

namespace engine {
namespace {

struct PendingFields {
    Handle<Component> component;
    const TypeInfo* type;
    const Json* fields;
    std::string objectPath;
};

class BuildContext : public LoadContext {
public:
    BuildContext(Runtime& r, std::string o) : rt(r), origin(std::move(o)) {}

    GameObject* ResolveObject(const std::string& ref, std::string& error) override {
        std::string_view key(ref);
        if (!key.empty() && key[0] == '@') key.remove_prefix(1);
        if (auto it = ids.find(std::string(key)); it != ids.end()) return it->second;
        if (!key.empty() && key[0] == '#') {
            std::uint64_t id = 0;
            auto [p, ec] = std::from_chars(key.data() + 1, key.data() + key.size(), id);
            if (ec == std::errc() && p == key.data() + key.size())
                if (GameObject* live = rt.FindByInstanceId(id)) return live;
            error = "the object " + ref + " no longer exists";
            return nullptr;
        }
        std::string path(key);
        if (!path.empty() && path[0] == '/') path.erase(0, 1);
        if (auto it = paths.find(path); it != paths.end()) return it->second;
        error = "no object with id or path '" + std::string(key) + "' in this file";
        return nullptr;
    }

    Object* ResolveAsset(const std::string& ref, std::string& error) override {
        if (Object* a = rt.Assets().Load(ref, false)) return a;
        error = "no asset named '" + ref + "'";
        return nullptr;
    }

    Runtime& rt;
    std::string origin;
    std::unordered_map<std::string, GameObject*> ids;
    std::unordered_map<std::string, GameObject*> paths;
    std::vector<PendingFields> pending;
    std::vector<Json> keep; // prefab entries whose field tables are still pending
};

void LoadError(const BuildContext& ctx, const std::string& object, const std::string& what) {
    Log::ErrorF("Load error in '{}', object '{}': {}", ctx.origin, object, what);
}

void ApplyTransform(BuildContext& ctx, GameObject& go, const Json& e, const std::string& path) {
    Transform& t = go.transform();
    std::string error;
    if (auto it = e.find("position"); it != e.end()) {
        Vector3 p;
        if (Codec<Vector3>::FromJson(p, *it, nullptr, error))
            t.SetLocalPosition(p);
        else
            LoadError(ctx, path, "position: " + error);
    }
    if (auto it = e.find("rotation"); it != e.end()) {
        Quaternion q;
        if (Codec<Quaternion>::FromJson(q, *it, nullptr, error))
            t.SetLocalRotation(q);
        else
            LoadError(ctx, path, "rotation: " + error);
    }
    if (auto it = e.find("scale"); it != e.end()) {
        Vector3 s;
        if (Codec<Vector3>::FromJson(s, *it, nullptr, error))
            t.SetLocalScale(s);
        else
            LoadError(ctx, path, "scale: " + error);
    }
}

void ApplyHeader(BuildContext& ctx, GameObject& go, const Json& e, const std::string& path) {
    if (auto it = e.find("tag"); it != e.end()) {
        if (it->is_string())
            go.SetTag(it->get<std::string>());
        else
            LoadError(ctx, path, "tag must be a text");
    }
    if (auto it = e.find("layer"); it != e.end()) {
        int layer = -1;
        if (it->is_number_integer())
            layer = it->get<int>();
        else if (it->is_string())
            layer = ctx.rt.Settings().LayerIndex(it->get<std::string>());
        if (layer < 0 || layer > 31)
            LoadError(ctx, path, "unknown layer " + it->dump());
        else
            go.SetLayer(layer);
    }
    ApplyTransform(ctx, go, e, path);
}

void AddComponents(BuildContext& ctx, GameObject& go, const Json& list, const std::string& path,
                   bool fromPrefab) {
    if (!list.is_array()) {
        LoadError(ctx, path, "components must be a list");
        return;
    }
    for (const Json& c : list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            LoadError(ctx, path, "a component entry needs a type");
            continue;
        }
        std::string typeName = c["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        if (!type || type->kind != TypeKind::Component) {
            LoadError(ctx, path, "unknown component type '" + typeName + "'");
            continue;
        }
        Component* comp = nullptr;
        if (type->type == std::type_index(typeid(Transform)))
            comp = &go.transform();
        else {
            // A prefab's own component of this type takes the overrides.
            if (fromPrefab)
                for (auto& existing : go.Components())
                    if (TypeRegistry::Get().Of(*existing) == type) {
                        comp = existing.get();
                        break;
                    }
            if (!comp) comp = go.AddComponent(*type);
        }
        if (!comp) continue;
        if (auto it = c.find("enabled"); it != c.end() && it->is_boolean())
            if (auto* b = dynamic_cast<Behaviour*>(comp)) b->SetEnabled(it->get<bool>());
        if (auto it = c.find("fields"); it != c.end()) {
            if (!it->is_object())
                LoadError(ctx, path, typeName + ": fields must be an object");
            else
                ctx.pending.push_back({Handle<Component>(comp), type, &*it, path});
        }
    }
}

GameObject* BuildEntry(BuildContext& ctx, const Json& e, Scene& scene, Transform* parent,
                       const std::string& parentPath);
void ApplyPending(BuildContext& ctx);

void BuildChildren(BuildContext& ctx, GameObject& go, const Json& e, Scene& scene, const std::string& path) {
    auto it = e.find("children");
    if (it == e.end()) return;
    if (!it->is_array()) {
        LoadError(ctx, path, "children must be a list");
        return;
    }
    for (const Json& child : *it)
        BuildEntry(ctx, child, scene, &go.transform(), path);
}

GameObject* BuildEntry(BuildContext& ctx, const Json& e, Scene& scene, Transform* parent,
                       const std::string& parentPath) {
    if (!e.is_object()) {
        LoadError(ctx, parentPath.empty() ? "(root)" : parentPath, "an object entry must be a JSON object");
        return nullptr;
    }
    std::string name =
        e.contains("name") && e["name"].is_string() ? e["name"].get<std::string>() : "GameObject";
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    GameObject* go = nullptr;

    if (auto it = e.find("prefab"); it != e.end()) {
        const Json* prefab = nullptr;
        if (it->is_string()) prefab = ctx.rt.Assets().PrefabJson(it->get<std::string>());
        if (!prefab)
            LoadError(ctx, path, "unknown prefab " + it->dump());
        else {
            // The prefab's own references resolve inside the prefab.
            BuildContext inner(ctx.rt, ctx.origin + " (prefab " + it->get<std::string>() + ")");
            go = BuildEntry(inner, *prefab, scene, parent, parentPath);
            // The prefab's own values first; the instance's overrides come after.
            ApplyPending(inner);
        }
    }
    const bool fromPrefab = go != nullptr;
    if (!go) {
        go = ctx.rt.CreateObject(name, &scene);
        go->MakeDormant(); // woken once the whole file is built
        if (parent) go->transform().SetParent(parent, false);
    } else {
        go->SetName(name);
    }
    if (auto it = e.find("active"); it != e.end() && it->is_boolean())
        go->SetActiveSelfDormant(it->get<bool>());

    ctx.paths.emplace(path, go);
    if (auto it = e.find("id"); it != e.end()) {
        if (it->is_string())
            ctx.ids[it->get<std::string>()] = go;
        else
            LoadError(ctx, path, "id must be a text");
    }
    ApplyHeader(ctx, *go, e, path);
    if (auto it = e.find("components"); it != e.end()) AddComponents(ctx, *go, *it, path, fromPrefab);
    BuildChildren(ctx, *go, e, scene, path);
    return go;
}

void ApplyPending(BuildContext& ctx) {
    for (PendingFields& p : ctx.pending) {
        Component* c = p.component.Get();
        if (!c) continue;
        for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
            const FieldInfo* field = nullptr;
            const TypeInfo* owner = nullptr;
            for (const TypeInfo* t = p.type; t && !field; t = t->Base())
                for (auto& f : t->fields)
                    if (f.name == it.key()) {
                        field = &f;
                        owner = t;
                        break;
                    }
            if (!field) {
                LoadError(ctx, p.objectPath, p.type->name + "." + it.key() + ": no such field");
                continue;
            }
            std::string error;
            if (!field->fromJson(owner->cast(c), it.value(), &ctx, error))
                LoadError(ctx, p.objectPath, p.type->name + "." + it.key() + ": " + error);
        }
    }
    ctx.pending.clear();
}

void Wake(Runtime& rt, const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> changed;
    for (GameObject* r : roots) {
        if (!r) continue;
        Transform* parent = r->transform().Parent();
        bool parentActive = parent ? parent->gameObject().ActiveInHierarchy() : true;
        r->UpdateActiveInHierarchy(parentActive, changed);
    }
    rt.Activate(changed);
}

class CloneDump : public DumpContext {
public:
    Json ObjectRef(const GameObject* o) override {
        return o ? Json("@#" + std::to_string(o->InstanceId())) : Json();
    }
    Json AssetRef(const Object* a) override {
        if (auto* asset = dynamic_cast<const Asset*>(a)) return asset->Path();
        return a ? Json(a->Name()) : Json();
    }
};

class PathDump : public DumpContext {
public:
    Json ObjectRef(const GameObject* o) override { return o ? Json("@/" + o->transform().Path()) : Json(); }
    Json AssetRef(const Object* a) override {
        if (auto* asset = dynamic_cast<const Asset*>(a)) return asset->Path();
        return a ? Json(a->Name()) : Json();
    }
};

Json DumpEntry(const GameObject& go, DumpContext& ctx, bool withIds) {
    Json e = Json::object();
    if (withIds) e["id"] = "#" + std::to_string(go.InstanceId());
    e["name"] = go.Name();
    e["tag"] = go.Tag();
    e["layer"] = go.Layer();
    e["active"] = go.ActiveSelf();
    const Transform& t = go.transform();
    e["position"] = Codec<Vector3>::ToJson(t.LocalPosition(), &ctx);
    e["rotation"] = Codec<Quaternion>::ToJson(t.LocalRotation(), &ctx);
    e["scale"] = Codec<Vector3>::ToJson(t.LocalScale(), &ctx);
    Json comps = Json::array();
    for (auto& c : go.Components()) {
        if (c.get() == &t) continue;
        const TypeInfo* type = TypeRegistry::Get().Of(*c);
        if (!type) continue;
        Json ce = Json::object();
        ce["type"] = type->name;
        if (auto* b = dynamic_cast<const Behaviour*>(c.get())) ce["enabled"] = b->Enabled();
        Json fields = Json::object();
        for (const TypeInfo* owner = type; owner; owner = owner->Base())
            for (auto& f : owner->fields)
                fields[f.name] = f.toJson(owner->cast(c.get()), &ctx);
        ce["fields"] = std::move(fields);
        comps.push_back(std::move(ce));
    }
    e["components"] = std::move(comps);
    Json children = Json::array();
    for (Transform* child : t.Children())
        children.push_back(DumpEntry(child->gameObject(), ctx, withIds));
    if (!children.empty()) e["children"] = std::move(children);
    return e;
}

} // namespace

void SceneLoader::Populate(Runtime& rt, Scene& scene, const Json& json, const std::string& origin) {
    BuildContext ctx(rt, origin);
    const Json* objects = nullptr;
    if (json.is_object() && json.contains("objects") && json["objects"].is_array())
        objects = &json["objects"];
    if (!objects) {
        Log::ErrorF("Load error in '{}': a scene file needs an \"objects\" list", origin);
        return;
    }
    std::vector<GameObject*> roots;
    for (const Json& e : *objects)
        roots.push_back(BuildEntry(ctx, e, scene, nullptr, ""));
    ApplyPending(ctx);
    Wake(rt, roots);
}

GameObject* SceneLoader::BuildTemplate(Runtime& rt, const Json& entry, const std::string& origin) {
    BuildContext ctx(rt, origin);
    GameObject* root = BuildEntry(ctx, entry, rt.TemplateScene(), nullptr, "");
    ApplyPending(ctx);
    return root;
}

GameObject* SceneLoader::Clone(Runtime& rt, const GameObject& original, Transform* parent,
                               const Vector3* position, const Quaternion* rotation) {
    CloneDump dump;
    Json entry = DumpEntry(original, dump, true);
    Scene* scene = parent ? parent->gameObject().GetScene() : &rt.ActiveScene();
    if (!scene || scene == &rt.TemplateScene()) scene = &rt.ActiveScene();
    BuildContext ctx(rt, "copy of '" + original.Name() + "'");
    GameObject* copy = BuildEntry(ctx, entry, *scene, parent, parent ? parent->Path() : "");
    if (!copy) return nullptr;
    copy->SetName(original.Name() + "(Clone)");
    // Internal references point into the copy: the ids in the dump are the originals' ids.
    ApplyPending(ctx);
    if (position) copy->transform().SetPosition(*position);
    if (rotation) copy->transform().SetRotation(*rotation);
    Wake(rt, {copy});
    return copy;
}

Json SceneLoader::DumpObject(const GameObject& object) {
    PathDump dump;
    return DumpEntry(object, dump, false);
}

Json SceneLoader::DumpScenes(Runtime& rt) {
    PathDump dump;
    Json out = Json::object();
    Json scenes = Json::array();
    auto add = [&](const Scene& s) {
        Json sj = Json::object();
        sj["name"] = s.Name();
        sj["buildIndex"] = s.BuildIndex();
        Json objects = Json::array();
        for (GameObject* r : s.RootObjects())
            objects.push_back(DumpEntry(*r, dump, false));
        sj["objects"] = std::move(objects);
        scenes.push_back(std::move(sj));
    };
    for (auto& s : rt.LoadedScenes())
        add(*s);
    add(rt.PersistentScene());
    out["scenes"] = std::move(scenes);
    return out;
}

} // namespace engine
