#pragma once
// Footstep sounds of the player: chosen by the tag of the ground the character mover touches,
// paced by posture and speed; landing and ladder sounds for the controller; water steps and the
// foam ring while wading.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "framework/random_helper.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class CharacterController;
} // namespace engine
class PlayerController;

// One surface: the ground tag and its clips.
struct footsteps {
    std::string groundTag;
    std::vector<engine::Handle<engine::AudioClip>> footstep;
};

class Footsteps : public engine::Behaviour {
public:
    engine::Handle<engine::AudioSource> soundsGO;
    // Entry order matters: the first match is used first, and entry 1 gives the ladder sounds.
    std::vector<footsteps> m_Footsteps;
    float audioVolumeCrouch = 0.1f;
    float audioVolumeWalk = 0.2f;
    float audioVolumeRun = 0.3f;
    float audioVolumeWater = 0.3f;
    float stepLengthWalk = 0.75f;
    float stepLengthRun = 0.3f;
    float stepLengthCrouch = 0.75f;
    bool realStepWalk = false;
    bool realStepRun = false;
    bool realStepCrouch = false;
    float extraWalkLenght = 0;
    float extraRunLenght = 0;
    float extraCrouchLenght = 0;
    std::string WaterFootstepTag = "Water";

    Brackwell::Helpers::RandomHelper rand;
    bool step = true;
    std::string curMat;
    float speed = 0;
    // Written by the water volumes.
    bool inWater = false;
    bool isRemovingFoam = false;
    engine::Handle<engine::CharacterController> controller;
    engine::Handle<PlayerController> playerController;

    // The landing: two different clips of the ground's surface, the second 0.12 s later.
    engine::Routine JumpLand();
    void PlayLadderSound();

    void Awake() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& contact) override;

private:
    enum class StepKind { Walk, Run, Crouch };
    void GroundSteps(float normalUp);
    void WaterAndFoam();
    engine::Routine StepRoutine(StepKind kind);
    engine::Routine WaterStepRoutine();
    engine::Routine RemoveFoamRoutine();
    // One clip of the entry, picked so that it never repeats the previous pick; null for an
    // entry without clips.
    engine::AudioClip* Pick(const footsteps& entry);
    void Play(engine::AudioClip* clip, float volume);
    bool SourceSilent() const;
};
