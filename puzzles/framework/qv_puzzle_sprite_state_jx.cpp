/*
 * Shows one of a puzzle's state sprites, chosen by index, on the SpriteRenderer of the same
 * object. A change is refused when the list or the index is unfit, and also once the sprite at
 * index 2 is showing.
 */
#include "puzzles/framework/qv_puzzle_sprite_state_jx.h"

#include "engine/core/reflect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

VREX_REFLECT(Qv_PuzzleSpriteState_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("listOfSprites", &Qv_PuzzleSpriteState_Jx::listOfSprites);
    t.Method("Qv_ChangeSprite", &Qv_PuzzleSpriteState_Jx::Qv_ChangeSprite);
}

void Qv_PuzzleSpriteState_Jx::Start() {
    sRenderer = GetComponent<engine::SpriteRenderer>();
}

void Qv_PuzzleSpriteState_Jx::Qv_ChangeSprite(int spriteNumber) {
    // Looked up on each call, so a change asked for before Start still finds the renderer.
    sRenderer = GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* r = sRenderer.Get();
    if (!r) return;
    // Three sprites are expected; a shorter list is reported and the change skipped.
    if (listOfSprites.size() < 3 || spriteNumber < 0 ||
        spriteNumber >= static_cast<int>(listOfSprites.size())) {
        engine::Log::ErrorF("State sprite on '{}': no sprite {} among {}", gameObject().Name(), spriteNumber,
                            listOfSprites.size());
        return;
    }
    // The shown sprite is itself the memory of the final state: with sprite 2 up, a call with 0
    // changes nothing. An empty slot 2 holds nothing back.
    if (listOfSprites[2] && r->sprite == listOfSprites[2]) return;
    r->sprite = listOfSprites[static_cast<std::size_t>(spriteNumber)];
}
