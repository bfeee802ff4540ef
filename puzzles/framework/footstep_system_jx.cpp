/*
 * Plays footsteps for a moving body from the tag of the ground below it. Each fixed step casts a
 * ray down and passes the tag to playFootstep, which picks the sample set, advances the step timer
 * and then measures the speed for the next call. CheckTag must run before ChooseSound and
 * playSound, since both work on the set it selected in currentFootstepType.
 */
#include "puzzles/framework/footstep_system_jx.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

#include <cmath>
#include <random>

using F = footstepSystem_Jx;

VREX_REFLECT(footstepSystem_Jx::Footsteps) {
    t.Field("footstepSamples", &F::Footsteps::footstepSamples);
    t.Field("MaterialTag", &F::Footsteps::MaterialTag);
}

VREX_REFLECT(footstepSystem_Jx::compareCharacterMagnitude) {
    t.Field("listCharacterMangnitude", &F::compareCharacterMagnitude::listCharacterMangnitude);
    t.Field("listTimeBetweenTwoStep", &F::compareCharacterMagnitude::listTimeBetweenTwoStep);
}

VREX_REFLECT(footstepSystem_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("myLayerMask", &F::myLayerMask);
    t.Field("rb", &F::rb);
    t.Field("_audio", &F::_audio);
    t.Field("listFootstepSystem", &F::listFootstepSystem);
    t.Field("listCompareMangnitude", &F::listCompareMangnitude);
    t.Field("_Timer", &F::_Timer);
    t.Field("lastPos", &F::lastPos);
    t.Field("bodyVelocity", &F::bodyVelocity);
    t.Field("currentFootstepType", &F::currentFootstepType);
    t.Field("currentSample", &F::currentSample);
    t.Field("SeeInspector", &F::SeeInspector);
    t.Method("playFootstep", &F::playFootstep);
    t.Method("CheckTag", &F::CheckTag);
    t.Method("ChooseSound", &F::ChooseSound);
    t.Method("playSound", &F::playSound);
}

namespace {
// Both ends are included, so RandomInt(-5, 5) can give eleven values.
int RandomInt(int min, int max) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(min, max)(generator);
}
// Returns the target itself once it is within one step, which lets the caller compare for
// equality: from 0.29 towards 0.3 by 0.02 gives exactly 0.3.
float MoveTowards(float from, float to, float step) {
    return std::fabs(to - from) <= step ? to : from + (to > from ? step : -step);
}
} // namespace

void F::FixedUpdate() {
    engine::Rigidbody* body = rb.Get();
    if (!body) return;
    engine::RaycastHit hit;
    // The ray starts 0.2 above the body's position, so ground level with that position is still
    // below the start. With no ground within 10 units the call ends, and the speed and last
    // position stay as they were.
    if (!engine::Physics::Raycast(body->position() + engine::Vector3(0, 0.2f, 0), engine::Vector3(0, -1, 0),
                                  hit, 10, myLayerMask) ||
        !hit.gameObject())
        return;
    playFootstep(hit.gameObject()->Tag());
}

void F::playFootstep(const std::string& _tag) {
    engine::Rigidbody* body = rb.Get();
    engine::AudioSource* source = _audio.Get();
    if (CheckTag(_tag) && source)
        for (const compareCharacterMagnitude& band : listCompareMangnitude) {
            // The speed is the one measured by the previous call. While a sound is playing the
            // timer stands still.
            if (!(band.listCharacterMangnitude < glm::length(bodyVelocity)) || source->IsPlaying()) continue;
            // All bands share the one timer. With an interval of 0.3 and steps of 0.02 it takes
            // about 15 calls to arrive, and the next call plays the step and starts again from 0.
            if (_Timer != band.listTimeBetweenTwoStep) {
                _Timer = MoveTowards(_Timer, band.listTimeBetweenTwoStep, engine::Time::FixedDeltaTime());
            } else {
                playSound(ChooseSound());
                _Timer = 0;
            }
        }
    if (!body) return;
    // The fixed step of 0.02 s: 50 steps a second.
    bodyVelocity = (body->position() - lastPos) * 50.0f;
    // Stored after the speed is taken; the other way round the difference would be zero.
    lastPos = body->position();
}

// The first set with the tag wins, and an unknown tag leaves the previous choice in place.
bool F::CheckTag(const std::string& _tag) {
    for (std::size_t i = 0; i < listFootstepSystem.size(); ++i)
        if (listFootstepSystem[i].MaterialTag == _tag) {
            currentFootstepType = static_cast<int>(i);
            return true;
        }
    return false;
}

const F::Footsteps* F::CurrentSet() const {
    if (currentFootstepType < 0 || currentFootstepType >= static_cast<int>(listFootstepSystem.size()))
        return nullptr;
    return &listFootstepSystem[static_cast<std::size_t>(currentFootstepType)];
}

int F::ChooseSound() {
    const Footsteps* set = CurrentSet();
    // A set with no samples is silent rather than a division by zero.
    if (!set || set->footstepSamples.empty()) return -1;
    // Advances before returning, so a fresh component with two samples gives 1, 0, 1. The
    // remainder also brings the index into range after a change to a shorter set: from 4 with two
    // samples it gives 1.
    currentSample = (currentSample + 1) % static_cast<int>(set->footstepSamples.size());
    return currentSample;
}

void F::playSound(int newSample) {
    const Footsteps* set = CurrentSet();
    engine::AudioSource* source = _audio.Get();
    if (!set || !source || newSample < 0 || newSample >= static_cast<int>(set->footstepSamples.size()))
        return;
    engine::AudioClip* clip = set->footstepSamples[static_cast<std::size_t>(newSample)].Get();
    if (!clip) return;
    source->clip = clip;
    // Gives a pitch from 0.95 to 1.05, so repeated samples do not sound identical.
    source->pitch = 1 + RandomInt(-5, 5) * 0.01f;
    source->Play();
    // Starts up to 8 milliseconds into the clip.
    source->SetTime(RandomInt(0, 8) * 0.001f);
}
