#pragma once
// A puzzle's state sprite: 0 locked, 1 accessible, 2 solved (final).

#include "engine/core/behaviour.h"

#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

class Qv_PuzzleSpriteState_Jx : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::Sprite>> listOfSprites;
    engine::Handle<engine::SpriteRenderer> sRenderer;

    void Qv_ChangeSprite(int spriteNumber);
    void Start() override;
};
