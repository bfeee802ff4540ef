/*
 * Sets a light each frame from its supply, its switch or its flicker clip, and makes the object's
 * materials glow to match. Awake finds the components, Update picks the rule by lightType and then
 * colours the materials from the light's real state. EnableLight works beside this, switching the
 * light on and starting a routine that puts it out.
 */
#include "world/simple_light.h"

#include "engine/animation/animation.h"
#include "engine/core/reflect.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "world/electricity.h"
#include "world/interactive_light.h"

VREX_REFLECT(SimpleLight) {
    t.Base<engine::Behaviour>();
    t.Field("anim", &SimpleLight::anim);
    t.Field("meshRenderer", &SimpleLight::meshRenderer);
    t.Field("lightType", &SimpleLight::lightType);
    t.Field("lightObj", &SimpleLight::lightObj);
    t.Field("electricity", &SimpleLight::electricity);
    t.Field("interactiveLight", &SimpleLight::interactiveLight);
    t.Method("EnableLight", &SimpleLight::EnableLight);
}

[[maybe_unused]] static const bool registeredSimpleLightType = engine::RegisterEnum<SimpleLight::LightType>(
    {{"Static", SimpleLight::LightType::Static},
     {"SwitchControlled", SimpleLight::LightType::SwitchControlled},
     {"Flickering", SimpleLight::LightType::Flickering}});

void SimpleLight::Awake() {
    // Only a flickering light looks up its clip player; for the other types anim stays as it was
    // set.
    if (lightType == LightType::Flickering) anim.Reset(GetComponent<engine::Animation>());
    meshRenderer.Reset(GetComponent<engine::MeshRenderer>());
}

void SimpleLight::SetLight(bool on) {
    if (engine::Light* light = lightObj.Get()) light->SetEnabled(on);
}

void SimpleLight::Update() {
    const Electricity* supply = electricity.Get();
    switch (lightType) {
    case LightType::SwitchControlled:
        // Without a linked switch the light is left as it is.
        if (const InteractiveLight* control = interactiveLight.Get()) SetLight(control->isPoweredOn);
        break;
    case LightType::Flickering:
        // The supply is looked at only while the clip is not playing, so a running clip is not cut
        // short here.
        if (engine::Animation* a = anim.Get(); a && !a->IsPlaying()) {
            // A flickering light with no supply counts as powered, while a static one with no
            // supply is left alone.
            if (!supply || supply->isPoweredOn) {
                a->Play();
                SetLight(true);
            } else {
                a->Stop();
                SetLight(false);
            }
        }
        break;
    case LightType::Static:
        if (supply) SetLight(supply->isPoweredOn);
        break;
    }
    engine::MeshRenderer* renderer = meshRenderer.Get();
    if (!renderer) return;
    const engine::Light* light = lightObj.Get();
    // A missing light gives black, the same as one that is off.
    const engine::Color glow = light && light->Enabled() ? engine::Color::White() : engine::Color::Black();
    for (engine::Material* m : renderer->GetMaterials())
        if (m) m->SetColor("_EmissionColor", glow);
}

void SimpleLight::EnableLight() {
    SetLight(true);
    StartCoroutine(DisableLight());
}

engine::Routine SimpleLight::DisableLight() {
    co_await engine::WaitForSeconds(2);
    SetLight(false);
}
