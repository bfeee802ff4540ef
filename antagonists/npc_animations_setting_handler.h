#pragma once
// Answers the animation events of an antagonist's clips: lying down and getting up (the pose
// offset, the bed cover), and the laugh and fart sounds, each restarted by switching it on.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

class NPCAnimationsSettingHandler : public engine::Behaviour {
public:
    engine::Vector3 positionOffset{0, 0, 0};
    engine::Vector3 additionalOffsetForGettingUp{0, 0, 0};
    engine::Handle<engine::GameObject> HagwnBottom;
    engine::Handle<engine::GameObject> beforeLaughSound;
    engine::Handle<engine::GameObject> afterLaughSound;
    engine::Handle<engine::GameObject> fartBrumlokSound;
    engine::Handle<engine::GameObject> rocketBrumlokSound;
    bool ishere = false;

    void SleepStart();
    void SleepEnd();
    void PlayBeforeLaughSound();
    void PlayAfterLaughSound();
    void PlayFartBrumlokSound();
    void PlayRocketBrumlokSound();
    void DisableFartSounds();
};
