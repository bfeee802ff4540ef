/*
 * Runs emitters as a list of particle ages driven by three flags. Awake hands the emitter to the
 * render system, which calls Simulate once a frame while it is active and enabled. Play, Stop,
 * Pause and Clear only change flags, clock and ages; ageing and timed emission happen in Simulate.
 */
#include "engine/render/particle_system.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/render/render_system.h"

#include <algorithm>

namespace engine {

void ParticleSystem::Awake() {
    if (RenderSystem* s = RenderSystem::Get()) s->Track(this);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

// Clears too, because a disabled emitter is not simulated and its particles would stay frozen.
void ParticleSystem::OnDisable() {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::StartCycle() {
    Emit(burstCount);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        // Resuming keeps the clock and the carry and fires no burst.
        if (p->paused) {
            p->paused = false;
            continue;
        }
        // An emitter that has ended its one cycle but still has live particles has emitting off,
        // so it is not skipped here and starts a new cycle.
        if (p->playing && p->emitting) continue;
        p->playing = p->emitting = true;
        p->time = 0;
        p->emitCarry = 0;
        p->StartCycle();
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->playing = p->emitting = p->paused = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->ages.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren))
        if (p->playing) p->paused = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren))
        p->ages.clear();
}

void ParticleSystem::Emit(int count) {
    // With maxParticles lowered below the live count the difference is negative, and clamp needs
    // an upper bound of at least 0. With 995 live of 1000, a count of 20 adds 5.
    int room = std::max(0, maxParticles - ParticleCount());
    ages.insert(ages.end(), static_cast<std::size_t>(std::clamp(count, 0, room)), 0.0f);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (ParticleSystem* p : Family(withChildren))
        if (p->IsEmitting() || !p->ages.empty()) return true;
    return false;
}

void ParticleSystem::Simulate(float deltaTime) {
    if (paused) return;
    float dt = deltaTime * simulationSpeed;
    for (float& a : ages)
        a += dt;
    std::erase_if(ages, [this](float a) { return a >= startLifetime; });
    // Ageing comes before this return, so particles left by Stop still fade.
    if (!playing) return;
    if (emitting) {
        time += dt;
        // The fraction is carried over: rate 10 and a step of 0.25 s give 2.5, so 2 are emitted
        // and 0.5 waits; the next step has 3 due.
        float due = emitCarry + emissionRate * dt;
        int whole = static_cast<int>(due);
        emitCarry = due - static_cast<float>(whole);
        Emit(whole);
        if (time >= duration) {
            if (looping) {
                // Subtracting keeps the overshoot, so cycles do not drift: 5.25 with a duration of
                // 5 becomes 0.25.
                time -= duration;
                StartCycle();
            } else {
                emitting = false;
            }
        }
    }
    // A finished one-cycle emitter stops once its last particle is gone.
    if (!emitting && ages.empty()) playing = false;
}

VREX_REFLECT(ParticleSystem) {
    t.Base<Behaviour>();
    t.Field("playOnAwake", &ParticleSystem::playOnAwake);
    t.Field("looping", &ParticleSystem::looping);
    t.Field("duration", &ParticleSystem::duration);
    t.Field("startLifetime", &ParticleSystem::startLifetime);
    t.Field("emissionRate", &ParticleSystem::emissionRate);
    t.Field("burstCount", &ParticleSystem::burstCount);
    t.Field("maxParticles", &ParticleSystem::maxParticles);
    t.Field("simulationSpeed", &ParticleSystem::simulationSpeed);
    t.Method("Play", static_cast<void (ParticleSystem::*)(bool)>(&ParticleSystem::Play));
    t.Method("Clear", &ParticleSystem::Clear);
    t.Method("Emit", &ParticleSystem::Emit);
}

namespace {
[[maybe_unused]] const bool enums = RegisterEnum<ParticleSystemStopBehavior>(
    {{"StopEmittingAndClear", ParticleSystemStopBehavior::StopEmittingAndClear},
     {"StopEmitting", ParticleSystemStopBehavior::StopEmitting}});
}

} // namespace engine
