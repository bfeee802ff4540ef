/*
 * Turns contacts of the character controller into footstep sounds and water foam. Each contact
 * refreshes the speed and the tag of the touched surface, then passes through the dry-ground steps
 * and after them the water steps. Both share the flag step: a coroutine clears it as a sound
 * starts and sets it again when the next step is due, which gives the rhythm. Landing and ladder
 * sounds leave that flag alone. Sounds are found by surface tag in m_Footsteps, except the
 * ladder's, which is found by position.
 */
#include "player/footsteps.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/controller_collider_hit.h"
#include "engine/render/particle_system.h"
#include "player/player_controller.h"

using engine::Log;

VREX_REFLECT(footsteps) {
    t.Field("groundTag", &footsteps::groundTag);
    t.Field("footstep", &footsteps::footstep);
}

VREX_REFLECT(Footsteps) {
    using F = Footsteps;
    t.Base<engine::Behaviour>();
    t.Field("soundsGO", &F::soundsGO);
    t.Field("m_Footsteps", &F::m_Footsteps);
    t.Field("audioVolumeCrouch", &F::audioVolumeCrouch);
    t.Field("audioVolumeWalk", &F::audioVolumeWalk);
    t.Field("audioVolumeRun", &F::audioVolumeRun);
    t.Field("audioVolumeWater", &F::audioVolumeWater);
    t.Field("stepLengthWalk", &F::stepLengthWalk);
    t.Field("stepLengthRun", &F::stepLengthRun);
    t.Field("stepLengthCrouch", &F::stepLengthCrouch);
    t.Field("realStepWalk", &F::realStepWalk);
    t.Field("realStepRun", &F::realStepRun);
    t.Field("realStepCrouch", &F::realStepCrouch);
    t.Field("extraWalkLenght", &F::extraWalkLenght);
    t.Field("extraRunLenght", &F::extraRunLenght);
    t.Field("extraCrouchLenght", &F::extraCrouchLenght);
    t.Field("WaterFootstepTag", &F::WaterFootstepTag);
    t.Field("inWater", &F::inWater);
    t.Method("PlayLadderSound", &F::PlayLadderSound);
    // Registered as a routine because it waits between its two sounds.
    t.Routine("JumpLand", &F::JumpLand);
}

void Footsteps::Awake() {
    controller.Reset(GetComponent<engine::CharacterController>());
    playerController.Reset(GetComponent<PlayerController>());
}

void Footsteps::OnControllerColliderHit(const engine::ControllerColliderHit& contact) {
    engine::CharacterController* cc = controller.Get();
    if (!cc) return;
    // The length of the whole velocity, so vertical movement counts as well as horizontal.
    speed = glm::length(cc->velocity());
    engine::GameObject* touched = contact.gameObject();
    // A contact without an object gives an empty tag, which matches only an entry whose groundTag
    // is empty too.
    curMat = touched ? touched->Tag() : std::string();
    GroundSteps(contact.normal.y);
    WaterAndFoam();
}

void Footsteps::GroundSteps(float normalUp) {
    PlayerController* player = playerController.Get();
    engine::CharacterController* cc = controller.Get();
    // The caller has already returned on a null cc. The test on the normal leaves out walls: 0.3
    // is a slope of about 72 degrees, and steeper contacts make no step.
    if (!player || player->state == 2 || !step || !cc->isGrounded() || normalUp <= 0.3f) return;
    const float walk = player->walkSpeed, run = player->runSpeed, crouch = player->crouchSpeed;
    for (const footsteps& entry : m_Footsteps) {
        // Water shuts out every entry here, which leaves the sound to WaterAndFoam.
        if (entry.footstep.empty() || inWater || entry.groundTag != curMat) continue;
        if (player->state == 1) {
            // The margin of 0.5 lets steps sound slightly below the nominal speed. With
            // crouchSpeed 2 and walkSpeed 4, crouch steps start from 1.5 up to just under 3.5.
            if (speed >= crouch - 0.5f && speed < walk - 0.5f) StartCoroutine(StepRoutine(StepKind::Crouch));
        } else if (!player->run) {
            if (speed >= walk - 0.5f) StartCoroutine(StepRoutine(StepKind::Walk));
        } else if (speed >= run - 0.5f && speed > walk - 0.5f) {
            StartCoroutine(StepRoutine(StepKind::Run));
        }
        // A started step clears `step`, so later entries wait for the next contact.
        if (!step) break;
    }
}

void Footsteps::WaterAndFoam() {
    PlayerController* player = playerController.Get();
    if (!player) return;
    engine::ParticleSystem* foam = player->emiter.Get();
    if (!foam) return;
    Log::Info(player->IsGrounded() ? "True" : "False");
    if (inWater && !player->onLadder) {
        if (player->state == 0 && step && speed >= player->inWaterSpeed - 0.5f)
            StartCoroutine(WaterStepRoutine());
        // Foam runs above speed 1 and stops at 1 or below. The IsPlaying tests keep repeated
        // contacts from starting or stopping it again.
        if (speed > 1 && !foam->IsPlaying())
            foam->Play();
        else if (speed <= 1 && foam->IsPlaying())
            foam->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
        return;
    }
    // Reached out of the water or on a ladder. Contacts keep coming during the two-second wait,
    // and the flag keeps them from starting more removals.
    if (isRemovingFoam) return;
    foam->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    StartCoroutine(RemoveFoamRoutine());
    // Setting this after the start is fine because the routine waits before it clears the flag.
    isRemovingFoam = true;
}

engine::AudioClip* Footsteps::Pick(const footsteps& entry) {
    if (entry.footstep.empty()) return nullptr;
    int index = rand.Range(0, static_cast<int>(entry.footstep.size()));
    // A draw equal to the size gives no clip instead of a read past the end; Play ignores a null
    // clip.
    if (index < 0 || index >= static_cast<int>(entry.footstep.size())) return nullptr;
    return entry.footstep[static_cast<std::size_t>(index)].Get();
}

void Footsteps::Play(engine::AudioClip* clip, float volume) {
    engine::AudioSource* source = soundsGO.Get();
    if (source && clip) source->PlayOneShot(clip, volume);
}

// A missing source counts as silent. Otherwise the step coroutines would wait forever and step
// would stay false.
bool Footsteps::SourceSilent() const {
    const engine::AudioSource* source = soundsGO.Get();
    return !source || !source->IsPlaying();
}

engine::Routine Footsteps::StepRoutine(StepKind kind) {
    const float volume = kind == StepKind::Walk  ? audioVolumeWalk
                         : kind == StepKind::Run ? audioVolumeRun
                                                 : audioVolumeCrouch;
    const bool real = kind == StepKind::Walk  ? realStepWalk
                      : kind == StepKind::Run ? realStepRun
                                              : realStepCrouch;
    const float length = kind == StepKind::Walk  ? stepLengthWalk
                         : kind == StepKind::Run ? stepLengthRun
                                                 : stepLengthCrouch;
    const float extra = kind == StepKind::Walk  ? extraWalkLenght
                        : kind == StepKind::Run ? extraRunLenght
                                                : extraCrouchLenght;
    // By index: the table may not change, but the ground (curMat) may during a wait.
    for (std::size_t i = 0; i < m_Footsteps.size(); ++i) {
        if (m_Footsteps[i].groundTag != curMat) continue;
        step = false;
        Play(Pick(m_Footsteps[i]), volume);
        // A real step lasts as long as its sound plus the extra pause. The other kind is timed
        // from the start of the sound whatever the clip's length: with a length of 0.5, a clip of
        // 0.8 seconds is still playing when the next step is due.
        if (real) {
            co_await engine::WaitUntil([this] { return SourceSilent(); });
            if (extra > 0) co_await engine::WaitForSeconds(extra);
        } else {
            co_await engine::WaitForSeconds(length);
        }
        // If another entry has the same tag, the loop clears step again without a wait in between,
        // so no contact can start a second routine there.
        step = true;
    }
}

engine::Routine Footsteps::WaterStepRoutine() {
    for (std::size_t i = 0; i < m_Footsteps.size(); ++i) {
        // Compares with the water tag, not curMat, so the ground under the water does not matter.
        if (m_Footsteps[i].groundTag != WaterFootstepTag) continue;
        step = false;
        Play(Pick(m_Footsteps[i]), audioVolumeWater);
        co_await engine::WaitUntil([this] { return SourceSilent(); });
        step = true;
    }
}

engine::Routine Footsteps::JumpLand() {
    engine::AudioSource* source = soundsGO.Get();
    // A disabled source ends the routine before any sound or wait.
    if (!source || !source->Enabled()) co_return;
    for (std::size_t i = 0; i < m_Footsteps.size(); ++i) {
        if (m_Footsteps[i].groundTag != curMat) continue;
        Play(Pick(m_Footsteps[i]), 0.5f);
        co_await engine::WaitForSeconds(0.12f);
        // The second, softer sound is picked afresh and may be a different clip. The index is
        // tested again because the table could have shrunk during the wait.
        if (i < m_Footsteps.size()) Play(Pick(m_Footsteps[i]), 0.4f);
    }
}

void Footsteps::PlayLadderSound() {
    // The ladder uses the second entry whatever its tag, so reordering the table changes the
    // ladder sound.
    if (m_Footsteps.size() < 2) {
        Log::Error("Footsteps on '" + Name() + "': the ladder sound needs a second surface entry");
        return;
    }
    Play(Pick(m_Footsteps[1]), audioVolumeWalk);
}

engine::Routine Footsteps::RemoveFoamRoutine() {
    co_await engine::WaitForSeconds(2);
    // The player and its emitter are looked up after the wait, since either may have gone in those
    // two seconds. The flag is cleared in any case.
    if (PlayerController* player = playerController.Get())
        if (engine::ParticleSystem* foam = player->emiter.Get()) engine::Destroy(&foam->gameObject());
    isRemovingFoam = false;
}
