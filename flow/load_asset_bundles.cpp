/*
 * Awake starts one routine, Download, that walks assetBundleData in order: StartBundle asks the
 * cache for a bundle, TakeBundle checks the result, then NextName and PlaceRequested work through
 * its object names and FinishBundle lets it go. The steps share current, loaded, request and the
 * two indices as members, so their order matters. Update reads current on its own to move the
 * progress bar. The first failure ends the routine and leaves the error object up.
 */
#include "flow/load_asset_bundles.h"

#include "engine/core/data_json.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "engine/storage/application.h"

#include <algorithm>
#include <cmath>

// The assetbundle and www members are not registered, since they are live objects filled in while
// the routine runs.
VREX_REFLECT(LoadAssetBundles::AssetBundleData) {
    t.Field("bundleName", &LoadAssetBundles::AssetBundleData::bundleName);
    t.Field("url", &LoadAssetBundles::AssetBundleData::url);
    t.Field("objectNames", &LoadAssetBundles::AssetBundleData::objectNames);
}

VREX_REFLECT(LoadAssetBundles) {
    t.Base<engine::Behaviour>();
    t.Field("version", &LoadAssetBundles::version);
    t.Field("errorDownloadDb", &LoadAssetBundles::errorDownloadDb);
    t.Field("downloadProgress", &LoadAssetBundles::downloadProgress);
    t.Field("downloadProgressText", &LoadAssetBundles::downloadProgressText);
    t.Field("showContinue", &LoadAssetBundles::showContinue);
    t.Field("continueButtonSplash", &LoadAssetBundles::continueButtonSplash);
    t.Field("countText", &LoadAssetBundles::countText);
    t.Field("assetBundleData", &LoadAssetBundles::assetBundleData);
    t.Field("loadingObjGameplay", &LoadAssetBundles::loadingObjGameplay);
    t.Field("canLoadScene", &LoadAssetBundles::canLoadScene);
    t.Field("indexOfDownloadableFiles", &LoadAssetBundles::indexOfDownloadableFiles);
    t.Field("removeCache", &LoadAssetBundles::removeCache);
    t.Method("ResumeDownLoad", &LoadAssetBundles::ResumeDownLoad);
    // The build-index form is called from code; by name only one form can be reached.
    t.Method("BtnContinue",
             static_cast<void (LoadAssetBundles::*)(std::string)>(&LoadAssetBundles::BtnContinue));
}

void LoadAssetBundles::Awake() {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    // Clearing has to come before the routine starts, so that the first fetch already meets the
    // emptied cache. A failed clear is logged and the download goes ahead.
    if (engine::Application::isEditor && removeCache) {
        if (engine::Status cleared = engine::AssetBundleCache::ClearCache(); !cleared.Ok())
            engine::Log::Error(cleared.Error());
    }
    StartCoroutine(Download());
}

void LoadAssetBundles::OnDestroy() {
    // A fetch still running when the screen goes is stopped rather than left to finish.
    if (current) current->Dispose();
    // Each entry's www shares ownership of its download with current, so both references are
    // dropped.
    current.reset();
    for (auto& data : assetBundleData)
        data.www.reset();
}

std::uint32_t LoadAssetBundles::CacheVersion(int index) const {
    // With version 5, index 0 gives 5 and index 2 gives 15. The product is formed in 64 bits and
    // then clamped to the 32-bit range, so a large version cannot wrap round to a small number; a
    // negative version counts as 0.
    const long long v = static_cast<long long>(index + 1) * std::max(version, 0);
    return static_cast<std::uint32_t>(std::clamp<long long>(v, 0, 0xFFFFFFFFll));
}

void LoadAssetBundles::Failed(const std::string& reason) {
    engine::Log::Error("[Bundles] " + reason);
    if (engine::GameObject* panel = errorDownloadDb.Get()) panel->SetActive(true);
}

// The routine keeps what it waits on in members, not in locals: locals of a class type that
// live across a wait inside a loop are not reliably kept by every compiler this code builds with.
engine::Routine LoadAssetBundles::Download() {
    indexOfDownloadableFiles = 0;
    // The count is read afresh on each pass because placed objects may change the list. An empty
    // list goes straight to the end state without a download.
    while (true) {
        const int count = static_cast<int>(assetBundleData.size());
        if (indexOfDownloadableFiles >= count) {
            if (showContinue)
                if (engine::GameObject* button = continueButtonSplash.Get()) button->SetActive(true);
            if (engine::GameObject* loading = loadingObjGameplay.Get()) loading->SetActive(false);
            co_return;
        }
        if (engine::Text* counter = countText.Get())
            counter->text = std::to_string(indexOfDownloadableFiles + 1) + "/" + std::to_string(count);
        StartBundle();
        // The null test lets the wait end, rather than follow an empty pointer, if OnDestroy has
        // already dropped the download.
        co_await engine::WaitUntil([this] { return !current || current->IsDone(); });
        if (!TakeBundle()) co_return;
        // With canLoadScene set, no objects are placed and FinishBundle is skipped, so the bundle
        // stays loaded and its entry keeps holding it.
        if (!canLoadScene) {
            for (nameIndex = 0; NextName(); ++nameIndex) {
                co_await engine::WaitUntil([this] { return !request || request->IsDone(); });
                PlaceRequested();
            }
            FinishBundle();
        }
        // No wait lies between the Dispose in FinishBundle and this reset, so Update does not get
        // to read a disposed download.
        current.reset();
        ++indexOfDownloadableFiles;
    }
}

void LoadAssetBundles::StartBundle() {
    const std::size_t at = static_cast<std::size_t>(indexOfDownloadableFiles);
    current = engine::AssetBundleCache::Get(assetBundleData[at].url, CacheVersion(indexOfDownloadableFiles));
    assetBundleData[at].www = current;
}

bool LoadAssetBundles::TakeBundle() {
    const std::size_t at = static_cast<std::size_t>(indexOfDownloadableFiles);
    // The index is checked again because frames have passed since StartBundle used it.
    if (!current || at >= assetBundleData.size()) return false;
    // A download can end between two frames; the bar shows where it ended.
    ShowProgress(current->Progress());
    if (const std::string error = current->Error(); !error.empty()) {
        Failed(error);
        return false;
    }
    loaded = current->Bundle();
    if (!loaded) {
        Failed("the download of " + engine::DataJson::Quote(assetBundleData[at].url) + " gave no bundle");
        return false;
    }
    assetBundleData[at].assetbundle = loaded;
    if (canLoadScene) LoadSceneMethod(*loaded);
    return true;
}

bool LoadAssetBundles::NextName() {
    const std::size_t at = static_cast<std::size_t>(indexOfDownloadableFiles);
    // Dropping the old request first means that after the last name none is left for
    // PlaceRequested to place twice.
    request.reset();
    if (!loaded || at >= assetBundleData.size()) return false;
    const auto& names = assetBundleData[at].objectNames;
    if (nameIndex < 0 || static_cast<std::size_t>(nameIndex) >= names.size()) return false;
    request = loaded->LoadAssetAsync(names[static_cast<std::size_t>(nameIndex)]);
    return true;
}

void LoadAssetBundles::PlaceRequested() {
    if (!request) return;
    // A name that yields no object is skipped and the loop goes on to the next one. The copy is
    // switched on whatever state its template was in.
    if (engine::GameObject* templ = request->Asset())
        if (engine::GameObject* copy = engine::Instantiate(*templ)) copy->SetActive(true);
    request.reset();
}

void LoadAssetBundles::FinishBundle() {
    // This runs only after the last name has been placed, since NextName still loads from the
    // bundle until then.
    if (loaded) loaded->Unload();
    loaded.reset();
    const std::size_t at = static_cast<std::size_t>(indexOfDownloadableFiles);
    // The list may have been changed by a placed object's own start-up.
    if (at < assetBundleData.size()) {
        assetBundleData[at].assetbundle.reset();
        assetBundleData[at].www.reset();
    }
    if (current) current->Dispose();
}

void LoadAssetBundles::Update() {
    if (current) ShowProgress(current->Progress());
}

void LoadAssetBundles::ShowProgress(float progress) {
    engine::Image* bar = downloadProgress.Get();
    // A hidden bar stops the percentage text from being updated as well.
    if (!bar || !bar->gameObject().ActiveInHierarchy()) return;
    bar->fillAmount = std::clamp(progress, 0.0f, 1.0f);
    // The percentage is cut, not rounded: 0.759 shows 75%, and 100% appears only once progress
    // reaches 1.
    if (engine::Text* text = downloadProgressText.Get())
        text->text = std::to_string(static_cast<int>(std::trunc(progress * 100))) + "%";
}

// Reloading the active scene runs Awake on a new screen, so the sequence begins again at the first
// bundle and not at the one that failed.
void LoadAssetBundles::ResumeDownLoad() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().Name());
}

void LoadAssetBundles::BtnContinue(std::string sceneName) {
    engine::SceneManager::LoadScene(sceneName);
}

void LoadAssetBundles::BtnContinue(int sceneNumber) {
    engine::SceneManager::LoadScene(sceneNumber);
}

// Writes the number of scene paths and then each path to the log; it does not change the scene.
void LoadAssetBundles::LoadSceneMethod(const engine::AssetBundle& assetBundle) {
    const auto& paths = assetBundle.GetAllScenePaths();
    engine::Log::Info(std::to_string(paths.size()));
    for (const std::string& path : paths)
        engine::Log::Info(path);
}
