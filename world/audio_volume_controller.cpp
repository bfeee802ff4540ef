/*
 * Copies Constants::Volume() into the static listener volume on every Update, so a value set there
 * by other code lasts only until the next one.
 */
#include "world/audio_volume_controller.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/reflect.h"
#include "framework/config_handler.h"
#include "framework/constants.h"

VREX_REFLECT(AudioVolumeController) {
    t.Base<engine::Behaviour>();
}

void AudioVolumeController::Awake() {
    configHandler.Reset(GetComponent<ConfigHandler>());
}

void AudioVolumeController::Update() {
    engine::AudioListener::volume = Constants::Volume();
}
