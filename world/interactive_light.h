#pragma once
// A lamp or a wall switch, switched by the player's use key; refused with the supply's hint
// while its supply is off. The position the player chose is kept while the supply is off and
// shows again when it comes back.

#include "engine/core/behaviour.h"
#include "framework/i_saveable.h"

#include <string>

namespace engine {
class Animation;
class AudioClip;
class Light;
class MeshRenderer;
} // namespace engine
class Electricity;

class InteractiveLight : public engine::Behaviour, public ISaveable {
public:
    enum class InteractType { Lamp = 0, Switch = 1 };
    enum class LightType { Normal = 0, Animation = 1 };

    InteractType interactType = InteractType::Lamp;
    LightType lightType = LightType::Normal;
    engine::Handle<engine::Light> lightObj;
    engine::Handle<engine::MeshRenderer> emissionObj;
    engine::Handle<Electricity> electricity;
    engine::Handle<engine::Animation> animationObj;
    std::string animationName;
    std::string switchOnAnim;
    std::string switchOffAnim;
    engine::Handle<engine::AudioClip> SwitchOn;
    engine::Handle<engine::AudioClip> SwitchOff;
    float volume = 1;
    bool isPoweredOn = false;
    bool defaultPower = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void UseObject();
    void SwitchLight();
    void ToNormalType(bool lightEnb);

    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;

private:
    bool SupplyOff() const;
    void SetLight(bool on);
    void PlayOwnAnimation();
    void UpdateLamp();
};
