#pragma once
// An animation as metadata: its length, how it wraps, the root motion it carries (a steady
// velocity in the object's own space) and its events. No curves are sampled.
//   {"length":2,"wrapMode":"Loop","rootVelocity":[0,0,1.4],
//    "events":[{"time":1,"functionName":"AttackPlayer"}]}

#include "engine/core/assets.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace engine {

// Once and Clamp are one mode: the clip stops at its end and its time goes back to 0.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// A method called by name on the animated object's components when the clip passes `time`;
// it gets whichever parameter its own argument type takes.
struct AnimationEvent {
    float time = 0; // seconds into the clip
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
};

class AnimationClip : public Asset {
public:
    float length = 1; // seconds
    float frameRate = 30;
    WrapMode wrapMode = WrapMode::Default;
    bool loop = false;             // for the state-machine animator
    Vector3 rootVelocity{0, 0, 0}; // local units per second
    float rootAngularVelocity = 0; // degrees per second about the up axis
    std::vector<AnimationEvent> events;

    bool IsLooping() const { return loop || wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    void AddEvent(const AnimationEvent& e) { events.push_back(e); }

    // A clip made in code (tests, generated data), owned by the running game's assets.
    static AnimationClip* Create(const std::string& name, float length, WrapMode wrap = WrapMode::Default);
};

} // namespace engine
