#pragma once
// The kit's demo character's footsteps: the ground under the body picks a set of samples by
// its tag, and each speed band the body is faster than counts towards a step.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
} // namespace engine

class footstepSystem_Jx : public engine::Behaviour {
public:
    struct Footsteps {
        std::vector<engine::Handle<engine::AudioClip>> footstepSamples;
        std::string MaterialTag;
    };
    struct compareCharacterMagnitude {
        float listCharacterMangnitude = 0.4f;
        float listTimeBetweenTwoStep = 0.3f;
    };

    int myLayerMask = ~0;
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::AudioSource> _audio;
    std::vector<Footsteps> listFootstepSystem;
    std::vector<compareCharacterMagnitude> listCompareMangnitude;
    float _Timer = 0;
    engine::Vector3 lastPos{0, 0, 0};
    engine::Vector3 bodyVelocity{0, 0, 0};
    int currentFootstepType = 0;
    int currentSample = 0;
    bool SeeInspector = true;

    void playFootstep(const std::string& _tag);
    bool CheckTag(const std::string& _tag);
    // -1 when the current set has no samples.
    int ChooseSound();
    void playSound(int newSample);

    void FixedUpdate() override;

private:
    const Footsteps* CurrentSet() const;
};
