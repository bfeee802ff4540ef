/*
 * Runs the bundle cache end to end against a small source folder in a temporary directory, over
 * file addresses and a local https server. A fixture publishes a bundle with a matching manifest,
 * points the application paths into that directory and steps a runtime while a download works. The
 * tests then change one part, such as the bundle's bytes, the manifest, the cached copy or the
 * certificates, and check the error, where the bytes came from and what the cache folder holds.
 * Paths and trusted certificates are process-wide, so the fixture has to outlive its fetches and
 * puts them back when it goes.
 */
#include "engine/services/asset_bundle_cache.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/storage/temp_folder_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

using namespace engine;
using engine::testing_storage::TempFolder;

namespace {

// Two top-level objects, one with a child. The tests expect AllAssetNames to give Lantern and
// Crate but not Glass, since a child is no entry of its own.
const std::string kBundle = R"({ "objects": [
  { "name": "Lantern", "position": [1, 2, 3], "children": [ { "name": "Glass" } ] },
  { "name": "Crate" } ],
  "scenes": [ "Scenes/Cellar" ] })";

// The parent folders come first because ofstream does not create them. Binary mode keeps the bytes
// on disk equal to the ones hashed, and the temporary stream is closed by the end of the
// statement, so a fetch may follow at once.
void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Takes the digest and size as given, without looking at the file, so a test can also build a
// manifest that is untrue.
std::string Manifest(const std::string& file, const std::string& sha, std::size_t size) {
    return R"({ "bundles": [ { "file": ")" + file + R"(", "sha256": ")" + sha + R"(", "size": )" +
           std::to_string(size) + " } ] }";
}

// Members are destroyed in reverse order, so the runtime ends before the log capture and the
// temporary folder. The source path is built from tmp and must stay declared after it.
struct BundleFixture {
    TempFolder tmp;
    std::string source = tmp / "source";
    LogCapture log;
    Runtime rt{RuntimeOptions{}};
    BundleFixture() {
        Log::SetConsoleEnabled(false);
        // A persistent folder inside the temporary one gives each fixture an empty cache of its
        // own.
        Application::SetPersistentDataPath(tmp / "persistent");
        Application::SetDataPath(tmp.Path());
        Publish(kBundle);
    }
    ~BundleFixture() {
        Log::SetConsoleEnabled(true);
        Application::Reset();
        AssetBundleCache::SetTrustedCertificates("");
    }
    // The source's bundle and a manifest that lists it truly.
    void Publish(const std::string& text) {
        Write(source + "/lantern.bundle", text);
        Write(source + "/manifest.json",
              Manifest("lantern.bundle", AssetBundleCache::Sha256Hex(text), text.size()));
    }
    // Polls for up to 1000 rounds of 10 ms, about ten seconds, and steps the runtime in between so
    // that work waiting for a frame can run. A timeout is recorded as a failure, but the download
    // is still returned.
    std::shared_ptr<BundleDownload> Fetch(const std::string& url, std::uint32_t version) {
        auto d = AssetBundleCache::Get(url, version);
        for (int i = 0; i < 1000 && !d->IsDone(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            rt.Step(0.02f);
        }
        EXPECT_TRUE(d->IsDone()) << url;
        return d;
    }
    std::vector<std::string> CacheFiles() {
        std::vector<std::string> names;
        std::error_code ec;
        // With the error code, a cache folder that does not exist yet gives an empty list instead
        // of an exception. Directory order is unspecified, so a comparison with several names
        // would need sorting first.
        for (auto& e : std::filesystem::directory_iterator(AssetBundleCache::Folder(), ec))
            names.push_back(e.path().filename().string());
        return names;
    }
};

TEST(AssetBundleCache, AFileSourceIsVerifiedCachedByVersionAndServedFromTheCache) {
    BundleFixture f;
    const std::string url = "file://" + f.source + "/lantern.bundle";
    auto first = f.Fetch(url, 5);
    ASSERT_EQ(first->Error(), "");
    ASSERT_NE(first->Bundle(), nullptr);
    EXPECT_FALSE(first->FromCache());
    EXPECT_EQ(first->Progress(), 1.0f);
    EXPECT_EQ(first->Bundle()->AllAssetNames(), (std::vector<std::string>{"Lantern", "Crate"}));
    EXPECT_EQ(first->Bundle()->GetAllScenePaths(), (std::vector<std::string>{"Scenes/Cellar"}));
    // Named by a hash of the address and version, never by a name from either.
    EXPECT_EQ(f.CacheFiles(), (std::vector<std::string>{AssetBundleCache::CacheName(url, 5)}));
    EXPECT_NE(AssetBundleCache::CacheName(url, 5), AssetBundleCache::CacheName(url, 10));

    // The same version comes from the cache, even with the source gone.
    std::filesystem::remove(f.source + "/lantern.bundle");
    auto again = f.Fetch(url, 5);
    EXPECT_EQ(again->Error(), "");
    EXPECT_TRUE(again->FromCache());
    // A new version is fetched again.
    auto newer = f.Fetch(url, 10);
    // The bundle file is still gone, so an error here shows that version 10 went to the source and
    // did not take version 5's copy.
    EXPECT_FALSE(newer->Error().empty());

    // A relative file address is inside the data folder.
    f.Publish(kBundle);
    // The fixture's data path is the temporary folder, so this reaches source/lantern.bundle
    // there, which the Publish above put back.
    auto relative = f.Fetch("file:source/lantern.bundle", 5);
    EXPECT_EQ(relative->Error(), "");
}

TEST(AssetBundleCache, RefusesWhatTheManifestDoesNotVouchForAndCachesNothing) {
    // One refused source per row. An empty url stands for the file address of the fixture's own
    // bundle.
    struct Case {
        const char* what;
        std::string url;
        std::string manifest; // empty: the true one
        std::string bundle;   // empty: the usual one
        const char* error;
    };
    const std::string sha = AssetBundleCache::Sha256Hex(kBundle);
    // Its row lists the true digest of this text, so the bytes match the manifest and the refusal
    // comes from the component type.
    const std::string acting =
        R"({ "objects": [ { "name": "Lantern", "components": [ { "type": "Button" } ] } ] })";
    // The size of 10 is not the real length of these bundles, yet the expected errors name the
    // digest, the listing or the component. The changed bundle differs from the listed one by a
    // single added space.
    const std::vector<Case> cases = {
        {"plain http", "http://example.invalid/lantern.bundle", "", "", "only from file and https"},
        {"another scheme", "ftp://example.invalid/lantern.bundle", "", "", "only from file and https"},
        {"no scheme", "source/lantern.bundle", "", "", "only from file and https"},
        {"a changed bundle", "", Manifest("lantern.bundle", sha, 10), kBundle + " ",
         "does not match the SHA-256"},
        {"a bundle the manifest leaves out", "", Manifest("other.bundle", sha, 10), "", "lists no SHA-256"},
        {"a manifest that is no manifest", "", "[1, 2]", "", "is not a bundle manifest"},
        {"a component that acts", "", Manifest("lantern.bundle", AssetBundleCache::Sha256Hex(acting), 10),
         acting, "\"Button\" is not allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture per row, so the empty-cache check cannot be affected by an earlier row,
        // and the true manifest is in place unless the row replaces it.
        BundleFixture f;
        const std::string bundle = c.bundle.empty() ? kBundle : c.bundle;
        Write(f.source + "/lantern.bundle", bundle);
        if (!c.manifest.empty()) Write(f.source + "/manifest.json", c.manifest);
        auto d = f.Fetch(c.url.empty() ? "file://" + f.source + "/lantern.bundle" : c.url, 5);
        EXPECT_NE(d->Error().find(c.error), std::string::npos) << d->Error();
        EXPECT_EQ(d->Bundle(), nullptr);
        EXPECT_TRUE(f.CacheFiles().empty());
    }
}

TEST(AssetBundleCache, ACachedCopyThatNoLongerMatchesIsFetchedAgain) {
    BundleFixture f;
    const std::string url = "file://" + f.source + "/lantern.bundle";
    ASSERT_EQ(f.Fetch(url, 5)->Error(), "");
    // The replacement is a well-formed bundle with no objects. It would parse, so only hashing the
    // cached copy again can tell that it is not the listed one; the two names below come from the
    // source.
    Write(AssetBundleCache::Folder() + "/" + AssetBundleCache::CacheName(url, 5), R"({ "objects": [] })");
    auto d = f.Fetch(url, 5);
    EXPECT_EQ(d->Error(), "");
    EXPECT_FALSE(d->FromCache());
    ASSERT_NE(d->Bundle(), nullptr);
    EXPECT_EQ(d->Bundle()->AllAssetNames().size(), 2u);
}

TEST(AssetBundleCache, ObjectsLoadInALaterFrameAndTheirCopiesOutliveTheBundle) {
    BundleFixture f;
    auto d = f.Fetch("file://" + f.source + "/lantern.bundle", 0);
    auto bundle = d->Bundle();
    ASSERT_NE(bundle, nullptr);
    auto request = bundle->LoadAssetAsync("Lantern");
    // Treated as a plain name and not as a path. No object is called that, so the request still
    // completes, with a null asset and a log line.
    auto missing = bundle->LoadAssetAsync("../Lantern");
    EXPECT_FALSE(request->IsDone());
    f.rt.Step(0.02f);
    ASSERT_TRUE(request->IsDone());
    ASSERT_NE(request->Asset(), nullptr);
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Asset(), nullptr);
    EXPECT_TRUE(f.log.Contains("has no object named \"../Lantern\""));

    GameObject* copy = f.rt.Instantiate(*request->Asset());
    ASSERT_NE(copy, nullptr);
    bundle->Unload();
    f.rt.Step(0.02f);
    // The request holds a handle and not a bare pointer, so it reads null once the template is
    // destroyed.
    EXPECT_EQ(request->Asset(), nullptr) << "the template goes with the bundle";
    // The one child is Glass, and the position is the [1, 2, 3] of the bundle text: the copy kept
    // both without its template.
    ASSERT_EQ(copy->transform().ChildCount(), 1);
    EXPECT_EQ(copy->transform().Position(), Vector3(1, 2, 3));
}

// A local https server: the openssl tool's file server, with a certificate made for the test.
struct LocalHttps {
    std::string folder;
    std::string cert;
    // Stays 0 when any step of the start fails, which the test checks before it uses the server. A
    // pid of 0 likewise means there is nothing to stop.
    int port = 0;
    pid_t pid = 0;
    LocalHttps(const std::string& served, const std::string& work)
        : folder(served), cert(work + "/cert.pem") {
        const std::string key = work + "/key.pem";
        // The alternative name has to cover localhost, the host in the test's address, or the
        // certificate would be refused even when trusted. With -nodes the key has no passphrase,
        // so nothing waits for input.
        const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost "
                                 "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout '" +
                                 key + "' -out '" + cert + "' > /dev/null 2>&1";
        if (std::system(make.c_str()) != 0) return;
        const std::string log = work + "/server.log";
        // Port 0 lets the system pick a free port. -WWW serves files relative to the working
        // directory, hence the cd, and $! is the id of the server put in the background.
        const std::string start = "cd '" + folder + "' && { openssl s_server -WWW -accept 0 -cert '" + cert +
                                  "' -key '" + key + "' > '" + log + "' 2>&1 & echo $! > '" + work +
                                  "/pid'; }";
        if (std::system(start.c_str()) != 0) return;
        for (int i = 0; i < 200 && port == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            auto text = Files::ReadAllText(log);
            std::smatch m;
            std::string s = text ? text.Value() : "";
            if (std::regex_search(s, m, std::regex(R"(ACCEPT .*:(\d+))"))) port = std::stoi(m[1]);
        }
        // Read even when no port turned up, so the destructor can still stop the process.
        auto pidText = Files::ReadAllText(work + "/pid");
        if (pidText) pid = static_cast<pid_t>(std::atoi(pidText.Value().c_str()));
    }
    ~LocalHttps() {
        // The guard matters: kill with pid 0 would signal the test's whole process group.
        if (pid > 0) ::kill(pid, SIGTERM);
    }
};

TEST(AssetBundleCache, AnHttpsSourceIsFetchedThroughTheHttpClientAndItsCertificateChecked) {
    BundleFixture f;
    std::filesystem::create_directories(f.tmp / "server");
    LocalHttps server(f.source, f.tmp / "server");
    ASSERT_GT(server.port, 0) << "the local https server did not start";
    const std::string url = "https://localhost:" + std::to_string(server.port) + "/lantern.bundle";

    // Not trusted: the system's certificates do not know the test's own.
    auto untrusted = f.Fetch(url, 5);
    EXPECT_NE(untrusted->Error().find("could not be fetched"), std::string::npos) << untrusted->Error();
    EXPECT_TRUE(f.CacheFiles().empty());

    // The certificate is self-signed, so the same file serves as the list of trusted issuers.
    AssetBundleCache::SetTrustedCertificates(server.cert);
    auto d = f.Fetch(url, 5);
    ASSERT_EQ(d->Error(), "");
    ASSERT_NE(d->Bundle(), nullptr);
    EXPECT_EQ(d->Bundle()->AllAssetNames().front(), "Lantern");
    EXPECT_EQ(f.CacheFiles().size(), 1u);

    // A changed bundle behind the same manifest is refused over https as well.
    Write(f.source + "/lantern.bundle", kBundle + "\n");
    // A new version, because version 5 is already cached and could be answered without asking the
    // server.
    auto changed = f.Fetch(url, 10);
    EXPECT_NE(changed->Error().find("does not match"), std::string::npos) << changed->Error();
}

} // namespace
