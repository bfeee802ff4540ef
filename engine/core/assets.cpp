/*
 * Turns a folder of JSON files into assets that are found by path or by name and built on first
 * use. Index reads the files into entries, each with a unique path and a name that several may
 * share. The loading methods pick entries and pass them to Materialise, which builds a data asset
 * through the type registry or a prefab's template through SceneLoader. References inside fields
 * come back into Load through AssetContext, so building one asset can build others. The shared
 * `nesting` state limits that recursion and reveals prefabs that contain themselves.
 */
#include "engine/core/assets.h"

#include "engine/core/data_json.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace engine {

// One indexed asset or prefab, with its JSON kept until it is built. `loaded` means that building
// was attempted, not that it succeeded. The entry owns a data asset but holds a prefab's template
// only by handle.
struct AssetDatabase::Entry {
    std::string path;
    std::string name;
    std::string file;
    std::string type;
    Json json;
    bool prefab = false;
    bool loaded = false;
    std::unique_ptr<Asset> asset;
    Handle<GameObject> templ;
};

namespace {
// Resolves the references met while a data asset's fields are read.
class AssetContext : public LoadContext {
public:
    AssetContext(AssetDatabase& d) : db(d) {}
    GameObject* ResolveObject(const std::string& ref, std::string& error) override {
        error = "a data asset can't refer to the scene object " + ref;
        return nullptr;
    }
    Object* ResolveAsset(const std::string& ref, std::string& error) override {
        // Not logged as missing here: the error text goes back to Materialise, which logs it with
        // the file, asset and field.
        if (Object* a = db.Load(ref, false)) return a;
        error = "no asset named '" + ref + "'";
        return nullptr;
    }
    AssetDatabase& db;
};

// Materialise recurses once per link in a chain of references, so without a limit the data would
// decide the stack depth.
constexpr int kMaxAssetChain = 32;

// Logs a failure and returns nullopt, so that one bad file is skipped and the rest still load.
std::optional<Json> ReadJson(const fs::path& file) {
    auto json = DataJson::ReadFile(file.string());
    if (!json) {
        Log::Error("Asset file " + json.Error());
        return std::nullopt;
    }
    return std::move(json).Value();
}

// The name as messages show it: "prefabs/ui/door" gives "ui/door".
std::string PrefabName(std::string_view path) {
    if (path.starts_with("prefabs/")) path.remove_prefix(8);
    return std::string(path);
}

// The file's path below `base` without its extension, with forward slashes on every platform:
// "items/sword.json" gives "items/sword".
std::string Relative(const fs::path& file, const fs::path& base) {
    fs::path rel = fs::relative(file, base);
    rel.replace_extension();
    return rel.generic_string();
}
} // namespace

// Both are defined here because Entry is complete only in this file, and destroying the owned
// entries needs the full type.
AssetDatabase::AssetDatabase() = default;
AssetDatabase::~AssetDatabase() = default;

void AssetDatabase::Index(const std::string& folder) {
    dataFolder = folder;
    std::error_code ec;
    auto add = [&](std::unique_ptr<Entry> e) {
        // The first entry with a path wins; a later one is logged and dropped before it reaches
        // either index.
        if (byPath.count(e->path)) {
            Log::ErrorF("Asset '{}' is defined twice; '{}' is ignored", e->path, e->file);
            return;
        }
        // `byPath` owns the entry and `byName` only points to it. Moving the unique_ptr doesn't
        // move the entry, so the pointer stays valid.
        Entry* raw = e.get();
        byName.emplace(raw->name, raw);
        byPath.emplace(raw->path, std::move(e));
    };
    fs::path assetsDir = fs::path(folder) / "assets";
    // A missing folder is skipped without an error.
    if (fs::is_directory(assetsDir, ec)) {
        std::vector<fs::path> files;
        for (auto& f : fs::recursive_directory_iterator(assetsDir, ec))
            if (f.is_regular_file() && f.path().extension() == ".json") files.push_back(f.path());
        // Directory iteration has no fixed order; sorting makes the same duplicate win on each
        // run.
        std::sort(files.begin(), files.end());
        for (auto& file : files) {
            auto json = ReadJson(file);
            if (!json) continue;
            std::string rel = Relative(file, assetsDir);
            // A file is either a table of many assets under "assets" or a single asset with a
            // "type". The table is tested first, so it wins if both are present.
            if (json->is_object() && json->contains("assets") && (*json)["assets"].is_array()) {
                for (auto& item : (*json)["assets"]) {
                    if (!item.is_object() || !item.contains("name") || !item["name"].is_string() ||
                        !item.contains("type") || !item["type"].is_string()) {
                        Log::Error("Asset table '" + file.string() + "': an entry needs a name and a type");
                        continue;
                    }
                    auto e = std::make_unique<Entry>();
                    e->name = item["name"].get<std::string>();
                    // An entry "sword" in items.json gets the path "items/sword".
                    e->path = rel + "/" + e->name;
                    e->file = file.string();
                    e->type = item["type"].get<std::string>();
                    // Without "fields" the asset is still valid and keeps its type's defaults.
                    e->json = item.contains("fields") ? item["fields"] : Json::object();
                    // A slash in the name would pass for another folder level in the path, and an
                    // empty name would leave the path ending in a slash.
                    if (e->name.empty() || e->name.find('/') != std::string::npos) {
                        Log::ErrorF("Asset table '{}': the name {} can't be a part of a path", file.string(),
                                    DataJson::Quote(item["name"]));
                        continue;
                    }
                    add(std::move(e));
                }
            } else if (json->is_object() && json->contains("type") && (*json)["type"].is_string()) {
                auto e = std::make_unique<Entry>();
                e->path = rel;
                e->name = json->contains("name") && (*json)["name"].is_string()
                              ? (*json)["name"].get<std::string>()
                              : file.stem().string();
                e->file = file.string();
                e->type = (*json)["type"].get<std::string>();
                e->json = json->contains("fields") ? (*json)["fields"] : Json::object();
                add(std::move(e));
            } else {
                Log::Error("Asset file '" + file.string() + "' needs a \"type\" or an \"assets\" list");
            }
        }
    }
    fs::path prefabDir = fs::path(folder) / "prefabs";
    if (fs::is_directory(prefabDir, ec)) {
        std::vector<fs::path> files;
        for (auto& f : fs::recursive_directory_iterator(prefabDir, ec))
            if (f.is_regular_file() && f.path().extension() == ".json") files.push_back(f.path());
        std::sort(files.begin(), files.end());
        for (auto& file : files) {
            auto json = ReadJson(file);
            if (!json) continue;
            auto e = std::make_unique<Entry>();
            // The prefix is part of the path, so "prefabs/ui/door.json" is found as
            // "prefabs/ui/door" or by the name "door".
            e->path = "prefabs/" + Relative(file, prefabDir);
            e->name = file.stem().string();
            e->file = file.string();
            e->prefab = true;
            // For a prefab the whole file is kept, as SceneLoader reads it, not just a "fields"
            // part.
            e->json = std::move(*json);
            add(std::move(e));
        }
    }
}

AssetDatabase::Entry* AssetDatabase::FindEntry(std::string_view ref, bool logMissing) {
    // A path is unique, so it is tried before names and is the way to reach an asset whose name is
    // shared.
    if (auto it = byPath.find(ref); it != byPath.end()) return it->second.get();
    auto [first, last] = byName.equal_range(ref);
    if (first != last) {
        if (std::next(first) != last)
            Log::WarningF("Asset name '{}' is ambiguous; '{}' is used", ref, first->second->path);
        return first->second;
    }
    if (logMissing) Log::ErrorF("Asset '{}' was not found in the game data", ref);
    return nullptr;
}

// Builds an entry at most once and returns the stored result afterwards, which is null if the
// attempt failed.
Object* AssetDatabase::Materialise(Entry& e) {
    if (e.prefab) {
        if (!e.templ && !e.loaded) {
            // Set before building, so a request for this prefab from inside its own build returns
            // null and doesn't recurse.
            e.loaded = true;
            if (Runtime* rt = Runtime::CurrentOrNull()) {
                // On the stack only while building, so FindPrefab and EnterPrefab can recognise a
                // prefab that leads back to itself.
                nesting.prefabs.push_back(e.path);
                e.templ = Handle<GameObject>(SceneLoader::BuildTemplate(*rt, e.json, e.file));
                nesting.prefabs.pop_back();
            }
        }
        return e.templ.Get();
    }
    // Also ends cycles: if A refers to B and B back to A, B gets the pointer to A while A's fields
    // are still being read.
    if (e.loaded) return e.asset.get();
    // Tested before `loaded` is set, so an asset refused as the 33rd in a chain can still be
    // loaded on its own later.
    if (nesting.assets >= kMaxAssetChain) {
        Log::ErrorF("Load error in '{}', asset '{}': assets refer to assets more than {} deep", e.file,
                    e.path, kMaxAssetChain);
        return nullptr;
    }
    // Set ahead of the type check, so an unknown type is logged once and later loads just return
    // null.
    e.loaded = true;
    const TypeInfo* type = TypeRegistry::Get().Find(e.type);
    if (!type || !type->createAsset) {
        Log::ErrorF("Asset '{}' in '{}': unknown asset type '{}'", e.path, e.file, e.type);
        return nullptr;
    }
    // Stored before any field is read, since a cyclic reference needs the pointer by then.
    e.asset = type->createAsset();
    e.asset->name = e.name;
    e.asset->path = e.path;
    AssetContext ctx(*this);
    ++nesting.assets;
    if (e.json.is_object()) {
        for (auto it = e.json.begin(); it != e.json.end(); ++it) {
            bool known = false;
            // Goes from the asset's own type up through its bases, so a derived field hides a base
            // field of the same name.
            for (const TypeInfo* t = type; t && !known; t = t->Base())
                for (auto& f : t->fields)
                    if (f.name == it.key()) {
                        known = true;
                        std::string error;
                        // Measured first, so a value nested too deep never reaches the field's
                        // converter.
                        if (DataJson::DeeperThan(it.value(), DataJson::maxValueDepth))
                            error =
                                fmt::format("the value nests deeper than {} levels", DataJson::maxValueDepth);
                        else
                            try {
                                // The cast gives the converter the part of the object that belongs
                                // to the type declaring the field. Success leaves the loop here; a
                                // failure falls through to the error below.
                                if (f.fromJson(t->cast(e.asset.get()), it.value(), &ctx, error)) break;
                            } catch (const std::exception& x) {
                                error = x.what();
                            }
                        Log::ErrorF("Load error in '{}', asset '{}', field '{}': {}", e.file, e.path,
                                    it.key(), error);
                        break;
                    }
            if (!known)
                Log::ErrorF("Load error in '{}', asset '{}': {} has no field '{}'", e.file, e.path,
                            type->name, it.key());
        }
    } else {
        Log::ErrorF("Load error in '{}', asset '{}': fields must be an object", e.file, e.path);
    }
    --nesting.assets;
    // Bad or unknown fields are logged but don't fail the load; the other fields are still filled
    // in.
    return e.asset.get();
}

Object* AssetDatabase::Load(std::string_view ref, bool logMissing) {
    Entry* e = FindEntry(ref, logMissing);
    return e ? Materialise(*e) : nullptr;
}

GameObject* AssetDatabase::LoadPrefab(std::string_view ref, bool logMissing) {
    Entry* e = FindEntry(ref, logMissing);
    if (!e) return nullptr;
    if (!e->prefab) {
        if (logMissing) Log::ErrorF("Asset '{}' is not a prefab", ref);
        return nullptr;
    }
    // A template that couldn't be built is null, and the cast keeps it null.
    return dynamic_cast<GameObject*>(Materialise(*e));
}

// With a and b being built and b asking for a again, this gives "a -> b -> a".
std::string AssetDatabase::PrefabChain(const std::string& closing) const {
    std::string chain;
    for (const std::string& p : nesting.prefabs)
        chain += PrefabName(p) + " -> ";
    return chain + PrefabName(closing);
}

Result<GameObject*> AssetDatabase::FindPrefab(std::string_view ref) {
    Entry* e = FindEntry(ref, false);
    if (!e || !e->prefab)
        return Result<GameObject*>::Failure("no prefab named " + DataJson::Quote(Json(ref)));
    // Has to precede Materialise, which returns null for a prefab still being built; the message
    // would then say only that it could not be built.
    if (std::find(nesting.prefabs.begin(), nesting.prefabs.end(), e->path) != nesting.prefabs.end())
        return Result<GameObject*>::Failure("the prefab refers to itself: " + PrefabChain(e->path));
    GameObject* templ = dynamic_cast<GameObject*>(Materialise(*e));
    if (!templ)
        return Result<GameObject*>::Failure("the prefab " + PrefabName(e->path) + " could not be built");
    return templ;
}

// Gives out a prefab's JSON without building its template. The pointer leads into the entry, which
// the database owns.
Result<const Json*> AssetDatabase::EnterPrefab(std::string_view ref) {
    Entry* e = FindEntry(ref, false);
    if (!e || !e->prefab) return Result<const Json*>::Failure("unknown prefab " + DataJson::Quote(Json(ref)));
    if (std::find(nesting.prefabs.begin(), nesting.prefabs.end(), e->path) != nesting.prefabs.end())
        return Result<const Json*>::Failure("the prefab refers to itself: " + PrefabChain(e->path));
    // Stays on the stack after a successful return, so the caller must leave the prefab again when
    // done; a failure pushes nothing.
    nesting.prefabs.push_back(e->path);
    return &e->json;
}

std::vector<Object*> AssetDatabase::LoadAll(std::string_view typeName) {
    std::vector<Object*> out;
    const TypeInfo* wanted = TypeRegistry::Get().Find(typeName);
    for (auto& [path, e] : byPath) {
        if (e->prefab) continue;
        const TypeInfo* t = TypeRegistry::Get().Find(e->type);
        // Types are compared before building, so assets of other types stay unloaded. An unknown
        // type name gives an empty list.
        if (!t || !wanted || !t->IsA(wanted)) continue;
        if (Object* o = Materialise(*e)) out.push_back(o);
    }
    return out;
}

Object* AssetDatabase::AddAsset(std::unique_ptr<Asset> asset, const std::string& path) {
    auto e = std::make_unique<Entry>();
    e->path = path;
    // Without a name, the last part of the path serves: "runtime/audio/click" gives "click".
    e->name = asset->Name().empty() ? fs::path(path).filename().string() : asset->Name();
    asset->name = e->name;
    asset->path = path;
    // Already built, so Materialise returns it without looking for a type or JSON.
    e->loaded = true;
    e->asset = std::move(asset);
    Object* raw = e->asset.get();
    // On a taken path the new asset is destroyed on return, so pointers to it that the caller kept
    // become invalid.
    if (byPath.count(path)) {
        Log::ErrorF("Asset '{}' already exists", path);
        return nullptr;
    }
    // Comes before the move below, after which `e` is empty.
    byName.emplace(e->name, e.get());
    byPath.emplace(path, std::move(e));
    return raw;
}

// Only looks in the indexes and builds nothing, so it is true even for an asset that then fails to
// load.
bool AssetDatabase::Exists(std::string_view ref) const {
    return byPath.count(ref) > 0 || byName.count(ref) > 0;
}

} // namespace engine
