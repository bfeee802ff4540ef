/*
 * Plays a cut-scene as a chain of delayed calls: Play, BeginCutScene, CutSceneEnded,
 * FinishCutScene. Each link schedules the next by name through Invoke, so renaming one of these
 * methods means changing its string too. With a 2 s fade clip and a CutSceneTime of 3, the objects
 * swap at 1 s, the second fade starts at 4 s and everything is put back at 5 s.
 */
#include "flow/cut_scene.h"

#include "engine/core/reflect.h"
#include "engine/physics/collider.h"
#include "engine/storage/stored_settings.h"
#include "framework/constants.h"
#include "framework/vrex_game_manager.h"

VREX_REFLECT(CutScene) {
    t.Base<engine::Behaviour>();
    t.Field("Brumlok", &CutScene::Brumlok);
    t.Field("enableObjectsOnPlay", &CutScene::enableObjectsOnPlay);
    t.Field("disableObjectsOnPlay", &CutScene::disableObjectsOnPlay);
    t.Field("FadePanal", &CutScene::FadePanal);
    t.Field("CutSceneTime", &CutScene::CutSceneTime);
    t.Field("cutsceneNumber", &CutScene::cutsceneNumber);
    t.Field("actNumber", &CutScene::actNumber);
    t.Field("playCutSceneOnEnable", &CutScene::playCutSceneOnEnable);
    t.Field("isAlwaysPlay", &CutScene::isAlwaysPlay);
    t.Field("OnCutSceneStart", &CutScene::OnCutSceneStart);
    t.Field("OnCutSceneEnd", &CutScene::OnCutSceneEnd);
    t.Method("CutSceneEnded", &CutScene::CutSceneEnded);
    t.Method("ChangePlayerPosition", &CutScene::ChangePlayerPosition);
    t.Method("BeginCutScene", &CutScene::BeginCutScene);
    t.Method("FinishCutScene", &CutScene::FinishCutScene);
}

namespace CutSceneSteps {
// Switching the object off and on starts the animation over, and the clip is read only afterwards,
// when it is the one now playing. Without a fade or a clip the delay is 0, so the swap follows
// without waiting for a fade.
float RestartFade(engine::Animator* fade) {
    if (!fade) return 0;
    engine::GameObject& go = fade->gameObject();
    go.SetActive(false);
    go.SetActive(true);
    const auto clips = fade->GetCurrentAnimatorClipInfo(0);
    return clips.empty() ? 0 : clips.front().length / 2;
}

// The enable list is applied last, so an object in both lists is active during the cut-scene and
// inactive after it. Earlier states are not remembered: the way back simply sets the opposite.
void Swap(const std::vector<engine::Handle<engine::GameObject>>& enable,
          const std::vector<engine::Handle<engine::GameObject>>& disable, bool playing) {
    for (auto& o : disable)
        if (engine::GameObject* go = o.Get()) go->SetActive(!playing);
    for (auto& o : enable)
        if (engine::GameObject* go = o.Get()) go->SetActive(playing);
}
} // namespace CutSceneSteps

// The status is true while the cut-scene has not been seen; SetCutSceneStatus turns it false.
bool CutScene::Unseen() const {
    return Constants::GetCutSceneStatus(cutsceneNumber, actNumber);
}

void CutScene::Start() {
    // Having seen either of these two cut-scenes is enough, hence the negated statuses.
    const bool brumlokMet = !Constants::GetCutSceneStatus(1, 4) || !Constants::GetCutSceneStatus(2, 0);
    if (brumlokMet && Brumlok && engine::StoredSettings::GetInt("TobboPlacedOnBed", 0) == 0)
        Brumlok->SetActive(true);
}

void CutScene::OnEnable() {
    if ((playCutSceneOnEnable && Unseen()) || Constants::CurrentActPlaying() == -1 || isAlwaysPlay) Play();
}

void CutScene::OnTriggerEnter(engine::Collider& other) {
    // This branch ignores the tag, so whatever collider enters first starts the cut-scene. The
    // flag is cleared before playing, and later entries must pass the player test below.
    if (isAlwaysPlay) {
        isAlwaysPlay = false;
        Play();
    } else if (other.gameObject().CompareTag("Player") &&
               (Unseen() || Constants::CurrentActPlaying() == -1)) {
        Play();
    }
}

void CutScene::Play() {
    Invoke("BeginCutScene", CutSceneSteps::RestartFade(FadePanal.Get()));
}

void CutScene::BeginCutScene() {
    OnCutSceneStart.Invoke();
    CutSceneSteps::Swap(enableObjectsOnPlay, disableObjectsOnPlay, true);
    Invoke("CutSceneEnded", CutSceneTime);
}

void CutScene::CutSceneEnded() {
    Invoke("FinishCutScene", CutSceneSteps::RestartFade(FadePanal.Get()));
}

void CutScene::FinishCutScene() {
    CutSceneSteps::Swap(enableObjectsOnPlay, disableObjectsOnPlay, false);
    // Stored before the event, so listeners already find the cut-scene marked as seen.
    Constants::SetCutSceneStatus(cutsceneNumber, actNumber);
    OnCutSceneEnd.Invoke();
}

void CutScene::ChangePlayerPosition(engine::GameObject* position) {
    Vrex_GameManager* gm = Vrex_GameManager::Instance();
    engine::GameObject* player = gm ? gm->Player.Get() : nullptr;
    if (!player || !position) return;
    player->transform().SetPosition(position->transform().Position());
    player->transform().SetRotation(position->transform().Rotation());
}
