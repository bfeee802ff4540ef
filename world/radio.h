#pragma once
// A radio switched by the use key; its looping sound plays in the room while it is on.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "framework/i_saveable.h"

#include <string>

namespace engine {
class Animation;
class AudioClip;
class AudioSource;
class Light;
class Renderer;
} // namespace engine

class Radio : public engine::Behaviour, public ISaveable {
public:
    engine::Handle<engine::AudioSource> radioAudioSource;
    engine::Handle<engine::AudioClip> pushButton;
    engine::Handle<engine::Renderer> meshRenderer;
    engine::Handle<engine::Light> PowerLight;
    engine::Color OnColor{0, 1, 0, 1};
    engine::Color OffColor{1, 0, 0, 1};
    engine::Handle<engine::Animation> m_animation;
    std::string OnAnimation;
    std::string OffAnimation;
    bool isOn = false;

    void Start() override;
    void UseObject();

    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;

private:
    void Show(bool on);
};
