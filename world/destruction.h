#pragma once
// A breakable prop: hit hard enough, shot often enough, struck by a weapon, clicked (when
// allowed) or after a set time, it hides its whole form and kicks its chunks apart.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/physics/physics_pointer.h"

#include <vector>

class destruction : public engine::Behaviour, public engine::IColliderClickHandler {
public:
    bool isDeactiveMain = false;
    std::vector<engine::Handle<engine::GameObject>> Chunks;
    std::vector<engine::Handle<engine::GameObject>> HidingObjs;
    int Health = 100;
    float ExplosionForce = 200;
    float ChunksRotation = 20;
    float strength = 5;
    bool BreakByClick = false;
    bool DestroyAftertime = true;
    float time = 15;
    engine::Handle<engine::GameObject> FX;
    engine::Handle<engine::GameObject> Cutter;
    bool AutoDestroy = true;
    float AutoDestTime = 2;
    // A whole broken model of its own, put where the prop stood in place of the chunk kick.
    engine::Handle<engine::GameObject> destroyedVersion;
    bool isBroken = false;

    // The damage sent with the message does not matter: any weapon hit breaks the prop.
    void ApplyDamage();
    void Crushing();
    void DestructObject();
    void OnColliderClick() override;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Routine Break();
    void Kick(engine::GameObject& piece);
};

// A bullet of the breakable props' pack; it is spent on whatever it touches.
class BulletsDamage : public engine::Behaviour {
public:
    int Damage = 34;

    void OnCollisionEnter(const engine::Collision& collision) override;
};
