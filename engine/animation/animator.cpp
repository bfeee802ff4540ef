/*
 * Runs a state machine per layer over a shared set of parameters. Bind turns the controller's
 * names into indexes, and Advance then moves each layer's clocks, picks transitions and works out
 * root motion before any outside code is called. Events, move handlers and IK handlers follow in
 * that order. Most entry points compare the bound controller with the assigned one and bind again
 * if they differ, which resets parameters and states. A layer has a current state and, during a
 * blend, a next one; next is -1 otherwise.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_events.h"
#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Tolerance for summed frame times, so that a blend or an exit time is not missed by a rounding
// error and taken one frame late.
constexpr double kSlack = 1e-6;

const char* ParameterTypeName(AnimatorControllerParameterType t) {
    switch (t) {
    case AnimatorControllerParameterType::Float:
        return "float";
    case AnimatorControllerParameterType::Int:
        return "int";
    case AnimatorControllerParameterType::Bool:
        return "bool";
    case AnimatorControllerParameterType::Trigger:
        return "trigger";
    }
    return "?";
}
} // namespace

// For layer "Base" and state "Run", both "Run" and "Base.Run" match. The size is compared first,
// which keeps the index of the dot in range. An info without a state has an empty name and matches
// nothing, not even an empty string.
bool AnimatorStateInfo::IsName(std::string_view n) const {
    if (name.empty()) return false;
    if (n == name) return true;
    return n.size() == layerName.size() + 1 + name.size() && n.starts_with(layerName) &&
           n[layerName.size()] == '.' && n.ends_with(name);
}

// ---------------------------------------------------------------- binding

void Animator::Awake() {
    // Tracked once for its whole life: the system itself skips the animator while it is off.
    if (AnimationSystem* s = AnimationSystem::Get()) s->Track(this);
}

void Animator::OnEnable() {
    // An animator switched off and on again starts over, with default parameters and default
    // states.
    if (needsReset) Rebind();
    needsReset = false;
}

void Animator::OnDisable() {
    needsReset = true;
}

void Animator::SetController(AnimatorController* c) {
    controller = Handle<AnimatorController>(c);
    // Binds at once, even when the controller is the one already in use, so this call also
    // restarts it.
    Bind();
}

void Animator::Rebind() {
    Bind();
}

// Rebuilds all run-time state from the controller. Parameters come first because transitions look
// up their indexes, and a layer's state names come before its transitions. Layers, states and
// transitions keep pointers into the controller's own lists, so changing those lists while it is
// bound calls for a Rebind before the animator is used again.
void Animator::Bind() {
    bound = controller.Get();
    layers.clear();
    parameters.clear();
    parameterIndex.clear();
    if (!bound) return;
    for (const AnimatorControllerParameter& p : bound->parameters) {
        // The first declaration wins; a later one is logged and gets no slot.
        if (parameterIndex.count(p.name)) {
            Log::ErrorF("Animator controller '{}': the parameter '{}' is declared twice", bound->Name(),
                        p.name);
            continue;
        }
        parameterIndex[p.name] = static_cast<int>(parameters.size());
        parameters.push_back({p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    for (const AnimatorControllerLayer& data : bound->layers) {
        Layer l;
        l.data = &data;
        // The first layer has full weight whatever its data says.
        l.weight = layers.empty() ? 1 : std::clamp(data.defaultWeight, 0.0f, 1.0f);
        // With a repeated name the first state keeps it. The second still takes its place in the
        // list below, so that indexes into data.states and l.states agree.
        for (std::size_t i = 0; i < data.states.size(); ++i)
            if (!l.byName.emplace(data.states[i].name, static_cast<int>(i)).second)
                Log::ErrorF("Animator controller '{}', layer '{}': the state '{}' is declared twice",
                            bound->Name(), data.name, data.states[i].name);
        for (const AnimatorState& s : data.states)
            l.states.push_back({&s, {}});
        // A second pass, when every name is known, so a transition may lead to a state declared
        // further down.
        for (std::size_t i = 0; i < data.states.size(); ++i)
            l.states[i].transitions = BindTransitions(data.states[i].transitions, l, data.states[i].name);
        l.anyState = BindTransitions(data.anyStateTransitions, l, "any state");
        if (!data.defaultState.empty()) {
            auto it = l.byName.find(data.defaultState);
            if (it == l.byName.end())
                Log::ErrorF("Animator controller '{}', layer '{}': no default state '{}'", bound->Name(),
                            data.name, data.defaultState);
            else
                l.defaultState = it->second;
        }
        // -1 marks a layer without states, which the step passes over.
        l.current = l.states.empty() ? -1 : l.defaultState;
        layers.push_back(std::move(l));
    }
}

// Keeps the order of the list, which is the order of priority when transitions are evaluated. A
// transition to an unknown state is logged and dropped.
std::vector<Animator::Transition> Animator::BindTransitions(const std::vector<AnimatorStateTransition>& list,
                                                            const Layer& layer, const std::string& from) {
    std::vector<Transition> out;
    for (const AnimatorStateTransition& t : list) {
        auto it = layer.byName.find(t.destination);
        if (it == layer.byName.end()) {
            Log::ErrorF(
                "Animator controller '{}', layer '{}': the transition from '{}' leads to no state '{}'",
                bound->Name(), layer.data->name, from, t.destination);
            continue;
        }
        Transition bt{it->second, {}, &t};
        for (const AnimatorCondition& c : t.conditions) {
            auto p = parameterIndex.find(c.parameter);
            if (p == parameterIndex.end())
                Log::ErrorF(
                    "Animator controller '{}': the transition from '{}' to '{}' tests no parameter '{}'",
                    bound->Name(), from, t.destination, c.parameter);
            // An unknown parameter keeps its condition, with index -1, and Met fails on it.
            // Dropping the condition instead would let the transition fire without the test.
            bt.conditions.push_back({c.mode, p == parameterIndex.end() ? -1 : p->second, c.threshold});
        }
        out.push_back(std::move(bt));
    }
    return out;
}

// ---------------------------------------------------------------- parameters

Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorControllerParameterType type,
                                             const char* what) {
    // This overload is called on a non-const animator, so the cast only gives back the access the
    // caller already had.
    return const_cast<Parameter*>(static_cast<const Animator*>(this)->FindParameter(name, type, what));
}

const Animator::Parameter*
Animator::FindParameter(std::string_view name, AnimatorControllerParameterType type, const char* what) const {
    // Notices a controller assigned straight to the field. Binding changes the cached tables,
    // hence the cast in a const method.
    if (bound != controller.Get()) const_cast<Animator*>(this)->Bind();
    auto it = parameterIndex.find(name);
    if (it == parameterIndex.end()) {
        Log::ErrorF("Animator on '{}': {}: there is no parameter '{}'", Name(), what, name);
        return nullptr;
    }
    const Parameter& p = parameters[static_cast<std::size_t>(it->second)];
    // Bools and triggers stand in for each other, so SetTrigger works on a bool and SetBool on a
    // trigger. Floats and ints must match exactly: SetFloat on an int parameter is logged and
    // changes nothing.
    bool boolish =
        type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
    bool fits = p.type == type || (boolish && (p.type == AnimatorControllerParameterType::Bool ||
                                               p.type == AnimatorControllerParameterType::Trigger));
    if (!fits) {
        Log::ErrorF("Animator on '{}': {}: the parameter '{}' is a {}", Name(), what, name,
                    ParameterTypeName(p.type));
        return nullptr;
    }
    return &p;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Bool, "SetBool")) p->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    auto* p = FindParameter(name, AnimatorControllerParameterType::Bool, "GetBool");
    // An unknown or mismatched parameter reads as false, after the error is logged.
    return p && p->b;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Float, "SetFloat")) p->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    auto* p = FindParameter(name, AnimatorControllerParameterType::Float, "GetFloat");
    return p ? p->f : 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    auto* p = FindParameter(name, AnimatorControllerParameterType::Int, "GetInteger");
    return p ? p->i : 0;
}
void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set until a transition that tests it fires, ResetTrigger clears it or the
    // animator binds again. A plain bool set this way is not cleared by transitions.
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}
bool Animator::HasParameter(std::string_view name) const {
    if (bound != controller.Get()) const_cast<Animator*>(this)->Bind();
    // Logs nothing, so it suits asking before a set or get that would report an error.
    return parameterIndex.contains(name);
}

// ---------------------------------------------------------------- layers and states

int Animator::GetLayerIndex(std::string_view name) const {
    if (bound != controller.Get()) const_cast<Animator*>(this)->Bind();
    // The first of several layers with one name is found.
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].data->name == name) return static_cast<int>(i);
    return -1;
}

std::string Animator::GetLayerName(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers[static_cast<std::size_t>(layer)].data->name
                                              : std::string();
}

float Animator::GetLayerWeight(int layer) const {
    if (bound != controller.Get()) const_cast<Animator*>(this)->Bind();
    if (layer < 0 || layer >= LayerCount()) {
        Log::ErrorF("Animator on '{}': GetLayerWeight: no layer {}", Name(), layer);
        return 0;
    }
    return layers[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (bound != controller.Get()) Bind();
    if (layer < 0 || layer >= LayerCount()) {
        Log::ErrorF("Animator on '{}': SetLayerWeight: no layer {}", Name(), layer);
        return;
    }
    // The weight is stored and reported back, but does not scale the step: a layer at weight 0
    // still changes state, and its events still fire.
    layers[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::SetLayerWeight(std::string_view layerName, float weight) {
    int index = GetLayerIndex(layerName);
    if (index < 0) {
        Log::ErrorF("Animator on '{}': SetLayerWeight: no layer '{}'", Name(), layerName);
        return;
    }
    SetLayerWeight(index, weight);
}

// Turns a state name into a layer and an index. On entry, layer is the one to search, or negative
// for all of them; on success it holds the layer found. On failure both outputs keep their values
// and the error is logged.
bool Animator::ResolveState(std::string_view state, int& layer, int& index, const char* what) const {
    if (bound != controller.Get()) const_cast<Animator*>(this)->Bind();
    // "Layer.State" names a layer too.
    std::string_view shortName = state;
    int wantedLayer = layer;
    // Only split when the caller gave no layer. "Base.Run" becomes "Run" in layer "Base" if such a
    // layer exists; otherwise the whole text is looked up as a state name, so names with dots
    // still work.
    if (auto dot = state.find('.'); dot != std::string_view::npos && wantedLayer < 0) {
        int l = GetLayerIndex(state.substr(0, dot));
        if (l >= 0) {
            wantedLayer = l;
            shortName = state.substr(dot + 1);
        }
    }
    // With no layer wanted, the lowest layer that has the state wins.
    for (int l = 0; l < LayerCount(); ++l) {
        if (wantedLayer >= 0 && l != wantedLayer) continue;
        auto& names = layers[static_cast<std::size_t>(l)].byName;
        auto it = names.find(shortName);
        if (it != names.end()) {
            layer = l;
            index = it->second;
            return true;
        }
    }
    Log::ErrorF("Animator on '{}': {}: there is no state '{}'{}", Name(), what, state,
                wantedLayer >= 0 ? fmt::format(" in layer {}", wantedLayer) : std::string());
    return false;
}

bool Animator::HasState(int layer, std::string_view state) const {
    if (bound != controller.Get()) const_cast<Animator*>(this)->Bind();
    if (layer < 0 || layer >= LayerCount()) return false;
    // Takes the plain state name only; the "Layer.State" form is not split here.
    return layers[static_cast<std::size_t>(layer)].byName.contains(state);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int index = 0;
    if (!ResolveState(state, layer, index, "Play")) return;
    Layer& l = layers[static_cast<std::size_t>(layer)];
    l.current = index;
    // Normalized time counts clip lengths, so 0.5 in a 2 second clip starts at 1 second.
    l.time = normalizedTime * l.states[static_cast<std::size_t>(index)].data->ClipLength();
    // Lets the next step meet an event that lies exactly at the start time.
    l.fresh = true;
    // Drops a blend in progress. Without this the step would go on to replace the state just set.
    l.next = -1;
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer,
                         float normalizedOffset) {
    int index = 0;
    if (!ResolveState(state, layer, index, "CrossFade")) return;
    Layer& l = layers[static_cast<std::size_t>(layer)];
    // The duration is a fraction of the current clip: 0.25 of a 2 second clip blends for 0.5
    // seconds. Without a current state the length is 0 and the change is immediate.
    double sourceLength =
        l.current >= 0 ? l.states[static_cast<std::size_t>(l.current)].data->ClipLength() : 0;
    BeginBlend(l, index, normalizedDuration * sourceLength, normalizedOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer,
                                    float normalizedOffset) {
    int index = 0;
    if (!ResolveState(state, layer, index, "CrossFadeInFixedTime")) return;
    // Here the duration is in seconds already, while the offset is still a fraction of the
    // destination's clip.
    BeginBlend(layers[static_cast<std::size_t>(layer)], index, seconds, normalizedOffset);
}

// Time in clip lengths. It does not wrap, so 3 seconds into a 2 second clip gives 1.5: one full
// lap and half of the next.
double Animator::Normalized(const Layer& l, int state, double time) const {
    double length = l.states[static_cast<std::size_t>(state)].data->ClipLength();
    // A state with no length counts as finished as soon as any time has passed, so exit times up
    // to 1 can still be reached.
    if (length <= 0) return time > 0 ? 1 : 0;
    return time / length;
}

AnimatorStateInfo Animator::Info(const Layer& l, int state, double time) const {
    AnimatorStateInfo info;
    if (state < 0) return info;
    const AnimatorState& s = *l.states[static_cast<std::size_t>(state)].data;
    info.name = s.name;
    info.layerName = l.data->name;
    info.tag = s.tag;
    info.normalizedTime = static_cast<float>(Normalized(l, state, time));
    info.speed = s.speed;
    // How long one pass takes at the state's speed: a 2 second clip at speed 2 reports 1 second.
    // The animator's own speed is not included. At speed 0 the clip's length is given, as there is
    // nothing to divide by.
    info.length = s.speed != 0 ? s.ClipLength() / std::abs(s.speed) : s.ClipLength();
    info.loop = s.ClipLoops();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (bound != controller.Get()) const_cast<Animator*>(this)->Bind();
    if (layer < 0 || layer >= LayerCount()) {
        Log::ErrorF("Animator on '{}': no layer {}", Name(), layer);
        return {};
    }
    const Layer& l = layers[static_cast<std::size_t>(layer)];
    return Info(l, l.current, l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    // This check also binds and rejects a bad layer index, so the lookup below needs no test of
    // its own.
    if (!IsInTransition(layer)) return {};
    const Layer& l = layers[static_cast<std::size_t>(layer)];
    return Info(l, l.next, l.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    if (bound != controller.Get()) const_cast<Animator*>(this)->Bind();
    return layer >= 0 && layer < LayerCount() && layers[static_cast<std::size_t>(layer)].next >= 0;
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const Layer& l = layers[static_cast<std::size_t>(layer)];
    // The duration is above 0 here, because BeginBlend sets a next state only for a positive one.
    return {static_cast<float>(l.blendElapsed / l.blendDuration), static_cast<float>(l.blendDuration)};
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (bound != controller.Get()) const_cast<Animator*>(this)->Bind();
    if (layer < 0 || layer >= LayerCount()) return {};
    const Layer& l = layers[static_cast<std::size_t>(layer)];
    if (l.current < 0) return {};
    const AnimatorState& s = *l.states[static_cast<std::size_t>(l.current)].data;
    // The share left to the outgoing clip: 0.1 seconds into a 0.4 second blend it is 0.75. The
    // incoming clip is not listed.
    float weight = l.next >= 0 ? static_cast<float>(1 - l.blendElapsed / l.blendDuration) : 1.0f;
    return {{s.clip.Get(), s.ClipName(), s.ClipLength(), weight}};
}

// ---------------------------------------------------------------- the step

bool Animator::Met(const Transition& t) const {
    // Every condition must hold, and an empty list counts as met. Callers that need a condition
    // check for an empty list themselves.
    for (const Condition& c : t.conditions) {
        if (c.parameter < 0) return false;
        const Parameter& p = parameters[static_cast<std::size_t>(c.parameter)];
        // Bools and triggers compare as 1 or 0, so the numeric modes work on them too.
        float value = p.type == AnimatorControllerParameterType::Float ? p.f
                      : p.type == AnimatorControllerParameterType::Int ? static_cast<float>(p.i)
                                                                       : (p.b ? 1.0f : 0.0f);
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            ok = p.b;
            break;
        case AnimatorConditionMode::IfNot:
            ok = !p.b;
            break;
        case AnimatorConditionMode::Greater:
            ok = value > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = value < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            ok = value == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            ok = value != c.threshold;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

// Tells whether the step from before to after has reached the transition's exit time, measured in
// clip lengths. Reads the current state, so it must run before a transition replaces it.
bool Animator::ExitReached(const Transition& t, const Layer& l, double before, double after,
                           bool includeStart) const {
    double exit = t.data->exitTime;
    double n0 = Normalized(l, l.current, before), n1 = Normalized(l, l.current, after);
    bool loops = l.states[static_cast<std::size_t>(l.current)].data->ClipLoops();
    // Here the exit time is a threshold: once passed it stays reached, and the transition can wait
    // for its conditions.
    if (!loops || exit >= 1) return n1 + kSlack >= exit;
    // A looping state meets an exit time below 1 once per lap.
    double lap = std::floor(n1 + kSlack);
    // The latest point at or before the new time where the exit falls. With exit 0.75, a step from
    // 1.7 to 1.8 finds 1.75 and passes; the next, from 1.8 to 1.9, finds 1.75 again, now behind
    // its start, and fails. Conditions not met at that moment wait a whole lap.
    double mark = lap + exit;
    if (mark > n1 + kSlack) mark -= 1;
    // Early in the first lap the mark is negative, as with exit 0.75 at time 0.1, and has not been
    // reached.
    return mark >= 0 && (includeStart ? mark + kSlack >= n0 : mark > n0 + kSlack);
}

// Clears the triggers that the firing transition tested. Others stay set for later transitions,
// and bools and numbers are never cleared.
void Animator::Consume(const Transition& t) {
    for (const Condition& c : t.conditions)
        if (c.parameter >= 0) {
            Parameter& p = parameters[static_cast<std::size_t>(c.parameter)];
            if (p.type == AnimatorControllerParameterType::Trigger) p.b = false;
        }
}

// The one place where a blend starts, for calls from code and for transitions. A new blend
// replaces the destination of one in progress and keeps the same source state.
void Animator::BeginBlend(Layer& l, int destination, double seconds, float normalizedOffset) {
    double start = normalizedOffset * l.states[static_cast<std::size_t>(destination)].data->ClipLength();
    // With no time to blend or nothing to blend from, the destination becomes current at once.
    if (seconds <= 0 || l.current < 0) {
        l.current = destination;
        l.time = start;
        l.fresh = true;
        l.next = -1;
        return;
    }
    l.next = destination;
    l.nextTime = start;
    l.nextFresh = true;
    l.blendElapsed = 0;
    l.blendDuration = seconds;
}

void Animator::StartTransition(Layer& l, int destination, const AnimatorStateTransition& data) {
    double seconds = data.duration;
    // Without a fixed duration the value is a fraction of the current clip, as in CrossFade. The
    // current state must exist, which StepLayer has checked.
    if (!data.hasFixedDuration) seconds *= l.states[static_cast<std::size_t>(l.current)].data->ClipLength();
    BeginBlend(l, destination, seconds, data.offset);
}

// Fires at most one transition per step. Those from any state come before the current state's own,
// and within each list the first that fits wins.
void Animator::EvaluateTransitions(Layer& l, double before, double after, bool includeStart) {
    for (const Transition& t : l.anyState) {
        // Otherwise a condition that stays true would restart the state on every step.
        if (t.destination == l.current && !t.data->canTransitionToSelf) continue;
        // These transitions need at least one condition, and their exit time is not consulted.
        if (t.conditions.empty() || !Met(t)) continue;
        Consume(t);
        StartTransition(l, t.destination, *t.data);
        return;
    }
    for (const Transition& t : l.states[static_cast<std::size_t>(l.current)].transitions) {
        // A transition with neither an exit time nor a condition never fires.
        if (!t.data->hasExitTime && t.conditions.empty()) continue;
        // The exit time is tested as well as the conditions; both must hold in the same step.
        if (t.data->hasExitTime && !ExitReached(t, l, before, after, includeStart)) continue;
        if (!Met(t)) continue;
        Consume(t);
        StartTransition(l, t.destination, *t.data);
        return;
    }
}

// Moves one layer by dt and gathers the events passed, without sending them: a handler could bind
// again and destroy the layer under this reference. While a blend runs no transitions are tested,
// so only a call such as Play or CrossFade can cut it short.
void Animator::StepLayer(Layer& l, double dt, std::vector<AnimationEvent>& events) {
    if (l.current < 0) return;
    const AnimatorState& cur = *l.states[static_cast<std::size_t>(l.current)].data;
    double before = l.time;
    // The clock keeps growing over the laps of a looping clip, as event collection and exit times
    // expect.
    l.time += dt * cur.speed;
    CollectAnimationEvents(cur.ClipEvents(), cur.ClipLength(), cur.ClipLoops(), before, l.time, l.fresh,
                           events);
    // Kept for the exit test, which counts the very start only on a state's first step.
    bool first = l.fresh;
    // A transition with no blend below makes its destination fresh again.
    l.fresh = false;
    if (l.next >= 0) {
        const AnimatorState& nxt = *l.states[static_cast<std::size_t>(l.next)].data;
        double nextBefore = l.nextTime;
        // Both clocks run during a blend, and both clips' events are gathered.
        l.nextTime += dt * nxt.speed;
        CollectAnimationEvents(nxt.ClipEvents(), nxt.ClipLength(), nxt.ClipLoops(), nextBefore, l.nextTime,
                               l.nextFresh, events);
        l.nextFresh = false;
        // Blend time follows the animator's speed but not the speed of either state.
        l.blendElapsed += dt;
        if (l.blendElapsed + kSlack >= l.blendDuration) {
            l.current = l.next;
            // The new current state goes on from where its blend brought it. It is not marked
            // fresh, so an event at its start does not fire again.
            l.time = l.nextTime;
            l.next = -1;
        }
        return;
    }
    // A destination chosen here begins to move on the next step.
    EvaluateTransitions(l, before, l.time, first);
}

// Works out this step's movement from the first layer only. The results are stored and not
// applied, so that move handlers can use or replace them.
void Animator::StepRootMotion(double dt) {
    Vector3 local(0);
    float turn = 0;
    if (!layers.empty() && layers[0].current >= 0) {
        const Layer& l = layers[0];
        auto contribution = [&](int state, double time, float weight) {
            const AnimatorState& s = *l.states[static_cast<std::size_t>(state)].data;
            // A clip that has ended holds its last pose and moves no more.
            if (!s.ClipLoops() && time >= s.ClipLength()) return;
            // Velocities mix by blend weight. A quarter of the way from a walk at 1.4 to a run at
            // 4, both at speed 1, the object moves at 1.05 + 1 = 2.05 units per second.
            local += s.ClipRootVelocity() * (s.speed * weight);
            turn += s.ClipRootAngularVelocity() * s.speed * weight;
        };
        // Progress of the blend, 0 to 1: the weight of the incoming state.
        float w = l.next >= 0 ? static_cast<float>(std::min(1.0, l.blendElapsed / l.blendDuration)) : 0.0f;
        contribution(l.current, l.time, 1 - w);
        if (l.next >= 0) contribution(l.next, l.nextTime, w);
    }
    const Transform& t = transform();
    // The clip's movement is in the object's own space, so it is turned by the rotation held
    // before this step's turn.
    deltaPosition = t.Rotation() * (local * static_cast<float>(dt));
    deltaRotation = glm::angleAxis(glm::radians(turn * static_cast<float>(dt)), Vector3(0, 1, 0));
    rootPosition = t.Position() + deltaPosition;
    // Multiplied from the left, so the turn is about the world's up axis even when the object is
    // tilted.
    rootRotation = deltaRotation * t.Rotation();
    velocity = dt > 0 ? deltaPosition / static_cast<float>(dt) : Vector3(0);
}

void Animator::ApplyBuiltinRootMotion() {
    // Writes the pose computed by the step and adds nothing to it, so a second call in the same
    // step moves the object no further.
    transform().SetPositionAndRotation(rootPosition, rootRotation);
}

void Animator::Advance(float deltaTime) {
    // Must come before the layers are touched, since they point into the controller they were
    // built from.
    if (bound != controller.Get()) Bind();
    double dt = static_cast<double>(deltaTime) * speed;
    // At speed 0 or below everything stands still: no transitions, no events and no handler calls.
    if (layers.empty() || dt <= 0) return;
    std::vector<AnimationEvent> events;
    // Layers share the parameters, so a trigger used up by one layer is already clear when a later
    // one is tested in the same step.
    for (Layer& l : layers)
        StepLayer(l, dt, events);
    StepRootMotion(dt);

    // Handlers are free to destroy or disable this animator, so the handle is tested between
    // calls.
    Handle<Animator> self(this);
    GameObject& go = gameObject();
    for (const AnimationEvent& e : events) {
        // Once the animator is off, the events left over from this step are dropped.
        if (!self || !IsActiveAndEnabled()) return;
        SendAnimationEvent(go, e);
    }
    if (!self || !IsActiveAndEnabled()) return;

    // Listed after the events, so behaviours that a handler has just added take part. Handles
    // allow for ones destroyed during the calls below.
    std::vector<Handle<Behaviour>> behaviours;
    for (auto& c : go.Components())
        if (c->Class().IsBehaviour() && c.get() != this)
            behaviours.emplace_back(static_cast<Behaviour*>(c.get()));
    Runtime& rt = Runtime::Current();
    bool handled = false;
    // The call stands before the "or", so each active behaviour gets its turn even after another
    // has handled the move.
    for (auto& h : behaviours)
        if (Behaviour* b = h.Get(); b && b->IsActiveAndEnabled())
            rt.Guard(*b, "OnAnimatorMove", [&] { handled = b->RunAnimatorMove() || handled; });
    if (!self) return;
    // One behaviour that handles the move is enough to replace the built-in motion.
    if (!handled && applyRootMotion) ApplyBuiltinRootMotion();
    // IK comes last, when the built-in motion has been applied. Each layer with ikPass set calls
    // every active behaviour once, with its index.
    for (std::size_t i = 0; i < layers.size() && self; ++i) {
        if (!layers[i].data->ikPass) continue;
        for (auto& h : behaviours)
            if (Behaviour* b = h.Get(); b && b->IsActiveAndEnabled())
                rt.Guard(*b, "OnAnimatorIK", [&] { b->OnAnimatorIK(static_cast<int>(i)); });
    }
}

// The methods listed here can be called by name, so a clip's event can set a trigger on its own
// animator, with the event's string parameter as the trigger's name. Parameters and layers are
// run-time state and are not listed as fields.
VREX_REFLECT(Animator) {
    t.Base<Behaviour>();
    t.Field("controller", &Animator::controller);
    t.Field("applyRootMotion", &Animator::applyRootMotion);
    t.Field("speed", &Animator::speed);
    t.Method("SetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::SetTrigger));
    t.Method("ResetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::ResetTrigger));
    t.Method("Rebind", &Animator::Rebind);
}

} // namespace engine
