/*
 * Plays a cut scene as a chain of four steps: fade, swap the objects and wait, fade again, swap
 * back. Each step schedules the next by its name as a string, so renaming a method means changing
 * that string too.
 */
#include "flow/play_cut_scene.h"

#include "engine/core/reflect.h"
#include "flow/cut_scene.h"

VREX_REFLECT(PlayCutScene) {
    t.Base<engine::Behaviour>();
    t.Field("enableObjectsOnPlay", &PlayCutScene::enableObjectsOnPlay);
    t.Field("disableObjectsOnPlay", &PlayCutScene::disableObjectsOnPlay);
    t.Field("FadePanal", &PlayCutScene::FadePanal);
    t.Field("CutSceneTime", &PlayCutScene::CutSceneTime);
    t.Field("OnCutSceneStart", &PlayCutScene::OnCutSceneStart);
    t.Field("OnCutSceneEnd", &PlayCutScene::OnCutSceneEnd);
    t.Method("CutSceneEnded", &PlayCutScene::CutSceneEnded);
    t.Method("BeginCutScene", &PlayCutScene::BeginCutScene);
    t.Method("FinishCutScene", &PlayCutScene::FinishCutScene);
}

void PlayCutScene::OnEnable() {
    Invoke("BeginCutScene", CutSceneSteps::RestartFade(FadePanal.Get()));
}

void PlayCutScene::BeginCutScene() {
    OnCutSceneStart.Invoke();
    CutSceneSteps::Swap(enableObjectsOnPlay, disableObjectsOnPlay, true);
    // CutSceneTime counts from the swap to the start of the second fade, so neither fade's delay
    // is part of it.
    Invoke("CutSceneEnded", CutSceneTime);
}

void PlayCutScene::CutSceneEnded() {
    Invoke("FinishCutScene", CutSceneSteps::RestartFade(FadePanal.Get()));
}

void PlayCutScene::FinishCutScene() {
    // The objects are swapped back before the end event, so its listeners run after that change.
    CutSceneSteps::Swap(enableObjectsOnPlay, disableObjectsOnPlay, false);
    OnCutSceneEnd.Invoke();
}
