#pragma once
// Data assets: typed JSON files under "assets/" of the game data folder, metadata tables of
// clips, sprites and textures, and prefabs under "prefabs/". Assets are read and never written
// by the game; they load on first use and stay loaded.

#include "engine/core/object.h"
#include "engine/core/reflection.h"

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
    // The prefab's object entry, or null.
    const Json* PrefabJson(std::string_view ref, bool logMissing = true);
    // Every indexed asset of a type, loading them.
    std::vector<Object*> LoadAll(std::string_view typeName);

    // Adds an asset made in code (tests, generated data). Owned by the database.
    Object* AddAsset(std::unique_ptr<Asset> asset, const std::string& path);
    bool Exists(std::string_view ref) const;

private:
    struct Entry;
    Entry* FindEntry(std::string_view ref, bool logMissing);
    Object* Materialise(Entry& entry);

    std::string dataFolder;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> byPath;
    std::multimap<std::string, Entry*, std::less<>> byName;
};

} // namespace engine
