#pragma once
// The cut-scene sequence without conditions: it plays every time its object is enabled and
// stores nothing.
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

#include <vector>

class PlayCutScene : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> enableObjectsOnPlay;
    std::vector<engine::Handle<engine::GameObject>> disableObjectsOnPlay;
    engine::Handle<engine::Animator> FadePanal;
    float CutSceneTime = 0;
    engine::Event<> OnCutSceneStart;
    engine::Event<> OnCutSceneEnd;

    void OnEnable() override;
    void CutSceneEnded();
    void BeginCutScene();
    void FinishCutScene();
};
