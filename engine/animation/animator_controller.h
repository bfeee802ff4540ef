#pragma once
// A state machine for the animator, as data: parameters, and layers of states joined by
// transitions. A state plays a clip asset, or carries its clip's metadata inline.
//   {"parameters":[{"name":"Turn","type":"Trigger"}],
//    "layers":[{"name":"Base","defaultState":"Idle",
//      "states":[{"name":"Idle","length":1,"loop":true,
//                 "transitions":[{"destination":"Turn","conditions":[{"mode":"If","parameter":"Turn"}],
//                                 "duration":0.1}]},
//                {"name":"Turn","clip":"anim/turn_left","transitions":[{"destination":"Idle","hasExitTime":true,
//                 "exitTime":1,"duration":0}]}],
//      "anyStateTransitions":[]}]}

#include "engine/animation/animation_clip.h"
#include "engine/core/assets.h"

#include <string>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorStateTransition {
    std::string destination; // a state of the same layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.75f; // normalised time of the source state
    float duration = 0.25f;
    bool hasFixedDuration = true;    // duration in seconds, else a fraction of the source state
    float offset = 0;                // normalised start time in the destination
    bool canTransitionToSelf = true; // any-state transitions only
};

struct AnimatorState {
    std::string name;
    std::string tag;
    Handle<AnimationClip> clip;
    // The clip's metadata when there is no clip asset.
    float length = 1;
    bool loop = false;
    Vector3 rootVelocity{0, 0, 0};
    float rootAngularVelocity = 0;
    std::vector<AnimationEvent> events;
    float speed = 1;
    std::vector<AnimatorStateTransition> transitions;

    float ClipLength() const { return clip ? clip->length : length; }
    bool ClipLoops() const { return clip ? clip->IsLooping() : loop; }
    Vector3 ClipRootVelocity() const { return clip ? clip->rootVelocity : rootVelocity; }
    float ClipRootAngularVelocity() const { return clip ? clip->rootAngularVelocity : rootAngularVelocity; }
    const std::vector<AnimationEvent>& ClipEvents() const { return clip ? clip->events : events; }
    std::string ClipName() const { return clip ? clip->Name() : name; }
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1;  // the first layer always weighs 1
    std::string defaultState; // empty: the first state
    bool ikPass = false;      // the animator calls OnAnimatorIK for this layer
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

class AnimatorController : public Asset {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
};

// The name the game's data often uses for the same asset.
using RuntimeAnimatorController = AnimatorController;

} // namespace engine
