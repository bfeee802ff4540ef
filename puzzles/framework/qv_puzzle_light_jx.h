#pragma once
// A puzzle's solved light: its emission map switches on and off, and turning on reports the
// completion to the game's relay on the same object.

#include "engine/core/behaviour.h"

namespace engine {
class MeshRenderer;
class Texture;
} // namespace engine

class Qv_PuzzleLight_Jx : public engine::Behaviour {
public:
    engine::Handle<engine::Texture> texOn;
    engine::Handle<engine::Texture> texOff;
    engine::Handle<engine::MeshRenderer> meshRender;
    bool b_On = false;

    void Qv_Btn_On();
    void Qv_Btn_Off();
    void Start() override;
};
