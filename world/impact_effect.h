#pragma once
// The noise a thrown or dropped object (or the dog) makes; loud enough, it draws the
// antagonists near it to look.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

#include <vector>

namespace engine {
class AudioClip;
}

class ImpactEffect : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::AudioClip>> impactSounds;
    float impactDetectAt = 0.5f;
    bool canHit = false;
    bool isDog = false;

    void AttractNPC(float magnitude);

    void Start() override;

private:
    engine::Routine ArmAfter(float seconds);
    engine::Routine ForgetNoise();
};
