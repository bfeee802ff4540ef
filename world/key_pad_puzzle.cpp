#include "world/key_pad_puzzle.h"

#include "engine/animation/animator.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"

VREX_REFLECT(KeyPadPuzzle) {
    t.Base<engine::Behaviour>();
    t.Field("animator", &KeyPadPuzzle::animator);
    t.Field("boxCillider", &KeyPadPuzzle::boxCillider);
}

void KeyPadPuzzle::OnEnable() {
    if (engine::Animator* door = animator.Get()) {
        door->Play("Open Slide");
        // Without its animator the door keeps the open pose it has reached.
        engine::Destroy(door, 2);
    }
    if (engine::BoxCollider* box = boxCillider.Get()) box->SetEnabled(false);
}
