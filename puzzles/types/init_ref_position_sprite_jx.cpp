/*
 * Colours the object's sprite with startColor on Awake; an object without a SpriteRenderer is left
 * as it is.
 */
#include "puzzles/types/init_ref_position_sprite_jx.h"

#include "engine/core/reflect.h"
#include "engine/render/sprite_renderer.h"

VREX_REFLECT(initRefPositionSprite_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("startColor", &initRefPositionSprite_Jx::startColor);
}

void initRefPositionSprite_Jx::Awake() {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = startColor;
}
