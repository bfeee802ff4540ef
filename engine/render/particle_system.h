#pragma once
// A particle emitter simulated as a count of live particles: it emits at its rate while
// playing, each particle lives its lifetime, and stopping lets the live ones fade out unless
// asked to clear them. Play, stop, pause and clear reach the emitters below it by default.

#include "engine/core/behaviour.h"

#include <vector>

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Behaviour {
public:
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;
    float startLifetime = 5;
    float emissionRate = 10; // particles per second
    int burstCount = 0;      // particles at the start of each cycle
    int maxParticles = 1000;
    float simulationSpeed = 1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool IsPlaying() const { return playing && !paused; }
    bool IsEmitting() const { return playing && !paused && emitting; }
    bool IsPaused() const { return paused; }
    bool IsStopped() const { return !playing && ages.empty(); }
    // Still emitting or with live particles, here or below.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(ages.size()); }
    float Time() const { return time; }

    // The render system's step.
    void Simulate(float deltaTime);

private:
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void StartCycle();

    bool playing = false;
    bool paused = false;
    bool emitting = false;
    float time = 0;
    float emitCarry = 0;
    std::vector<float> ages;
};

} // namespace engine
