#pragma once
// Downloadable asset bundles and the versioned cache they come through.
//
// A bundle is a data file of object trees (the scene format's object entries) and scene paths:
//   { "objects": [ { "name": "Lantern", "components": [...], "children": [...] } ],
//     "scenes": [ "Scenes/Cellar" ] }
// Its source is a folder (a file address) or an https address. Beside the bundles the source
// holds "manifest.json":
//   { "bundles": [ { "file": "lantern.bundle", "sha256": "<64 hex digits>", "size": 1234 } ] }
// A bundle the manifest does not list, or whose bytes do not hash to the listed digest, is
// refused and never cached. Only file and https addresses are fetched. Bundles carry data
// only: an object whose component type is not in the bundle whitelist is refused with the
// whole bundle, since a component could reach any part of the game.
//
// Cached copies live in the persistent folder's "bundle-cache", named by a hash of the
// address and the cache version (never by a name from the address or the bundle). A cached
// copy is hashed again when it is used; one that no longer matches is fetched anew.
//
// A download runs on its own thread. Everything that touches objects (building the templates,
// the copies) happens on the main thread, in a later frame than the request.

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/result.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class AssetBundle;

// A named object being loaded from a bundle.
class AssetBundleRequest {
public:
    bool IsDone() const { return done; }
    float Progress() const { return done ? 1.0f : 0.0f; }
    // The loaded template, or null when the bundle has no object of that name (or is unloaded).
    GameObject* Asset() const { return asset.Get(); }

private:
    friend class AssetBundle;
    bool done = false;
    Handle<GameObject> asset;
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // Every object name of the bundle's own index, in file order.
    std::vector<std::string> AllAssetNames() const;
    const std::vector<std::string>& GetAllScenePaths() const { return scenePaths; }
    // Completes in a later frame. Only names in the bundle's own index are looked up.
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name);
    // Drops the bundle's templates; copies made from them stay.
    void Unload();
    bool Unloaded() const { return unloaded; }

    // Checks a bundle file's text: its shape and its component types. Used before anything is
    // cached; the error names the first thing refused.
    static Result<std::shared_ptr<AssetBundle>> Parse(std::string_view text, const std::string& origin);
    // The component types a bundle may carry.
    static bool Allowed(std::string_view componentType);

private:
    struct Entry {
        std::string name;
        Json json;
        Handle<GameObject> templ;
    };
    std::string origin;
    std::vector<Entry> entries;
    std::vector<std::string> scenePaths;
    bool unloaded = false;

    GameObject* Build(Entry& entry);
};

// One bundle fetched through the cache.
class BundleDownload {
public:
    ~BundleDownload();
    BundleDownload(const BundleDownload&) = delete;
    BundleDownload& operator=(const BundleDownload&) = delete;

    // 0 to 1 while bytes arrive; 1 once done with a bundle (a failure keeps how far it got).
    float Progress() const;
    bool IsDone() const;
    // Empty while running and after a success.
    std::string Error() const;
    // The bundle once done without error; null otherwise.
    std::shared_ptr<AssetBundle> Bundle() const;
    // Whether the bytes came from the cache.
    bool FromCache() const;
    const std::string& Url() const { return url; }
    std::uint32_t Version() const { return version; }
    // Releases the download; a running fetch is stopped.
    void Dispose();

private:
    friend class AssetBundleCache;
    BundleDownload(std::string url, std::uint32_t version);
    void Run();
    Result<std::string> Fetch(const std::string& address, std::size_t limit, bool counts);
    Result<std::string> FetchFile(const std::string& address, std::size_t limit, bool counts);
    Result<std::string> FetchHttps(const std::string& address, std::size_t limit, bool counts);
    void Warn(std::string text);
    void Finish(std::string error, std::shared_ptr<AssetBundle> bundle, bool cached);

    std::string url;
    std::uint32_t version = 0;
    std::atomic<float> progress{0};
    std::atomic<bool> done{false};
    std::atomic<bool> stop{false};
    std::size_t expectedSize = 0;
    std::string dataPath;
    std::string cacheFolder;
    mutable std::mutex mutex;
    std::string error;
    std::shared_ptr<AssetBundle> bundle;
    bool fromCache = false;
    std::thread worker;
};

class AssetBundleCache {
public:
    // Starts fetching `url` with the given cache version. A refused address is reported by the
    // download itself (done, with its error), like any other failure.
    static std::shared_ptr<BundleDownload> Get(const std::string& url, std::uint32_t version);
    // Removes every cached bundle.
    static Status ClearCache();
    static std::string Folder();
    // The file name a (url, version) pair is cached under.
    static std::string CacheName(const std::string& url, std::uint32_t version);
    // The certificates an https source is checked against, in place of the system's (a test's
    // own local server). Empty: the system's.
    static void SetTrustedCertificates(std::string pemFile);
    static std::string TrustedCertificates();
    // The lowercase hex SHA-256 of some bytes.
    static std::string Sha256Hex(std::string_view bytes);

    static constexpr std::size_t maxBundleBytes = std::size_t(64) << 20;
    static constexpr std::size_t maxManifestBytes = std::size_t(1) << 20;
};

} // namespace engine
