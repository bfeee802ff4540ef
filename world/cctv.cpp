/*
 * Drives a monitor from a few state fields: the buttons and OnLoad change isOn and channel, and
 * Update turns them into cameras, screen material, button glow and lamp on every frame. The
 * cameras share one render texture, created in Start, which the screen shows while the monitor is
 * on. ChangeChannel also blocks itself through canChange until WaitChange has run.
 */
#include "world/cctv.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "world/device_screen.h"

VREX_REFLECT(CCTV) {
    t.Base<engine::Behaviour>();
    t.Field("Cameras", &CCTV::Cameras);
    t.Field("renderTextureSize", &CCTV::renderTextureSize);
    t.Field("channel", &CCTV::channel);
    t.Field("antiSpam", &CCTV::antiSpam);
    t.Field("PowerButton", &CCTV::PowerButton);
    t.Field("Display", &CCTV::Display);
    t.Field("PowerLight", &CCTV::PowerLight);
    t.Field("OffMaterial", &CCTV::OffMaterial);
    t.Field("RenderMaterial", &CCTV::RenderMaterial);
    t.Field("OnSound", &CCTV::OnSound);
    t.Field("OffSound", &CCTV::OffSound);
    t.Field("ChangeChannelSound", &CCTV::ChangeChannelSound);
    t.Field("audioSource", &CCTV::audioSource);
    t.Field("isOn", &CCTV::isOn);
    t.Field("canChange", &CCTV::canChange);
    t.Field("renderCamera", &CCTV::renderCamera);
    t.Field("currentRender", &CCTV::currentRender);
    t.Method("TurnOnOff", &CCTV::TurnOnOff);
    t.Method("ChangeChannel", &CCTV::ChangeChannel);
}

void CCTV::Start() {
    audioSource.Reset(GetComponent<engine::AudioSource>());
    if (Cameras.empty()) {
        engine::Log::Error("[CCTV] Please assign at least one cctv camera.");
        return;
    }
    // Cameras may be enabled in the scene; they start dark and Update wakes the chosen one.
    DisableCameras(false);
    currentRender.Reset(DeviceScreen::NewRenderTexture(renderTextureSize));
}

// Clearing targets detaches the cameras from the shared texture, which a channel change needs.
// Switching off leaves the targets in place.
void CCTV::DisableCameras(bool clearTargets) {
    for (auto& handle : Cameras)
        if (engine::Camera* cam = handle.Get()) {
            cam->SetEnabled(false);
            if (clearTargets) cam->targetTexture.Reset();
        }
}

void CCTV::Update() {
    if (Cameras.empty()) return;
    // A channel read back from a save may not fit the cameras there are now.
    if (channel < 0 || channel >= static_cast<int>(Cameras.size())) channel = 0;
    // Chosen afresh every frame, so a channel set by OnLoad needs no further call to take effect.
    renderCamera = Cameras[static_cast<std::size_t>(channel)];
    if (engine::Camera* cam = renderCamera.Get()) {
        cam->SetEnabled(true);
        if (currentRender) cam->targetTexture = currentRender;
    }
    if (isOn) {
        DeviceScreen::Show(Display.Get(), RenderMaterial.Get(), currentRender.Get());
    } else {
        // Must come after the block above, which has just enabled the chosen camera even though
        // the monitor is off.
        DisableCameras(false);
        DeviceScreen::ShowOff(Display.Get(), OffMaterial.Get());
    }
    DeviceScreen::SetButtonGlow(PowerButton.Get(), isOn);
    if (engine::Light* lamp = PowerLight.Get()) lamp->SetEnabled(isOn);
}

void CCTV::ChangeChannel() {
    if (!isOn || !canChange || Cameras.empty()) return;
    if (engine::AudioClip* clip = ChangeChannelSound.Get())
        engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), 0.5f);
    // While the monitor is on, Update enables the chosen camera but disables none, so the old one
    // has to be stopped here or it would go on drawing into the shared texture.
    DisableCameras(true);
    canChange = false;
    // Steps with wrap-around: with three cameras, 0 goes to 1, 1 to 2, and 2 back to 0.
    channel = channel + 1 >= static_cast<int>(Cameras.size()) ? 0 : channel + 1;
    StartCoroutine(WaitChange());
}

engine::Routine CCTV::WaitChange() {
    co_await engine::WaitForSeconds(antiSpam);
    canChange = true;
}

void CCTV::TurnOnOff() {
    if (engine::AudioSource* source = audioSource.Get()) {
        // The clip is picked by the state being left, so this must run before isOn flips. If that
        // clip is not assigned, the source plays whatever clip it already holds.
        if (engine::AudioClip* clip = (isOn ? OffSound : OnSound).Get()) source->clip.Reset(clip);
        source->Play();
    }
    isOn = !isOn;
}

std::optional<engine::Json> CCTV::OnSave() {
    return engine::Json{{"isOn", isOn}, {"channel", channel}};
}

void CCTV::OnLoad(const engine::Json& data) {
    if (!data.is_object()) {
        engine::Log::Error("[CCTV] " + gameObject().Name() + ": the saved block is not a table");
        return;
    }
    // The two settings are checked separately: a bad one is logged and keeps its current value,
    // while the other is still applied.
    if (auto it = data.find("isOn"); it != data.end() && it->is_boolean())
        isOn = it->get<bool>();
    else
        engine::Log::Error("[CCTV] " + gameObject().Name() + ": the saved \"isOn\" is missing or not a flag");
    auto it = data.find("channel");
    // The range is checked in long long before narrowing to int. Narrowed first, 4294967297 would
    // become 1 and pass as a real channel. With no cameras, every channel is refused.
    if (it != data.end() && it->is_number_integer() && it->get<long long>() >= 0 &&
        it->get<long long>() < static_cast<long long>(Cameras.size()))
        channel = static_cast<int>(it->get<long long>());
    else
        engine::Log::Error("[CCTV] " + gameObject().Name() +
                           ": the saved \"channel\" is not one of its cameras");
}
