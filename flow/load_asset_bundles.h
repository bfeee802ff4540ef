#pragma once
// The asset-bundle download screen: fetches the designer's bundles one after another through
// the versioned download cache, shows which one and how far, places the named objects of each
// in the scene and offers a continue button at the end. A failure shows the error object, whose
// retry button starts the screen again.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/services/asset_bundle_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <memory>
#include <string>
#include <vector>

class LoadAssetBundles : public engine::Behaviour {
public:
    struct AssetBundleData {
        std::string bundleName;
        std::string url;
        std::vector<std::string> objectNames;
        std::shared_ptr<engine::AssetBundle> assetbundle;
        std::shared_ptr<engine::BundleDownload> www;
    };

    int version = 5;
    engine::Handle<engine::GameObject> errorDownloadDb;
    engine::Handle<engine::Image> downloadProgress;
    engine::Handle<engine::Text> downloadProgressText;
    bool showContinue = false;
    engine::Handle<engine::GameObject> continueButtonSplash;
    engine::Handle<engine::Text> countText;
    std::vector<AssetBundleData> assetBundleData;
    engine::Handle<engine::GameObject> loadingObjGameplay;
    bool canLoadScene = false;
    int indexOfDownloadableFiles = 0;
    bool removeCache = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ResumeDownLoad();
    void BtnContinue(std::string sceneName);
    void BtnContinue(int sceneNumber);
    void LoadSceneMethod(const engine::AssetBundle& assetBundle);

    // The cache version of the bundle at `index`. Every index takes part, the first included,
    // so raising `version` refreshes every bundle.
    std::uint32_t CacheVersion(int index) const;

private:
    engine::Routine Download();
    std::shared_ptr<engine::BundleDownload> current;
    std::shared_ptr<engine::AssetBundle> loaded;
    std::shared_ptr<engine::AssetBundleRequest> request;
    int nameIndex = 0;
    void StartBundle();
    // False when the routine ends here (a failure, shown).
    bool TakeBundle();
    // Asks for the object at `nameIndex`; false past the last name.
    bool NextName();
    void PlaceRequested();
    void FinishBundle();
    void Failed(const std::string& reason);
    void ShowProgress(float progress);
};
