/*
 * Runs the loader scene from start to hand-over. Start sets up the screen, reads the scene's name
 * from Prefs and passes it to LoadLevelAsync, which fills in the texts and starts the LoadScene
 * routine. After the configured wait, that routine lets SceneTool load and switch by itself or,
 * with SwitchManually, holds the loaded scene until a key press or touch and the fade are over.
 */
#include "framework/scene_loader.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/spinner.h"
#include "framework/constants.h"
#include "framework/fade_panel_control.h"
#include "framework/prefs.h"
#include "framework/tips_manager.h"

using Brackwell::Scene::SceneTool;
using Vrex::Prefs::Prefs;

VREX_REFLECT(SceneLoader) {
    using L = SceneLoader;
    t.Base<engine::Behaviour>();
    t.Field("sceneInfos", &L::sceneInfos);
    t.Field("fadeController", &L::fadeController);
    t.Field("tipsManager", &L::tipsManager);
    t.Field("SpinnerGO", &L::SpinnerGO);
    t.Field("sceneName", &L::sceneName);
    t.Field("sceneDescription", &L::sceneDescription);
    t.Field("backgroundImg", &L::backgroundImg);
    t.Field("manuallySwitchText", &L::manuallySwitchText);
    t.Field("MainCamera", &L::MainCamera);
    t.Field("SwitchManually", &L::SwitchManually);
    t.Field("threadPriority", &L::threadPriority);
    t.Field("timeBeforeLoad", &L::timeBeforeLoad);
    t.Method("LoadLevelAsync", &L::LoadLevelAsync);
}

[[maybe_unused]] static const bool registeredPriorities =
    engine::RegisterEnum<Brackwell::Scene::ThreadPriority>(
        {{"Low", Brackwell::Scene::ThreadPriority::Low},
         {"BelowNormal", Brackwell::Scene::ThreadPriority::BelowNormal},
         {"Normal", Brackwell::Scene::ThreadPriority::Normal},
         {"High", Brackwell::Scene::ThreadPriority::High}});

void SceneLoader::Start() {
    engine::Time::SetTimeScale(1);
    if (auto* spinner = SpinnerGO.Get()) spinner->SetActive(true);
    if (auto* prompt = manuallySwitchText.Get()) prompt->SetActive(false);
    SetTipsShown(true);
    // Must be set before LoadLevelAsync: SceneTool copies it into the load operation when the load
    // begins.
    SceneTool::threadPriority = threadPriority;
    if (Prefs::Exist(Prefs::LOAD_LEVEL_NAME)) {
        std::string scene = Prefs::Game_LevelName();
        engine::Log::Info("scene to load = " + scene);
        LoadLevelAsync(scene);
    } else {
        if (auto* spinnerObject = SpinnerGO.Get())
            if (auto* spinner = spinnerObject->GetComponent<Spinner>()) spinner->isSpinning = false;
        engine::Log::Error("Loading Error: There is no scene to load!");
    }
    // Replaces the handle from scene data when a camera is found; the manual path of LoadScene
    // destroys that object before it hands over.
    if (auto* camera = engine::Runtime::Current().FindObjectOfType<engine::Camera>())
        MainCamera = &camera->gameObject();
}

std::string SceneLoader::DescriptionFor(int act) const {
    if (sceneInfos.empty()) return {};
    // The entries count from act 0, so act 5 and the tutorial need at least six of them; with six,
    // act 6 gives an empty text.
    int index = act == -1 ? 5 : act;
    if (index < 0 || index >= static_cast<int>(sceneInfos.size())) return {};
    return sceneInfos[static_cast<std::size_t>(index)].SceneDescription;
}

void SceneLoader::LoadLevelAsync(const std::string& scene) {
    if (auto* text = sceneName.Get()) text->SetText(scene);
    if (auto* text = sceneDescription.Get()) text->SetText(DescriptionFor(Constants::CurrentActPlaying()));
    StartCoroutine(LoadScene(scene, timeBeforeLoad));
}

// Takes the name by value because the routine outlives the call: a reference could dangle after
// the first wait.
engine::Routine SceneLoader::LoadScene(std::string scene, int wait) {
    co_await engine::WaitForSeconds(static_cast<float>(wait));
    if (!SwitchManually) {
        StartCoroutine(SceneTool::LoadSceneAsyncSwitch(scene));
        co_return;
    }
    // Runs beside this routine, which watches LoadingDone. The call itself clears that flag, so a
    // true left from an earlier load can't end the wait below.
    StartCoroutine(SceneTool::LoadSceneAsync(scene, engine::LoadSceneMode::Single));
    // The waits are named, not temporaries of the co_await: the compiler mishandles those.
    engine::WaitUntil ready([] { return SceneTool::LoadingDone; });
    co_await ready;
    if (auto* spinner = SpinnerGO.Get()) spinner->SetActive(false);
    if (auto* prompt = manuallySwitchText.Get()) prompt->SetActive(true);
    SetTipsShown(false);
    engine::WaitUntil pressed([] { return engine::Input::AnyKey() || engine::Input::TouchCount() > 0; });
    co_await pressed;
    if (auto* fade = fadeController.Get()) {
        fade->FadeInPanel();
        // The wait checks a handle instead of the raw pointer, so it also ends when the panel is
        // destroyed while fading.
        engine::Handle<FadePanelControl> watched = fade;
        engine::WaitWhile fading([watched] { return watched && watched->isFading(); });
        co_await fading;
    }
    if (auto* camera = MainCamera.Get()) engine::Destroy(camera);
    // Acts only once LoadingDone is true, which the first wait has made sure of.
    SceneTool::AllowSceneActivation();
}

void SceneLoader::SetTipsShown(bool shown) {
    TipsManager* tips = tipsManager.Get();
    if (!tips) return;
    if (auto* text = tips->TipsText.Get()) text->gameObject().SetActive(shown);
}
