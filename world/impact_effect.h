#pragma once
// The noise a thrown or dropped object (or the dog) makes: an impact sound as loud as the hit,
// and, loud enough, the antagonists within their own hearing reach are sent to look.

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
    float impactDetectAt = 0;
    bool Impact = false;
    bool canHit = false;
    bool isDog = false;

    void AttractNPC(float magnitude);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Routine AntiSpam();
    engine::Routine ImpactDetect();
};
