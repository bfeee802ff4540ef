/*
 * Keeps one UIFader routine running at a time and copies the fader's colour to the image each
 * frame, switching the image off once the fade has completed.
 */
#pragma once
// The full-screen fade image used for scene changes and cut-scenes.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "framework/ui_fader.h"

class UIFadePanel : public engine::Behaviour {
public:
    UIFader fader;
    engine::Handle<engine::Image> FadeImage;
    float FadeSpeed = 1;
    // Read once, in Start, to open a scene covered and fade from the image's own colour.
    bool startFadeOut = false;
    bool isFading = false;

    void FadeIn();
    void FadeOut();
    void FadeOutAndDestroy(engine::GameObject* DestroyOBJ);
    void FadeBlink(float time);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Color ImageColor() const;
    void ShowImage();
    void Run(engine::Routine fade);
    engine::Routine DestroyWhenFaded(engine::Handle<engine::GameObject> target);

    engine::RoutineHandle running;
};
