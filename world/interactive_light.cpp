/*
 * Switches a lamp or a wall switch and keeps it in step with an optional power supply. UseObject
 * refuses while the supply is off and otherwise hands over to SwitchLight, which flips the state
 * and plays the sound. Two flags carry that state: isPoweredOn is the current one and defaultPower
 * the chosen one. Update recomputes a switch's isPoweredOn from defaultPower and the supply,
 * whereas a lamp keeps its flag and has the supply mask only the light.
 */
#include "world/interactive_light.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "world/electricity.h"

using IL = InteractiveLight;

VREX_REFLECT(InteractiveLight) {
    t.Base<engine::Behaviour>();
    t.Field("interactType", &IL::interactType);
    t.Field("lightType", &IL::lightType);
    t.Field("lightObj", &IL::lightObj);
    t.Field("emissionObj", &IL::emissionObj);
    t.Field("electricity", &IL::electricity);
    t.Field("animationObj", &IL::animationObj);
    t.Field("animationName", &IL::animationName);
    t.Field("switchOnAnim", &IL::switchOnAnim);
    t.Field("switchOffAnim", &IL::switchOffAnim);
    t.Field("SwitchOn", &IL::SwitchOn);
    t.Field("SwitchOff", &IL::SwitchOff);
    t.Field("volume", &IL::volume);
    t.Field("isPoweredOn", &IL::isPoweredOn);
    t.Field("defaultPower", &IL::defaultPower);
    t.Method("UseObject", &IL::UseObject);
    t.Method("SwitchLight", &IL::SwitchLight);
    t.Method("ToNormalType", &IL::ToNormalType);
}

[[maybe_unused]] static const bool registeredInteractiveLightEnums =
    engine::RegisterEnum<IL::InteractType>(
        {{"Lamp", IL::InteractType::Lamp}, {"Switch", IL::InteractType::Switch}}) &&
    engine::RegisterEnum<IL::LightType>(
        {{"Normal", IL::LightType::Normal}, {"Animation", IL::LightType::Animation}});

void InteractiveLight::Awake() {
    if (!emissionObj) emissionObj.Reset(GetComponent<engine::MeshRenderer>());
    if (!lightObj) lightObj.Reset(GetComponentInChildren<engine::Light>());
    // When a light is found, its enabled state replaces whatever isPoweredOn held from the scene.
    if (engine::Light* light = lightObj.Get()) isPoweredOn = light->Enabled();
}

// Lamps and switches start before the supply (its execution order is later), so each keeps the
// state the scene gives it; the supply's first step then darkens them until it is switched on.
void InteractiveLight::Start() {
    // The chosen state is stored before the supply is mixed in. With the item on and the supply
    // off, defaultPower stays true while isPoweredOn becomes false.
    defaultPower = isPoweredOn;
    if (Electricity* supply = electricity.Get()) isPoweredOn = supply->isPoweredOn && isPoweredOn;
    PlayOwnAnimation();
}

bool InteractiveLight::SupplyOff() const {
    const Electricity* supply = electricity.Get();
    // Having no supply counts as being powered, so an unconnected lamp or switch always works.
    return supply && !supply->isPoweredOn;
}

void InteractiveLight::SetLight(bool on) {
    if (engine::Light* light = lightObj.Get()) light->SetEnabled(on);
}

void InteractiveLight::PlayOwnAnimation() {
    engine::Animation* anim = animationObj.Get();
    if (!anim || !isPoweredOn || lightType != LightType::Animation) return;
    anim->Play(interactType == InteractType::Switch ? switchOnAnim : animationName);
}

void InteractiveLight::Update() {
    if (interactType == InteractType::Switch) {
        // When power returns the switch takes its chosen position back: with defaultPower true,
        // isPoweredOn reads false during the outage and true afterwards.
        if (electricity) isPoweredOn = SupplyOff() ? false : defaultPower;
        return;
    }
    UpdateLamp();
}

void InteractiveLight::UpdateLamp() {
    if (lightType == LightType::Normal) {
        // A Normal lamp gets its light written on each update, which is why SwitchLight changes
        // only the flags for it.
        SetLight(isPoweredOn && !SupplyOff());
    } else if (electricity) {
        engine::Animation* anim = animationObj.Get();
        if (SupplyOff()) {
            if (anim) anim->Stop();
            SetLight(false);
        } else if (isPoweredOn && anim && !anim->IsPlaying()) {
            // Reached when power is back after the Stop above. The IsPlaying test keeps a running
            // clip from being started again on each update.
            anim->Play();
        }
    }
    engine::MeshRenderer* glow = emissionObj.Get();
    engine::Material* m = glow ? glow->GetMaterial() : nullptr;
    if (!m) return;
    const engine::Light* light = lightObj.Get();
    // The glow copies the light's actual state, so this must come after the light was set above.
    // With no light the material goes black.
    m->SetColor("_EmissionColor",
                light && light->Enabled() ? engine::Color::White() : engine::Color::Black());
}

void InteractiveLight::UseObject() {
    if (SupplyOff()) {
        // SupplyOff is true only when a supply is set, so the handle needs no test of its own
        // here.
        electricity->ShowOffHint();
        return;
    }
    SwitchLight();
}

// Does not look at the supply itself; that check is made in UseObject, so a direct call switches
// even during an outage.
void InteractiveLight::SwitchLight() {
    engine::Animation* anim = animationObj.Get();
    const bool animated = lightType == LightType::Animation;
    if (isPoweredOn) {
        if (animated && interactType == InteractType::Switch) {
            if (anim) anim->Play(switchOffAnim);
        } else if (animated) {
            if (anim) anim->Stop();
            SetLight(false);
        }
        if (engine::AudioClip* clip = SwitchOff.Get())
            engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), volume);
        // Both flags change together. If defaultPower kept its old value, the next Update would
        // undo the change on a switch that has a supply.
        isPoweredOn = defaultPower = false;
        return;
    }
    if (animated && anim) anim->Play(interactType == InteractType::Switch ? switchOnAnim : animationName);
    if (engine::AudioClip* clip = SwitchOn.Get())
        engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), volume);
    isPoweredOn = defaultPower = true;
}

void InteractiveLight::ToNormalType(bool lightEnb) {
    // From here on UpdateLamp takes the Normal branch, which drives the light from isPoweredOn and
    // no longer restarts the clip.
    lightType = LightType::Normal;
    if (engine::Animation* anim = animationObj.Get()) anim->Stop();
    SetLight(lightEnb);
    defaultPower = isPoweredOn = lightEnb;
}

std::optional<engine::Json> InteractiveLight::OnSave() {
    return engine::Json{{"isPoweredOn", isPoweredOn}, {"defaultPower", defaultPower}};
}

void InteractiveLight::OnLoad(const engine::Json& data) {
    auto read = [&](const char* key, bool& into) {
        // A block that is not an object fails the test below for either key, so both are logged
        // and both flags keep their values.
        auto it = data.is_object() ? data.find(key) : data.end();
        if (data.is_object() && it != data.end() && it->is_boolean()) {
            into = it->get<bool>();
            return;
        }
        engine::Log::Error("[InteractiveLight] " + gameObject().Name() + ": the saved \"" + key +
                           "\" is missing or not a flag");
    };
    read("isPoweredOn", isPoweredOn);
    read("defaultPower", defaultPower);
    // Starts the clip that fits the loaded state; it plays nothing when the loaded isPoweredOn is
    // false.
    PlayOwnAnimation();
}
