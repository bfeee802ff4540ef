/*
 * Loading takes two passes over the JSON: BuildEntry makes dormant objects and components and
 * queues their field tables, then ApplyPending writes the fields, so a reference may name an
 * object that stands later in the file. Wake then activates the finished roots together. A prefab
 * entry runs both passes in a context of its own before the instance's overrides are queued. Clone
 * skips JSON: it lists the source tree, makes all the copies, copies fields through a map from
 * originals to copies, and wakes the result last. Queued field tables are pointers into the parsed
 * JSON, which must outlive ApplyPending.
 */
#include "engine/core/scene_loader.h"

#include "engine/core/behaviour.h"
#include "engine/core/data_json.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

#include <span>
#include <unordered_map>

namespace engine {
namespace {

// A field table waiting for the second pass. It doesn't own the JSON behind fields, and it holds
// the component by handle, so that ApplyPending can skip one that is gone by then.
struct PendingFields {
    Handle<Component> component;
    const TypeInfo* type;
    const Json* fields;
    std::string objectPath;
};

// The names and queued work of one file or one prefab instance. Each prefab instance gets its own,
// so two crates that both hold the id "lid" don't count as a repeated id.
class BuildContext : public LoadContext {
public:
    BuildContext(Runtime& r, std::string o) : rt(r), origin(std::move(o)) {}

    // Only objects of the file being read: data never reaches into other scenes by number.
    GameObject* ResolveObject(const std::string& ref, std::string& error) override {
        // Ids are tried before paths. "@b" becomes "b" and matches an id; "@/A/Kid" becomes
        // "/A/Kid", matches no such id, then loses its slash and matches the path "A/Kid". The "@"
        // may be left out, since it is only stripped when present.
        std::string_view key(ref);
        if (!key.empty() && key[0] == '@') key.remove_prefix(1);
        if (auto it = ids.find(std::string(key)); it != ids.end()) return it->second;
        std::string path(key);
        if (!path.empty() && path[0] == '/') path.erase(0, 1);
        if (auto it = paths.find(path); it != paths.end()) return it->second;
        error = "no object with id or path '" + DataJson::Shorten(key) + "' in this file";
        return nullptr;
    }

    Object* ResolveAsset(const std::string& ref, std::string& error) override {
        // A miss goes back through error rather than to the log here, because ApplyPending knows
        // the object and field to name in the message.
        if (Object* a = rt.Assets().Load(ref, false)) return a;
        error = "no asset named '" + DataJson::Shorten(ref) + "'";
        return nullptr;
    }

    Runtime& rt;
    std::string origin;
    // Both maps are filled with emplace, so the first object to claim an id or a path keeps it.
    std::unordered_map<std::string, GameObject*> ids;
    std::unordered_map<std::string, GameObject*> paths;
    std::vector<PendingFields> pending;
    std::vector<Json> keep; // prefab entries whose field tables are still pending
};

void LoadError(const BuildContext& ctx, const std::string& object, const std::string& what) {
    Log::ErrorF("Load error in '{}', object '{}': {}", ctx.origin, DataJson::Shorten(object, 120), what);
}

// Counts one level of objects inside objects for as long as it lives; prefabs and templates
// built for fields count too, since they recurse through the same code.
class NestingGuard {
public:
    explicit NestingGuard(Runtime& rt) : depth(rt.Assets().BuildNesting().objects) { ++depth; }
    ~NestingGuard() { --depth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    // The guard has already counted its own level, so an entry at exactly maxObjectDepth is still
    // built and the one below it is refused.
    bool TooDeep() const { return depth > DataJson::maxObjectDepth; }

private:
    int& depth;
};

// Pairs a successful EnterPrefab with LeavePrefab, also when the build inside throws. Make one
// only after EnterPrefab has succeeded.
struct PrefabScope {
    AssetDatabase& assets;
    ~PrefabScope() { assets.LeavePrefab(); }
};

// A missing key leaves the value alone, which is how a prefab instance keeps the prefab's own
// position, rotation or scale. A value that can't be read is logged, and the others are still
// applied.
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
        // -1 stands for "no usable layer": it remains for a value that is neither number nor text,
        // and is put back when a number can't be read. All failures thus end in the one range
        // check below, where 31 passes and 32 is refused.
        int layer = -1;
        std::string error;
        if (it->is_number() && !codec::ReadInteger(*it, layer, error))
            layer = -1;
        else if (it->is_string())
            layer = ctx.rt.Settings().LayerIndex(it->get<std::string>());
        if (layer < 0 || layer > 31)
            LoadError(ctx, path,
                      "unknown layer " + DataJson::Quote(*it) + " (a layer is 0 to 31 or a layer name)");
        else
            go.SetLayer(layer);
    }
    ApplyTransform(ctx, go, e, path);
}

// Finds or makes each listed component and sets its enabled flag at once, but only queues its
// fields, since they may refer to objects that aren't built yet. A bad entry is skipped and the
// rest of the list goes on.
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
            LoadError(ctx, path, "unknown component type '" + DataJson::Shorten(typeName) + "'");
            continue;
        }
        Component* comp = nullptr;
        // The object already has its transform, so an entry of this type addresses that one
        // instead of adding another.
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
            // Reached without a match when the prefab lacks this exact type, or when there is no
            // prefab. In a plain object two entries of one type therefore make two components,
            // while in a prefab instance both address the first match.
            if (!comp) comp = go.AddComponent(*type);
        }
        if (!comp) continue;
        if (auto it = c.find("enabled"); it != c.end()) {
            if (!it->is_boolean())
                LoadError(ctx, path, typeName + ": enabled must be true or false");
            else if (auto* b = dynamic_cast<Behaviour*>(comp))
                b->SetEnabled(it->get<bool>());
        }
        if (auto it = c.find("fields"); it != c.end()) {
            if (!it->is_object())
                LoadError(ctx, path, typeName + ": fields must be an object");
            else
                ctx.pending.push_back({Handle<Component>(comp), type, &*it, path});
        }
    }
}

// Declared ahead because BuildEntry and BuildChildren call each other, and BuildEntry also runs
// ApplyPending for a prefab.
GameObject* BuildEntry(BuildContext& ctx, const Json& e, Scene& scene, Transform* parent,
                       const std::string& parentPath);
void ApplyPending(BuildContext& ctx);

// A child entry makes a new object under go. In a prefab instance it is added beside the prefab's
// own children, even if one of them has the same name.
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

// Returns null for an entry that isn't a JSON object or that nests too deep. Other mistakes are
// logged and still give an object: with an unknown prefab, a plain one is made and the rest of the
// entry applied to it.
GameObject* BuildEntry(BuildContext& ctx, const Json& e, Scene& scene, Transform* parent,
                       const std::string& parentPath) {
    const std::string& where = parentPath.empty() ? std::string("(root)") : parentPath;
    if (!e.is_object()) {
        LoadError(ctx, where, "an object entry must be a JSON object");
        return nullptr;
    }
    NestingGuard level(ctx.rt);
    if (level.TooDeep()) {
        LoadError(ctx, where,
                  fmt::format("objects nest deeper than {} levels; the entry is left out",
                              DataJson::maxObjectDepth));
        return nullptr;
    }
    std::string name = "GameObject";
    if (auto it = e.find("name"); it != e.end()) {
        if (it->is_string())
            name = it->get<std::string>();
        else
            LoadError(ctx, where, "name must be a text, found " + DataJson::Quote(*it));
    }
    // A root "B" has the path "B", and its child "Kid" has "B/Kid". Messages and path references
    // both use this form.
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    GameObject* go = nullptr;
    std::unordered_map<std::string, GameObject*> prefabObjects;

    if (auto it = e.find("prefab"); it != e.end()) {
        auto prefab = it->is_string()
                          ? ctx.rt.Assets().EnterPrefab(it->get<std::string>())
                          : Result<const Json*>::Failure("unknown prefab " + DataJson::Quote(*it));
        if (!prefab)
            LoadError(ctx, path, prefab.Error());
        else {
            // The prefab's own references resolve inside the prefab.
            PrefabScope scope{ctx.rt.Assets()};
            BuildContext inner(ctx.rt,
                               ctx.origin + " (prefab " + DataJson::Shorten(it->get<std::string>()) + ")");
            // The prefab's root is built straight under the instance's parent, through this same
            // function, so prefabs may contain prefabs. NestingGuard counts those levels too.
            go = BuildEntry(inner, *prefab.Value(), scene, parent, parentPath);
            // The prefab's own values first; the instance's overrides come after.
            ApplyPending(inner);
            // Moved out only after ApplyPending, which still looks up paths in inner.
            if (go) prefabObjects = std::move(inner.paths);
        }
    }
    // Stays false when the prefab failed to load; AddComponents then adds components instead of
    // searching for ones to override.
    const bool fromPrefab = go != nullptr;
    if (!go) {
        go = ctx.rt.CreateObject(name, &scene, true); // woken once the whole file is built
        if (parent) go->transform().SetParent(parent, false);
    } else {
        // The rename has to come before the loop, which takes each object's current path: for an
        // instance "Box" of the prefab "Crate", the inner "Crate/Lid" is entered as "Box/Lid".
        go->SetName(name);
        // The rest of the file reaches into the instance by path (its ids stay the prefab's own).
        for (auto& [innerPath, object] : prefabObjects)
            ctx.paths.emplace(object->transform().Path(), object);
    }
    // Only records the flag. Nothing wakes here; Wake later works out from these flags which
    // objects become active.
    if (auto it = e.find("active"); it != e.end()) {
        if (it->is_boolean())
            go->SetActiveSelfDormant(it->get<bool>());
        else
            LoadError(ctx, path, "active must be true or false");
    }

    // Does nothing if the path is taken: a prefab root was just entered by the loop above, and of
    // two siblings with one name the first keeps the path.
    ctx.paths.emplace(path, go);
    if (auto it = e.find("id"); it != e.end()) {
        if (!it->is_string())
            LoadError(ctx, path, "id must be a text");
        else if (!ctx.ids.emplace(it->get<std::string>(), go).second)
            LoadError(ctx, path,
                      "the id " + DataJson::Quote(*it) +
                          " is used twice in this file; references keep the first");
    }
    ApplyHeader(ctx, *go, e, path);
    if (auto it = e.find("components"); it != e.end()) AddComponents(ctx, *go, *it, path, fromPrefab);
    BuildChildren(ctx, *go, e, scene, path);
    return go;
}

// Call it once all objects of the context exist, because the field readers resolve references
// through ctx. Tables are applied in the order they were queued, so a later one for the same
// component overrides an earlier one.
void ApplyPending(BuildContext& ctx) {
    for (PendingFields& p : ctx.pending) {
        Component* c = p.component.Get();
        if (!c) continue;
        for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
            const FieldInfo* field = nullptr;
            const TypeInfo* owner = nullptr;
            // Searches from the component's own type up through its bases, so the most derived
            // field of a name wins. The owner is kept because the field's reader needs the
            // component cast to the type that declares it.
            for (const TypeInfo* t = p.type; t && !field; t = t->Base())
                for (auto& f : t->fields)
                    if (f.name == it.key()) {
                        field = &f;
                        owner = t;
                        break;
                    }
            if (!field) {
                LoadError(ctx, p.objectPath,
                          p.type->name + "." + DataJson::Shorten(it.key()) + ": no such field");
                continue;
            }
            std::string error;
            // Tested before the field's reader gets the value, so a value past the limit isn't
            // read at all.
            if (DataJson::DeeperThan(it.value(), DataJson::maxValueDepth)) {
                error = fmt::format("the value nests deeper than {} levels", DataJson::maxValueDepth);
            } else {
                try {
                    // Success goes on to the next field. A refusal or an exception falls through
                    // to the one log line below, and the remaining fields are still read.
                    if (field->fromJson(owner->cast(c), it.value(), &ctx, error)) continue;
                } catch (const std::exception& x) {
                    error = x.what();
                }
            }
            LoadError(ctx, p.objectPath, p.type->name + "." + DataJson::Shorten(it.key()) + ": " + error);
        }
    }
    ctx.pending.clear();
}

// Kept from one wake to the next (see CloneLists); an Awake that wakes more takes a fresh one.
thread_local std::vector<GameObject*> spareWoken;

// Gathers the changed objects of all roots before activating any, so the active flags of the whole
// group are settled when Activate runs. Null roots, left by entries that couldn't be built, are
// skipped. A root without a parent counts as under an active one.
void Wake(Runtime& rt, std::span<GameObject* const> roots) {
    std::vector<GameObject*> changed = std::move(spareWoken);
    changed.clear();
    for (GameObject* r : roots) {
        if (!r) continue;
        Transform* parent = r->transform().Parent();
        bool parentActive = parent ? parent->gameObject().ActiveInHierarchy() : true;
        r->UpdateActiveInHierarchy(parentActive, changed);
    }
    rt.Activate(changed);
    // Emptied before it is kept, so the spare list holds its capacity but no pointers to objects
    // that may be gone by the next wake.
    changed.clear();
    spareWoken = std::move(changed);
}

// Writes object references in the form ResolveObject reads: the object at path "B" becomes "@/B",
// and no object becomes a JSON null.
class PathDump : public DumpContext {
public:
    Json ObjectRef(const GameObject* o) override { return o ? Json("@/" + o->transform().Path()) : Json(); }
    Json AssetRef(const Object* a) override {
        if (auto* asset = dynamic_cast<const Asset*>(a)) return asset->Path();
        return a ? Json(a->Name()) : Json();
    }
};

// Writes an object and, by recursion, its children in the shape of an object entry, without "id"
// or "prefab": a prefab instance comes out fully expanded. "children" is left out when empty,
// while "components" is written even as an empty list.
Json DumpEntry(const GameObject& go, DumpContext& ctx) {
    Json e = Json::object();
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
        // The transform is one of the components, but its values already stand at the top of the
        // entry.
        if (c.get() == &t) continue;
        const TypeInfo* type = TypeRegistry::Get().Of(*c);
        if (!type) continue;
        Json ce = Json::object();
        ce["type"] = type->name;
        if (auto* b = dynamic_cast<const Behaviour*>(c.get())) ce["enabled"] = b->Enabled();
        Json fields = Json::object();
        // Each type lists only the fields it declares, so the walk up the bases puts inherited
        // fields in the same table.
        for (const TypeInfo* owner = type; owner; owner = owner->Base())
            for (auto& f : owner->fields)
                fields[f.name] = f.toJson(owner->cast(c.get()), &ctx);
        ce["fields"] = std::move(fields);
        comps.push_back(std::move(ce));
    }
    e["components"] = std::move(comps);
    Json children = Json::array();
    for (Transform* child : t.Children())
        children.push_back(DumpEntry(child->gameObject(), ctx));
    if (!children.empty()) e["children"] = std::move(children);
    return e;
}

// Every source object with the index of its parent in the list (-1 for the root), listed before
// anything is made: a copy placed under the original itself must not be copied again.
struct CloneSource {
    const GameObject* object;
    int parent;
};

// In hierarchy order, as a file of the same objects would be read.
void ListTree(const GameObject& root, std::vector<CloneSource>& out, std::vector<CloneSource>& stack) {
    stack.push_back({&root, -1});
    while (!stack.empty()) {
        CloneSource next = stack.back();
        stack.pop_back();
        // The place this object is about to take in out, which its children record as their
        // parent. Parents are thus listed before their children, and Clone relies on that.
        const int index = static_cast<int>(out.size());
        out.push_back(next);
        const auto& children = next.object->transform().Children();
        // Pushed in reverse because the stack gives back the last one first: for children A and B,
        // B is pushed, then A, so A and its whole subtree are listed before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back({&(*it)->gameObject(), index});
    }
}

struct ClonedComponent {
    Component* copy;
    const Component* original;
    const TypeInfo* type;
};

// The lists a copy is made with, kept from one copy to the next: instancing many small prefabs
// would otherwise spend much of its time allocating them. A copy made while another is being
// made (none is, as nothing wakes until the end) takes fresh ones.
struct CloneLists {
    std::vector<CloneSource> sources, stack;
    std::vector<GameObject*> made;
    std::vector<ClonedComponent> comps;
    CloneMap map;
    // Clone calls this when it takes the lists, not when it gives them back, so the spare ones
    // hold stale pointers in between and mustn't be read before this.
    void Clear() {
        sources.clear();
        stack.clear();
        made.clear();
        comps.clear();
        map.Clear();
    }
};
thread_local CloneLists spareCloneLists;

// Copies all but the name, the parent and the components' fields, which Clone handles. The object,
// its transform and each copied component go into the map, so that a reference to any of them can
// later be turned to its copy.
void CopyObject(const GameObject& from, GameObject& to, CloneMap& map, std::vector<ClonedComponent>& comps) {
    to.SetActiveSelfDormant(from.ActiveSelf());
    to.SetTag(from.Tag());
    to.SetLayer(from.Layer());
    const Transform& t = from.transform();
    Transform& mine = to.transform();
    mine.SetLocalPosition(t.LocalPosition());
    mine.SetLocalRotation(t.LocalRotation());
    mine.SetLocalScale(t.LocalScale());
    map.Add(from, to);
    map.Add(t, mine);
    for (auto& c : from.Components()) {
        if (c.get() == &t) continue;
        const TypeInfo* type = c->Type();
        if (!type) continue;
        Component* copy = to.AddComponent(*type);
        if (!copy) continue;
        // Both checks are needed for the static casts that follow, which test nothing themselves.
        if (c->Class().IsBehaviour() && copy->Class().IsBehaviour())
            static_cast<Behaviour*>(copy)->SetEnabled(static_cast<const Behaviour&>(*c).Enabled());
        map.Add(*c, *copy);
        comps.push_back({copy, c.get(), type});
    }
}

} // namespace

Status SceneLoader::CheckSceneName(std::string_view name) {
    // A scene is a file directly inside the data folder's scenes/, named without a path.
    if (name.empty()) return Status::Failure("a scene needs a name");
    // The length 4 makes the final null character part of the set; without it the literal would
    // end there and only three characters would be searched for. "One" and "level.1" pass, while
    // "a/b", "C:x" and "a..b" are refused.
    if (name == "." || name == ".." || name.find("..") != std::string_view::npos ||
        name.find_first_of(std::string_view("/\\:\0", 4)) != std::string_view::npos)
        return Status::Failure("the scene name '" + DataJson::Shorten(name) +
                               "' is not a bare name inside the scenes folder");
    return Status::Success();
}

Status SceneLoader::CheckScene(const Json& json) {
    // Each test guards the next: the key is looked up only in an object, and its value is read
    // only once the key is known to exist. The entries themselves are left to BuildEntry.
    if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array())
        return Status::Failure("a scene file needs an \"objects\" list");
    return Status::Success();
}

Status SceneLoader::Populate(Runtime& rt, Scene& scene, const Json& json, const std::string& origin) {
    if (auto shape = CheckScene(json); !shape) {
        Log::ErrorF("Load error in '{}': {}", origin, shape.Error());
        return shape;
    }
    BuildContext ctx(rt, origin);
    std::vector<GameObject*> roots;
    // An exception while building also skips the field pass. The roots finished by then are still
    // woken and the result is still Success, so the caller may get a partial scene.
    try {
        for (const Json& e : json["objects"])
            roots.push_back(BuildEntry(ctx, e, scene, nullptr, ""));
        ApplyPending(ctx);
    } catch (const std::exception& x) {
        // Every reader checks types before it reads; this is the backstop, never the rule.
        Log::ErrorF("Load error in '{}': {}; the rest of the file is left out", origin, x.what());
    }
    Wake(rt, roots);
    return Status::Success();
}

// Runs the same two passes as Populate but no Wake, so the template stays dormant and serves as a
// source for Clone. Returns null if the entry gave no object.
GameObject* SceneLoader::BuildTemplate(Runtime& rt, const Json& entry, const std::string& origin) {
    BuildContext ctx(rt, origin);
    GameObject* root = nullptr;
    try {
        root = BuildEntry(ctx, entry, rt.TemplateScene(), nullptr, "");
        ApplyPending(ctx);
    } catch (const std::exception& x) {
        Log::ErrorF("Load error in '{}': {}; the rest of the file is left out", origin, x.what());
    }
    return root;
}

GameObject* SceneLoader::Clone(Runtime& rt, const GameObject& original, Transform* parent,
                               const Vector3* position, const Quaternion* rotation) {
    // The copy joins its parent's scene. With no parent, or with a parent in the template scene or
    // in none, the active scene is used.
    Scene* scene = parent ? parent->gameObject().GetScene() : &rt.ActiveScene();
    if (!scene || scene == &rt.TemplateScene()) scene = &rt.ActiveScene();
    CloneLists lists = std::move(spareCloneLists);
    lists.Clear();
    auto& [sources, stack, made, comps, map] = lists;
    ListTree(original, sources, stack);
    made.reserve(sources.size());
    // Room for the object, its transform and one further component each: 10 objects reserve 30
    // places.
    map.Reserve(sources.size() * 3);
    for (const CloneSource& src : sources) {
        const bool root = src.parent < 0;
        // Made dormant and held inactive while it moves under a live parent, which would
        // otherwise wake it before its components and fields exist; woken once the whole copy
        // is made.
        GameObject* go =
            rt.CreateObject(root ? src.object->Name() + "(Clone)" : src.object->Name(), scene, true);
        // ListTree puts parents first, and made grows in the same order, so the parent's copy
        // already exists at this index.
        Transform* under = root ? parent : &made[static_cast<std::size_t>(src.parent)]->transform();
        go->SetActiveSelfDormant(false);
        if (under) go->transform().SetParent(under, false);
        // Replaces the temporary inactive flag with the original's, now that the object is in its
        // final place.
        CopyObject(*src.object, *go, map, comps);
        made.push_back(go);
    }
    // Fields once every object and component exists, so that references inside the copy point
    // into the copy.
    map.Seal();
    for (const ClonedComponent& c : comps)
        for (const TypeInfo* owner = c.type; owner; owner = owner->Base())
            for (const FieldInfo& f : owner->fields)
                f.copy(owner->cast(c.copy), owner->cast(const_cast<Component*>(c.original)), map);
    // The root is first in the list, which holds at least that one. Read it before lists is moved
    // away, since made refers into it.
    GameObject* copy = made.front();
    // Given back before Wake, so that a Clone called from an Awake can reuse them. Nothing below
    // reads them.
    spareCloneLists = std::move(lists);
    // Placed before Wake, so code that runs on waking sees the final pose. A null pointer keeps
    // the values copied from the original.
    if (position) copy->transform().SetPosition(*position);
    if (rotation) copy->transform().SetRotation(*rotation);
    Wake(rt, std::span<GameObject* const>(&copy, 1));
    return copy;
}

Json SceneLoader::DumpObject(const GameObject& object) {
    PathDump dump;
    return DumpEntry(object, dump);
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
            objects.push_back(DumpEntry(*r, dump));
        sj["objects"] = std::move(objects);
        scenes.push_back(std::move(sj));
    };
    for (auto& s : rt.LoadedScenes())
        add(*s);
    // Added last, so the loaded scenes keep the indices from 0 upwards.
    add(rt.PersistentScene());
    out["scenes"] = std::move(scenes);
    return out;
}

} // namespace engine
