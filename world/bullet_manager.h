#pragma once
// The ammunition box that offers more ammunition for an advertisement.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class BulletManager : public engine::Behaviour {
public:
    static BulletManager* Instance() { return instance.Get(); }

    int totalBullet = 4;
    engine::Handle<engine::GameObject> bulletPrefebs;
    engine::Handle<engine::GameObject> AdsBox;

    void Awake() override { instance.Reset(this); }
    void OnVideoComplete();

private:
    static inline engine::Handle<BulletManager> instance;
};
