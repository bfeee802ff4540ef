#pragma once
// The ammunition box: each round taken from it counts down its stock; an empty box offers more
// ammunition for an advertisement, and the reward puts one more round in it.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class BulletManager : public engine::Behaviour {
public:
    // The box of the running scene; nothing once it is gone.
    static BulletManager* Instance() { return instance.Get(); }

    int totalBullet = 4;
    engine::Handle<engine::GameObject> bulletPrefebs;
    engine::Handle<engine::GameObject> AdsBox;

    void Awake() override { instance.Reset(this); }
    // The pick-up event of each round in the box.
    void OnTrigger();
    void InteractWithBox();
    // The "MoreBullets" reward.
    void OnVideoComplete();

private:
    void SetBoxCollider(bool enabled);
    static inline engine::Handle<BulletManager> instance;
};
