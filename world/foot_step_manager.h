#pragma once
// The two looks of a footprint of the trail: lit (the next step to take) and unlit.
#include "engine/core/behaviour.h"

namespace engine {
class Texture;
}

class FootStepManager : public engine::Behaviour {
public:
    // The scene's manager; nothing once it is gone.
    static FootStepManager* instance() { return current.Get(); }

    engine::Handle<engine::Texture> enableFootStepTexture;
    engine::Handle<engine::Texture> disableFootStepTexture;

    void Awake() override { current.Reset(this); }

private:
    static inline engine::Handle<FootStepManager> current;
};
