#pragma once
// A hint shown once when the player walks in, at once or after a delay, with an optional sound;
// an input name between braces in its text becomes the name of the key bound to it. Whether it
// was shown, and whether it is on at all, go into the slot save.
#include "engine/core/behaviour.h"
#include "framework/i_saveable.h"

#include <string>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine
class InputController;
class Vrex_GameManager;

class TriggerHint : public engine::Behaviour, public ISaveable {
public:
    std::string Hint;
    float TimeShow = 3;
    float ShowAfter = 0;
    engine::Handle<engine::AudioClip> HintSound;
    float timer = 0;
    bool timedShow = false;
    bool isShown = false;
    engine::Handle<Vrex_GameManager> gameManager;
    engine::Handle<InputController> inputController;
    engine::Handle<engine::AudioSource> soundEffects;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;

private:
    void ShowHint();
};
