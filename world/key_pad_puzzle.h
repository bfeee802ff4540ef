#pragma once
// The keypad door: enabling the script slides the door open for good.
#include "engine/core/behaviour.h"

namespace engine {
class Animator;
class BoxCollider;
} // namespace engine

class KeyPadPuzzle : public engine::Behaviour {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::BoxCollider> boxCillider;

    void OnEnable() override;
};
