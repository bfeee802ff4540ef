/*
 * Switches a radio between playing and silent, keeping sound, glow, button animation and lamp in
 * step. Show applies a position and records it in isOn; UseObject calls it with the opposite
 * position, Start with the initial one if that is on, and OnLoad with the saved one.
 */
#include "world/radio.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

VREX_REFLECT(Radio) {
    t.Base<engine::Behaviour>();
    t.Field("radioAudioSource", &Radio::radioAudioSource);
    t.Field("pushButton", &Radio::pushButton);
    t.Field("meshRenderer", &Radio::meshRenderer);
    t.Field("PowerLight", &Radio::PowerLight);
    t.Field("OnColor", &Radio::OnColor);
    t.Field("OffColor", &Radio::OffColor);
    t.Field("m_animation", &Radio::m_animation);
    t.Field("OnAnimation", &Radio::OnAnimation);
    t.Field("OffAnimation", &Radio::OffAnimation);
    t.Field("isOn", &Radio::isOn);
    t.Method("UseObject", &Radio::UseObject);
}

void Radio::Start() {
    // The emission keyword is enabled once here so that the colour Show sets on the material can
    // take effect.
    if (engine::Renderer* r = meshRenderer.Get())
        if (engine::Material* m = r->GetMaterial()) m->EnableKeyword("_EMISSION");
    if (engine::AudioSource* source = radioAudioSource.Get()) {
        source->loop = true;
        // A blend of 1 makes the sound fully positional, so it comes from the radio's place in the
        // room.
        source->spatialBlend = 1;
    }
    // A radio that starts on goes through Show. One that starts off just gets its lamp coloured,
    // so no switching-off animation plays at scene start.
    if (isOn) {
        Show(true);
    } else if (engine::Light* lamp = PowerLight.Get()) {
        lamp->color = OffColor;
        lamp->SetEnabled(true);
    }
}

// The look and sound of either position; the light stays lit in both, in its colour.
void Radio::Show(bool on) {
    if (engine::AudioSource* source = radioAudioSource.Get()) {
        if (on)
            source->Play();
        else
            source->Pause();
    }
    if (engine::Renderer* r = meshRenderer.Get())
        if (engine::Material* m = r->GetMaterial()) m->SetColor("_EmissionColor", on ? OnColor : OffColor);
    if (engine::Animation* anim = m_animation.Get()) anim->Play(on ? OnAnimation : OffAnimation);
    if (engine::Light* lamp = PowerLight.Get()) {
        lamp->color = on ? OnColor : OffColor;
        lamp->SetEnabled(true);
    }
    // UseObject and OnSave read this, so it must change along with the look and sound.
    isOn = on;
}

void Radio::UseObject() {
    // The click is played at a point in the world, apart from the radio's own source, so pausing
    // that source does not cut it off.
    if (engine::AudioClip* clip = pushButton.Get())
        engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), 0.3f);
    Show(!isOn);
}

std::optional<engine::Json> Radio::OnSave() {
    return engine::Json{{"isOn", isOn}};
}

void Radio::OnLoad(const engine::Json& data) {
    // The type is tested before the lookup and again before the iterator is used, so data that is
    // not an object ends in the error, with the radio left as it was.
    auto it = data.is_object() ? data.find("isOn") : data.end();
    if (!data.is_object() || it == data.end() || !it->is_boolean()) {
        engine::Log::Error("[Radio] " + gameObject().Name() +
                           ": the saved \"isOn\" is missing or not a flag");
        return;
    }
    // A radio the scene starts playing but saved silent is switched off too.
    if (it->get<bool>() || isOn) Show(it->get<bool>());
}
