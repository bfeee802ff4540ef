#pragma once
// A security monitor: its screen shows the picture of one of several scene cameras while it is
// on; its buttons switch it and step through the cameras, no faster than once per `antiSpam`.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/i_saveable.h"

#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Light;
class Material;
class MeshRenderer;
class RenderTexture;
} // namespace engine

class CCTV : public engine::Behaviour, public ISaveable {
public:
    std::vector<engine::Handle<engine::Camera>> Cameras;
    engine::Vector2 renderTextureSize{512, 512};
    int channel = 0;
    float antiSpam = 1;
    engine::Handle<engine::MeshRenderer> PowerButton;
    engine::Handle<engine::MeshRenderer> Display;
    engine::Handle<engine::Light> PowerLight;
    engine::Handle<engine::Material> OffMaterial;
    engine::Handle<engine::Material> RenderMaterial;
    engine::Handle<engine::AudioClip> OnSound;
    engine::Handle<engine::AudioClip> OffSound;
    engine::Handle<engine::AudioClip> ChangeChannelSound;
    engine::Handle<engine::AudioSource> audioSource;
    bool isOn = false;
    bool canChange = true;
    engine::Handle<engine::Camera> renderCamera;
    engine::Handle<engine::RenderTexture> currentRender;

    void Start() override;
    void Update() override;
    void TurnOnOff();
    void ChangeChannel();

    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;

private:
    void DisableCameras(bool clearTargets);
    engine::Routine WaitChange();
};
