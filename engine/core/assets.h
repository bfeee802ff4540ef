#pragma once
// Data assets: typed JSON files under "assets/" of the game data folder, metadata tables of
// clips, sprites and textures, and prefabs under "prefabs/". Assets are read and never written
// by the game; they load on first use and stay loaded.

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/core/result.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Asset : public Object {
public:
    // The path inside the data folder, without ".json" (and with "/name" for a table entry).
    const std::string& Path() const { return path; }

private:
    friend class AssetDatabase;
    std::string path;
};

class AssetDatabase {
public:
    AssetDatabase();
    ~AssetDatabase();

    // Indexes the data folder's "assets" and "prefabs" folders; a damaged file is logged and skipped.
    void Index(const std::string& dataFolder);

    // By path ("clips/door_open", "items/database") or by bare name; null (logged) when unknown.
    Object* Load(std::string_view ref, bool logMissing = true);
    template <typename T> T* Load(std::string_view ref, bool logMissing = true) {
        return dynamic_cast<T*>(Load(ref, logMissing));
    }
    // A prefab as a template object: instantiate it to get a live copy.
    GameObject* LoadPrefab(std::string_view ref, bool logMissing = true);
    // The same, with the reason when there is none (unknown, not a prefab, part of a cycle).
    Result<GameObject*> FindPrefab(std::string_view ref);

    // Builds that are under way, templates made for designer fields included, so that a prefab
    // that contains itself and data that nests without end are caught wherever they start.
    struct Nesting {
        std::vector<std::string> prefabs; // innermost last
        int objects = 0;
        int assets = 0;
    };
    Nesting& BuildNesting() { return nesting; }
    // Starts building a prefab's entry inside another build: its object entry, or why not.
    Result<const Json*> EnterPrefab(std::string_view ref);
    void LeavePrefab() { nesting.prefabs.pop_back(); }
    // Every indexed asset of a type, loading them.
    std::vector<Object*> LoadAll(std::string_view typeName);

    // Adds an asset made in code (tests, generated data). Owned by the database.
    Object* AddAsset(std::unique_ptr<Asset> asset, const std::string& path);
    bool Exists(std::string_view ref) const;

private:
    struct Entry;
    Entry* FindEntry(std::string_view ref, bool logMissing);
    Object* Materialise(Entry& entry);

    std::string PrefabChain(const std::string& closing) const;
    std::string dataFolder;
    Nesting nesting;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> byPath;
    std::multimap<std::string, Entry*, std::less<>> byName;
};

} // namespace engine
