/*
 * Fetches bundles of plain object data, checks them against a manifest, keeps copies on disk and
 * turns their entries into template objects. Get starts one worker thread per download; Run reads
 * the manifest beside the bundle, takes the SHA-256 from it, tries the cached copy, and otherwise
 * fetches, checks, parses and stores the bytes. Finish then publishes the outcome for the caller
 * to poll. Parsing only validates and copies JSON, so it can run on the worker, while building
 * objects waits for a task on the main thread. Disposing of a download stops and joins its worker.
 */
#include "engine/services/asset_bundle_cache.h"

#include "engine/core/data_json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "engine/services/main_thread.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

namespace engine {

namespace {

// Plain data a bundle may carry: how things look, sound and collide. Anything that acts
// (game components, buttons, triggers that call methods) stays in the game itself.
constexpr std::array<std::string_view, 12> kAllowedTypes = {
    "MeshRenderer", "SpriteRenderer", "SkinnedMeshRenderer", "Light",        "TextMesh",  "ParticleSystem",
    "BoxCollider",  "SphereCollider", "CapsuleCollider",     "MeshCollider", "Rigidbody", "AudioSource"};

// Guards the certificate path, which the game sets while download workers may be reading it.
std::mutex& CertMutex() {
    static std::mutex m;
    return m;
}
std::string& CertFile() {
    static std::string file;
    return file;
}

// Checks one object and, through recursion, its whole subtree; the first problem found refuses
// everything. The path in `where` grows by one name per level so that the message points at the
// nested object.
Status CheckEntry(const Json& entry, const std::string& where, int depth) {
    if (!entry.is_object())
        return Status::Failure(fmt::format("{}: an object entry must be a JSON object", where));
    // The top object counts as depth 1. Testing before the children are visited also bounds the
    // recursion, however deep the input goes.
    if (depth > DataJson::maxObjectDepth)
        return Status::Failure(
            fmt::format("{}: nested deeper than {} objects", where, DataJson::maxObjectDepth));
    if (entry.contains("prefab"))
        return Status::Failure(fmt::format("{}: a bundle object cannot start from a game prefab", where));
    if (auto c = entry.find("components"); c != entry.end()) {
        if (!c->is_array()) return Status::Failure(fmt::format("{}: \"components\" must be a list", where));
        for (const Json& comp : *c) {
            if (!comp.is_object() || !comp.contains("type") || !comp["type"].is_string())
                return Status::Failure(fmt::format("{}: a component without a type", where));
            const std::string type = comp["type"].get<std::string>();
            if (!AssetBundle::Allowed(type))
                return Status::Failure(fmt::format("{}: component type {} is not allowed in a bundle", where,
                                                   DataJson::Quote(type)));
        }
    }
    if (auto ch = entry.find("children"); ch != entry.end()) {
        if (!ch->is_array()) return Status::Failure(fmt::format("{}: \"children\" must be a list", where));
        for (const Json& child : *ch) {
            // The name only serves the error path here, so a child without a usable one is shown
            // as "?" and still goes through the checks.
            std::string name = child.is_object() && child.contains("name") && child["name"].is_string()
                                   ? child["name"].get<std::string>()
                                   : std::string("?");
            if (Status s = CheckEntry(child, where + "/" + name, depth + 1); !s.Ok()) return s;
        }
    }
    return Status::Success();
}

// The part of an address after its scheme, or empty when the scheme is not `scheme`.
bool HasScheme(std::string_view address, std::string_view scheme) {
    // The size test comes first so that reading the character after the scheme stays in range.
    // That character must be a colon: "files:a" does not match "file", because an "s" stands at
    // index 4.
    if (address.size() <= scheme.size() || address[scheme.size()] != ':') return false;
    // Only the address is lowered, so `scheme` has to be passed in lower case; "FILE:a" then
    // matches "file".
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
    return true;
}

std::string LastSegment(std::string_view address) {
    // The query and fragment are cut before the slash is searched for, as they may hold slashes
    // themselves: "packs/a.bundle?v=x/y" gives "a.bundle".
    std::size_t end = address.find_first_of("?#");
    if (end != std::string_view::npos) address = address.substr(0, end);
    std::size_t slash = address.find_last_of('/');
    return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

std::string Folder(std::string_view address) {
    std::size_t end = address.find_first_of("?#");
    if (end != std::string_view::npos) address = address.substr(0, end);
    std::size_t slash = address.find_last_of('/');
    // The trailing slash is kept so that a file name can be appended directly: "packs/a.bundle"
    // gives "packs/".
    return std::string(slash == std::string_view::npos ? std::string_view() : address.substr(0, slash + 1));
}

// Shared by all downloads, since the library's global setup has to be done once for the process
// and several workers may arrive together.
std::once_flag curlInit;

struct CurlSink {
    BundleDownload* owner;
    std::string* bytes;
    std::size_t limit;
    // Tells an oversized body apart from other write errors, which curl reports with the same
    // code.
    bool tooBig = false;
};

} // namespace

// ---- AssetBundle ----

bool AssetBundle::Allowed(std::string_view componentType) {
    // An exact, case-sensitive match: "light" is not accepted for "Light".
    return std::find(kAllowedTypes.begin(), kAllowedTypes.end(), componentType) != kAllowedTypes.end();
}

// All or nothing: one bad entry fails the whole bundle. Either list may be absent, which leaves it
// empty. Nothing here touches the runtime, because downloads call this from their worker.
Result<std::shared_ptr<AssetBundle>> AssetBundle::Parse(std::string_view text, const std::string& origin) {
    auto parsed = DataJson::Parse(text);
    if (!parsed)
        return Status::Failure(fmt::format("bundle '{}' is not valid JSON: {}", origin, parsed.Error()));
    const Json& root = parsed.Value();
    if (!root.is_object()) return Status::Failure(fmt::format("bundle '{}' is not a bundle file", origin));
    auto bundle = std::make_shared<AssetBundle>();
    bundle->origin = origin;
    if (auto o = root.find("objects"); o != root.end()) {
        if (!o->is_array())
            return Status::Failure(fmt::format("bundle '{}': \"objects\" must be a list", origin));
        for (const Json& entry : *o) {
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
                return Status::Failure(fmt::format("bundle '{}': every object needs a name", origin));
            std::string name = entry["name"].get<std::string>();
            if (Status s = CheckEntry(entry, fmt::format("bundle '{}', object '{}'", origin, name), 1);
                !s.Ok())
                return s;
            // The JSON is copied, so the bundle doesn't depend on the parsed document, and the
            // template handle starts empty until Build fills it.
            bundle->entries.push_back({std::move(name), entry, {}});
        }
    }
    if (auto s = root.find("scenes"); s != root.end()) {
        if (!s->is_array())
            return Status::Failure(fmt::format("bundle '{}': \"scenes\" must be a list", origin));
        for (const Json& path : *s) {
            if (!path.is_string())
                return Status::Failure(fmt::format("bundle '{}': a scene path must be a text", origin));
            bundle->scenePaths.push_back(path.get<std::string>());
        }
    }
    return bundle;
}

std::vector<std::string> AssetBundle::AllAssetNames() const {
    std::vector<std::string> names;
    for (const Entry& e : entries)
        names.push_back(e.name);
    return names;
}

GameObject* AssetBundle::Build(Entry& entry) {
    // The template is built at the first request and reused after that. If it has been destroyed
    // in the meantime the handle yields null and it is built again from the stored JSON.
    if (GameObject* built = entry.templ.Get()) return built;
    GameObject* built = SceneLoader::BuildTemplate(Runtime::Current(), entry.json, origin);
    entry.templ = Handle<GameObject>(built);
    return built;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name) {
    auto request = std::make_shared<AssetBundleRequest>();
    // A weak reference keeps a queued request from holding the bundle alive. It needs a bundle
    // owned by a shared_ptr, as Parse returns.
    std::weak_ptr<AssetBundle> self = weak_from_this();
    // Copied because the caller's text may be gone by the time the task runs.
    std::string wanted(name);
    MainThreadDispatcher::Enqueue([self, request, wanted] {
        // Set before the early exits so that a waiting caller is released in every case; a
        // missing, unloaded or unknown object shows as a finished request with an empty asset.
        request->done = true;
        auto bundle = self.lock();
        if (!bundle || bundle->unloaded) return;
        // Names may repeat in a bundle; the first entry with the name wins.
        for (Entry& e : bundle->entries)
            if (e.name == wanted) {
                request->asset = Handle<GameObject>(bundle->Build(e));
                return;
            }
        Log::ErrorF("Bundle '{}' has no object named {}", bundle->origin, DataJson::Quote(wanted));
    });
    return request;
}

void AssetBundle::Unload() {
    if (unloaded) return;
    // Set even when no runtime is left, so requests still in the queue finish without building new
    // templates.
    unloaded = true;
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) return;
    for (Entry& e : entries)
        if (GameObject* t = e.templ.Get()) rt->DestroyImmediate(t);
}

// ---- BundleDownload ----

BundleDownload::BundleDownload(std::string url_, std::uint32_t version_)
    : url(std::move(url_)), version(version_) {}

BundleDownload::~BundleDownload() {
    // The worker holds a bare pointer to this object, so it must have ended before the members go;
    // destroying a joinable std::thread would also terminate the program.
    Dispose();
}

void BundleDownload::Dispose() {
    // The flag must be set before the join, or the wait would last for the full transfer. A file
    // read notices it between chunks and an HTTPS transfer in its progress callback, so this call
    // can block for a moment. A second call finds nothing to join.
    stop = true;
    if (worker.joinable()) worker.join();
}

float BundleDownload::Progress() const {
    return progress.load();
}
bool BundleDownload::IsDone() const {
    return done;
}
std::string BundleDownload::Error() const {
    std::lock_guard lock(mutex);
    return error;
}
std::shared_ptr<AssetBundle> BundleDownload::Bundle() const {
    std::lock_guard lock(mutex);
    // Null while the download runs and also after it failed; Error tells the two apart once IsDone
    // is true.
    return done ? bundle : nullptr;
}
bool BundleDownload::FromCache() const {
    std::lock_guard lock(mutex);
    return fromCache;
}

// The log's readers live on the main thread.
void BundleDownload::Warn(std::string text) {
    MainThreadDispatcher::Enqueue([text = std::move(text)] { Log::Warning(text); });
}

// The single way out of Run, called once on each path. An empty `err` with a bundle means success.
void BundleDownload::Finish(std::string err, std::shared_ptr<AssetBundle> result, bool cached) {
    {
        std::lock_guard lock(mutex);
        error = std::move(err);
        bundle = std::move(result);
        fromCache = cached;
    }
    // A failed download keeps the progress it had reached.
    if (bundle) progress = 1.0f;
    // Must stay last: a caller that sees IsDone true may read the error, the bundle and the cache
    // flag at once and has to find them filled in.
    done = true;
}

Result<std::string> BundleDownload::FetchFile(const std::string& address, std::size_t limit, bool counts) {
    std::string path = address.substr(5);
    if (path.rfind("//", 0) == 0) path = path.substr(2);
    // A path without a leading "/" is inside the game's data folder, so data can name its own
    // source wherever the game is installed.
    if (path.empty() || path[0] != '/') path = Files::Join(dataPath, path);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return Status::Failure(fmt::format("cannot open '{}'", path));
    std::string bytes;
    std::array<char, 16384> chunk{};
    while (!stop) {
        std::size_t n = std::fread(chunk.data(), 1, chunk.size(), file);
        if (n == 0) break;
        // Tested before appending, so the buffer does not grow past the limit; a file of exactly
        // `limit` bytes still passes.
        if (bytes.size() + n > limit) {
            std::fclose(file);
            return Status::Failure(fmt::format("'{}' is larger than {} bytes", path, limit));
        }
        bytes.append(chunk.data(), n);
        // Only the bundle itself counts, not the manifest, and only when a size is known: 16384 of
        // 65536 bytes gives 0.25. The listed size may be too small, hence the cap at 1.
        if (counts && expectedSize > 0)
            progress = std::min(1.0f, static_cast<float>(bytes.size()) / static_cast<float>(expectedSize));
    }
    // fread returns 0 both at the end and on an error, so ferror decides, and it has to be asked
    // before the file is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return Status::Failure(fmt::format("cannot read '{}'", path));
    // A stopped read holds only part of the file and must not be passed on as a whole one.
    if (stop) return Status::Failure("stopped");
    return bytes;
}

Result<std::string> BundleDownload::FetchHttps(const std::string& address, std::size_t limit, bool counts) {
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl) return Status::Failure("the HTTP client could not start");
    std::string bytes;
    CurlSink sink{this, &bytes, limit};
    struct Progress {
        BundleDownload* owner;
        bool counts;
    } prog{this, counts};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    // Limits both the first request and, with the next option, its redirects to HTTPS, so a
    // redirect can't lead to a plain HTTP source.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    // Turns HTTP statuses of 400 and above into failures; otherwise the server's error page would
    // come back as if it were the manifest or the bundle.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals for its timeouts, which does not go well with worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    // Gives up after 30 seconds below one byte per second. There is no limit on the total time, so
    // a large bundle on a slow line can still finish.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Lets curl refuse early when the server announces a size over the limit; the write callback
    // counts the bytes that really arrive.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
    const std::string certs = AssetBundleCache::TrustedCertificates();
    // Without a file set by the game, curl keeps its default certificates.
    if (!certs.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, certs.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // The leading plus turns the lambda into a plain function pointer, which the variadic
    // curl_easy_setopt needs. Returning fewer bytes than were offered makes curl abort the
    // transfer.
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION,
        +[](char* data, std::size_t size, std::size_t count, void* user) -> std::size_t {
            auto* s = static_cast<CurlSink*>(user);
            const std::size_t n = size * count;
            if (s->bytes->size() + n > s->limit) {
                s->tooBig = true;
                return 0;
            }
            s->bytes->append(data, n);
            return n;
        });
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &prog);
    // The progress callback is off by default. Without this line it would not run, and Dispose
    // could not interrupt a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(
        curl, CURLOPT_XFERINFOFUNCTION,
        +[](void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) -> int {
            auto* p = static_cast<Progress*>(user);
            if (p->owner->stop) return 1;
            if (p->counts) {
                // The server's total is preferred; when it is unknown curl passes 0 and the
                // manifest's size stands in. With neither, progress stays where it is.
                const double whole =
                    total > 0 ? static_cast<double>(total) : static_cast<double>(p->owner->expectedSize);
                if (whole > 0)
                    p->owner->progress = static_cast<float>(std::min(1.0, static_cast<double>(now) / whole));
            }
            return 0;
        });
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // Checked before the result code, which would only say that writing failed.
    if (sink.tooBig) return Status::Failure(fmt::format("'{}' is larger than {} bytes", address, limit));
    if (code != CURLE_OK)
        return Status::Failure(fmt::format("'{}' could not be fetched: {}", address,
                                           errorText[0] ? errorText : curl_easy_strerror(code)));
    return bytes;
}

Result<std::string> BundleDownload::Fetch(const std::string& address, std::size_t limit, bool counts) {
    if (HasScheme(address, "file")) return FetchFile(address, limit, counts);
    if (HasScheme(address, "https")) return FetchHttps(address, limit, counts);
    return Status::Failure(
        fmt::format("the address {} is refused: bundles come only from file and https addresses",
                    DataJson::Quote(address)));
}

// Runs on the worker. It uses the paths copied in by Get and sends its warnings through the main
// thread.
void BundleDownload::Run() {
    if (!HasScheme(url, "file") && !HasScheme(url, "https")) {
        Finish(fmt::format("the address {} is refused: bundles come only from file and https addresses",
                           DataJson::Quote(url)),
               nullptr, false);
        return;
    }
    const std::string file = LastSegment(url);
    // Read on each download, even when a cached copy exists, since the expected digest comes from
    // here. A source that can't be reached therefore fails the download despite the cache.
    auto manifestText = Fetch(Folder(url) + "manifest.json", AssetBundleCache::maxManifestBytes, false);
    if (!manifestText) {
        Finish(fmt::format("the manifest of {} could not be read: {}", DataJson::Quote(url),
                           manifestText.Error()),
               nullptr, false);
        return;
    }
    auto manifest = DataJson::Parse(manifestText.Value());
    std::string digest;
    if (manifest && manifest.Value().is_object() && manifest.Value().contains("bundles") &&
        manifest.Value()["bundles"].is_array()) {
        for (const Json& row : manifest.Value()["bundles"]) {
            // The first row with this file name counts and later ones are ignored.
            if (!row.is_object() || !row.contains("file") || !row["file"].is_string() || row["file"] != file)
                continue;
            if (row.contains("sha256") && row["sha256"].is_string())
                digest = row["sha256"].get<std::string>();
            // Used for progress only; the digest decides whether the bytes are accepted.
            if (row.contains("size") && row["size"].is_number_unsigned())
                expectedSize = row["size"].get<std::size_t>();
            break;
        }
    } else {
        Finish(fmt::format("the manifest of {} is not a bundle manifest", DataJson::Quote(url)), nullptr,
               false);
        return;
    }
    // Sha256Hex writes lower case and the digests are compared as text, so a manifest in upper
    // case has to be lowered first.
    std::transform(digest.begin(), digest.end(), digest.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // 32 bytes make 64 hex digits. This also catches a file the manifest doesn't list or lists
    // without a digest, as the text is then still empty.
    if (digest.size() != 64 || digest.find_first_not_of("0123456789abcdef") != std::string::npos) {
        Finish(fmt::format("the manifest lists no SHA-256 for {}", DataJson::Quote(file)), nullptr, false);
        return;
    }

    const std::string& folder = cacheFolder;
    const std::string cached = Files::Join(folder, AssetBundleCache::CacheName(url, version));
    if (Files::Exists(cached)) {
        auto bytes = Files::ReadAllBytes(cached, AssetBundleCache::maxBundleBytes);
        if (bytes) {
            std::string text(bytes.Value().begin(), bytes.Value().end());
            // Compared with the manifest just fetched, so a bundle replaced at its source under
            // the same address and version is noticed too.
            if (AssetBundleCache::Sha256Hex(text) == digest) {
                auto parsed = AssetBundle::Parse(text, file);
                if (parsed) {
                    Finish("", std::move(parsed.Value()), true);
                    return;
                }
            }
        }
        // A cached copy that no longer matches its source is fetched anew.
        Warn(fmt::format("The cached copy of {} does not match its manifest and is fetched again",
                         DataJson::Quote(url)));
        (void)Files::Delete(cached);
    }

    auto bytes = Fetch(url, AssetBundleCache::maxBundleBytes, true);
    if (!bytes) {
        Finish(bytes.Error(), nullptr, false);
        return;
    }
    // Checked before parsing and storing, so bytes that don't match reach neither the parser nor
    // the cache.
    if (AssetBundleCache::Sha256Hex(bytes.Value()) != digest) {
        Finish(fmt::format("{} does not match the SHA-256 its manifest lists and is refused",
                           DataJson::Quote(url)),
               nullptr, false);
        return;
    }
    auto parsed = AssetBundle::Parse(bytes.Value(), file);
    if (!parsed) {
        Finish(parsed.Error(), nullptr, false);
        return;
    }
    // Storing is optional: when the folder or file can't be written, the download still succeeds
    // with a warning, and the next one fetches again.
    if (Status made = Files::CreateDirectories(folder); made.Ok()) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.Value().data());
        if (Status written = Files::WriteAllBytesSafe(cached, {data, bytes.Value().size()}); !written.Ok())
            Warn(fmt::format("Bundle {} is used without a cached copy: {}", DataJson::Quote(url),
                             written.Error()));
    } else {
        Warn(fmt::format("Bundle {} is used without a cached copy: {}", DataJson::Quote(url), made.Error()));
    }
    Finish("", std::move(parsed.Value()), false);
}

// ---- AssetBundleCache ----

std::shared_ptr<BundleDownload> AssetBundleCache::Get(const std::string& url, std::uint32_t version) {
    // The caller holds the only owning reference. If the worker shared it, the last release could
    // happen on the worker, which would then try to join itself.
    std::shared_ptr<BundleDownload> download(new BundleDownload(url, version));
    BundleDownload* d = download.get();
    // Read here, on the main thread, so the worker never reads what the game may change.
    d->dataPath = Application::DataPath();
    d->cacheFolder = Folder();
    // Started last, once the paths are in place, because Run reads them without a lock.
    d->worker = std::thread([d] { d->Run(); });
    return download;
}

std::string AssetBundleCache::Folder() {
    return Files::Join(Application::PersistentDataPath(), "bundle-cache");
}

std::string AssetBundleCache::CacheName(const std::string& url, std::uint32_t version) {
    // The version is part of the key, so a new one gets its own file. The line break keeps the two
    // parts distinct: without it, address "a1" with version 2 and "a" with version 12 would both
    // hash "a12". Hashing also yields a name free of slashes.
    return Sha256Hex(fmt::format("{}\n{}", url, version)) + ".bundle";
}

Status AssetBundleCache::ClearCache() {
    std::error_code ec;
    // A folder that doesn't exist is not an error, so clearing an empty cache succeeds. Bundles
    // already loaded stay in memory.
    std::filesystem::remove_all(Folder(), ec);
    if (ec) return Status::Failure(fmt::format("the bundle cache could not be cleared: {}", ec.message()));
    return Status::Success();
}

void AssetBundleCache::SetTrustedCertificates(std::string pemFile) {
    std::lock_guard lock(CertMutex());
    CertFile() = std::move(pemFile);
}

std::string AssetBundleCache::TrustedCertificates() {
    std::lock_guard lock(CertMutex());
    // Returned as a copy, so the caller can use it after the lock is released. It is read anew for
    // each HTTPS fetch, so a change applies from the next one.
    return CertFile();
}

std::string AssetBundleCache::Sha256Hex(std::string_view bytes) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), out, &length, EVP_sha256(), nullptr);
    std::string hex;
    hex.reserve(length * 2);
    // Two digits per byte, padded with a zero: the value 10 becomes "0a". Without the padding the
    // text would be shorter and would not match a manifest's digest.
    for (unsigned int i = 0; i < length; ++i)
        hex += fmt::format("{:02x}", out[i]);
    return hex;
}

} // namespace engine
