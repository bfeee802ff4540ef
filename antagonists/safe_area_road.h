#pragma once
// A road that keeps the player safe from each kind of antagonist that has not chased him since
// its last anger reset. Its statics are process-wide and go back to their start values each
// time a road is created.

#include "engine/core/behaviour.h"

namespace engine {
class Collider;
}
class ZombieBehaviour;
class DragRigidbody;

class SafeAreaRoad : public engine::Behaviour {
public:
    engine::Handle<ZombieBehaviour> hagwen;
    engine::Handle<ZombieBehaviour> brumlok;
    engine::Handle<ZombieBehaviour> dog;
    engine::Handle<DragRigidbody> dragRigidBody;

    static inline bool inSafeCOllider = false;
    static inline bool allowHagwenSafe = true;
    static inline bool allowBrumlokSafe = true;
    static inline bool allowDogSafe = true;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void TrigerEnter(engine::Collider& other);
};
