#pragma once
// Keeps the listener's master volume at the stored volume, every frame.
#include "engine/core/behaviour.h"

class ConfigHandler;

class AudioVolumeController : public engine::Behaviour {
public:
    engine::Handle<ConfigHandler> configHandler;

    void Awake() override;
    void Update() override;
};
