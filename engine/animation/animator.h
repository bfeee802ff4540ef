#pragma once
// The state-machine animator. Each frame's animation step advances every layer's state,
// follows the transitions whose conditions and exit times are met (consuming the triggers they
// use), delivers the clips' events, works out the root motion, and calls OnAnimatorMove and
// OnAnimatorIK(layer) on the object's behaviours. Root motion is applied here only when
// `applyRootMotion` is set and no behaviour of the object takes it in OnAnimatorMove.
// Disabling the animator or its object forgets its states and parameters; enabling it again
// starts from the controller's defaults.

#include "engine/animation/animator_controller.h"
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct AnimatorStateInfo {
    std::string name; // empty when there is no such state (no transition, no controller)
    std::string layerName;
    std::string tag;
    float normalizedTime = 0; // 1 per play of the clip; keeps growing past 1
    float length = 0;         // seconds of one play at the state's speed
    float speed = 1;
    bool loop = false;

    // A state's name, or "Layer.State".
    bool IsName(std::string_view n) const;
    bool IsTag(std::string_view t) const { return !name.empty() && tag == t; }
};

struct AnimatorTransitionInfo {
    float normalizedTime = 0; // progress of the blend, 0 to 1
    float duration = 0;       // seconds
};

struct AnimatorClipInfo {
    const AnimationClip* clip = nullptr; // null for a clip described inline
    std::string name;
    float length = 0;
    float weight = 0;
};

struct LookAtWeights {
    float weight = 0, body = 0, head = 1, eyes = 0, clamp = 0.5f;
};

// Names looked up by view, without making a string per lookup: parameters are set by name
// many times a frame.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using NameIndex = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

class Animator : public Behaviour {
public:
    Handle<AnimatorController> controller;
    bool applyRootMotion = false;
    float speed = 1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetController(AnimatorController* c);
    // Back to the controller's default states and parameter values.
    void Rebind();

    // Parameters; an unknown name or a wrong type is logged and ignored.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Layers.
    int LayerCount() const { return static_cast<int>(layers.size()); }
    int GetLayerIndex(std::string_view name) const; // -1 when unknown
    std::string GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    void SetLayerWeight(std::string_view layerName, float weight);

    // States. A layer of -1 means the first layer that has the state. An unknown state is logged.
    bool HasState(int layer, std::string_view state) const;
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedOffset = 0);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1,
                              float normalizedOffset = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

    // Root motion of the latest step: the change, and where the root would end up.
    Vector3 DeltaPosition() const { return deltaPosition; }
    Quaternion DeltaRotation() const { return deltaRotation; }
    Vector3 RootPosition() const { return rootPosition; }
    Quaternion RootRotation() const { return rootRotation; }
    Vector3 Velocity() const { return velocity; }
    // Applies the latest step's root motion to the object.
    void ApplyBuiltinRootMotion();

    // The head look-at: stored for OnAnimatorIK; there is no skeleton to bend.
    void SetLookAtPosition(const Vector3& p) { lookAtPosition = p; }
    void SetLookAtWeight(float weight, float body = 0, float head = 1, float eyes = 0, float clamp = 0.5f) {
        lookAtWeights = {weight, body, head, eyes, clamp};
    }
    Vector3 LookAtPosition() const { return lookAtPosition; }
    const LookAtWeights& GetLookAtWeights() const { return lookAtWeights; }

    // The animation system's step.
    void Advance(float deltaTime);

private:
    struct Condition {
        AnimatorConditionMode mode;
        int parameter; // -1: unknown, never met
        float threshold;
    };
    struct Transition {
        int destination;
        std::vector<Condition> conditions;
        const AnimatorStateTransition* data;
    };
    struct State {
        const AnimatorState* data;
        std::vector<Transition> transitions;
    };
    struct Layer {
        const AnimatorControllerLayer* data;
        std::vector<State> states;
        std::vector<Transition> anyState;
        NameIndex byName;
        int defaultState = 0;
        float weight = 1;
        int current = -1;
        double time = 0;   // seconds of clip time into the current state
        bool fresh = true; // the current state has not stepped yet
        int next = -1;
        double nextTime = 0;
        bool nextFresh = true;
        double blendElapsed = 0;
        double blendDuration = 0;
    };
    struct Parameter {
        AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };

    void Bind();
    std::vector<Transition> BindTransitions(const std::vector<AnimatorStateTransition>& list,
                                            const Layer& layer, const std::string& from);
    Parameter* FindParameter(std::string_view name, AnimatorControllerParameterType type, const char* what);
    const Parameter* FindParameter(std::string_view name, AnimatorControllerParameterType type,
                                   const char* what) const;
    bool ResolveState(std::string_view state, int& layer, int& index, const char* what) const;
    AnimatorStateInfo Info(const Layer& l, int state, double time) const;
    double Normalized(const Layer& l, int state, double time) const;
    bool Met(const Transition& t) const;
    bool ExitReached(const Transition& t, const Layer& l, double before, double after,
                     bool includeStart) const;
    void Consume(const Transition& t);
    void StartTransition(Layer& l, int destination, const AnimatorStateTransition& data);
    void BeginBlend(Layer& l, int destination, double seconds, float normalizedOffset);
    void StepLayer(Layer& l, double dt, std::vector<AnimationEvent>& events);
    void EvaluateTransitions(Layer& l, double before, double after, bool includeStart);
    void StepRootMotion(double dt);

    std::vector<Layer> layers;
    std::vector<Parameter> parameters;
    NameIndex parameterIndex;
    const AnimatorController* bound = nullptr;
    bool needsReset = false;

    Vector3 deltaPosition{0, 0, 0};
    Quaternion deltaRotation{1, 0, 0, 0};
    Vector3 rootPosition{0, 0, 0};
    Quaternion rootRotation{1, 0, 0, 0};
    Vector3 velocity{0, 0, 0};
    Vector3 lookAtPosition{0, 0, 0};
    LookAtWeights lookAtWeights;
};

} // namespace engine
