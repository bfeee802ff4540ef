#pragma once
// A cut-scene played once per game: the fade restarts, and halfway through it one set of objects
// is swapped for another for CutSceneTime seconds; the same on the way out, after which the
// cut-scene is stored as seen. In the tutorial it plays every time.
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

#include <vector>

class CutScene : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> Brumlok;
    std::vector<engine::Handle<engine::GameObject>> enableObjectsOnPlay;
    std::vector<engine::Handle<engine::GameObject>> disableObjectsOnPlay;
    engine::Handle<engine::Animator> FadePanal;
    float CutSceneTime = 0;
    int cutsceneNumber = 0;
    int actNumber = 0;
    bool playCutSceneOnEnable = false;
    bool isAlwaysPlay = false;
    engine::Event<> OnCutSceneStart;
    engine::Event<> OnCutSceneEnd;

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void CutSceneEnded();
    void ChangePlayerPosition(engine::GameObject* position);
    // The two halfway moments, called by name after the fade's half clip.
    void BeginCutScene();
    void FinishCutScene();

private:
    bool Unseen() const;
    void Play();
};

// The steps a cut-scene and its always-playing variant share.
namespace CutSceneSteps {
// Restarts the fade and gives half the length of its current clip.
float RestartFade(engine::Animator* fade);
void Swap(const std::vector<engine::Handle<engine::GameObject>>& enable,
          const std::vector<engine::Handle<engine::GameObject>>& disable, bool playing);
} // namespace CutSceneSteps
