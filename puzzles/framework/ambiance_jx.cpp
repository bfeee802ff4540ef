/*
 * Keeps one holder alive across scene loads: Awake claims the shared handle or destroys the
 * newcomer, and Start makes the owner persist.
 */
#include "puzzles/framework/ambiance_jx.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

VREX_REFLECT(Ambiance_Jx) {
    t.Base<engine::Behaviour>();
}

void Ambiance_Jx::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void Ambiance_Jx::Start() {
    if (instance.Get() == this) engine::DontDestroyOnLoad(&gameObject());
}
