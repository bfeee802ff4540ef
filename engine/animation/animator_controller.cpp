/*
 * Binds the controller's data structs to JSON key names, so that reflection can fill a whole state
 * machine from text. The types nest through their vectors: a controller holds parameters and
 * layers, a layer holds states, a state holds transitions, and a transition holds conditions. Enum
 * values are written by name too, from tables registered during static initialisation.
 */
#include "engine/animation/animator_controller.h"

#include "engine/core/reflect.h"

namespace engine {

// Each key string is part of the data format: changing one breaks data written with the old key,
// while a C++ member can be renamed as long as its pointer here follows.
VREX_REFLECT(AnimatorControllerParameter) {
    t.Field("name", &AnimatorControllerParameter::name);
    t.Field("type", &AnimatorControllerParameter::type);
    t.Field("defaultFloat", &AnimatorControllerParameter::defaultFloat);
    t.Field("defaultInt", &AnimatorControllerParameter::defaultInt);
    t.Field("defaultBool", &AnimatorControllerParameter::defaultBool);
}
VREX_REFLECT(AnimatorCondition) {
    t.Field("mode", &AnimatorCondition::mode);
    t.Field("parameter", &AnimatorCondition::parameter);
    t.Field("threshold", &AnimatorCondition::threshold);
}
VREX_REFLECT(AnimatorStateTransition) {
    t.Field("destination", &AnimatorStateTransition::destination);
    t.Field("conditions", &AnimatorStateTransition::conditions);
    t.Field("hasExitTime", &AnimatorStateTransition::hasExitTime);
    t.Field("exitTime", &AnimatorStateTransition::exitTime);
    t.Field("duration", &AnimatorStateTransition::duration);
    t.Field("hasFixedDuration", &AnimatorStateTransition::hasFixedDuration);
    t.Field("offset", &AnimatorStateTransition::offset);
    t.Field("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf);
}
VREX_REFLECT(AnimatorState) {
    t.Field("name", &AnimatorState::name);
    t.Field("tag", &AnimatorState::tag);
    // With a clip set, the state's Clip accessors read the asset and ignore the inline length,
    // loop, root velocities and events.
    t.Field("clip", &AnimatorState::clip);
    t.Field("length", &AnimatorState::length);
    t.Field("loop", &AnimatorState::loop);
    t.Field("rootVelocity", &AnimatorState::rootVelocity);
    t.Field("rootAngularVelocity", &AnimatorState::rootAngularVelocity);
    t.Field("events", &AnimatorState::events);
    t.Field("speed", &AnimatorState::speed);
    t.Field("transitions", &AnimatorState::transitions);
}
VREX_REFLECT(AnimatorControllerLayer) {
    t.Field("name", &AnimatorControllerLayer::name);
    t.Field("defaultWeight", &AnimatorControllerLayer::defaultWeight);
    t.Field("defaultState", &AnimatorControllerLayer::defaultState);
    t.Field("ikPass", &AnimatorControllerLayer::ikPass);
    t.Field("states", &AnimatorControllerLayer::states);
    t.Field("anyStateTransitions", &AnimatorControllerLayer::anyStateTransitions);
}
VREX_REFLECT(AnimatorController) {
    t.Field("parameters", &AnimatorController::parameters);
    t.Field("layers", &AnimatorController::layers);
}

namespace {
// The lambda runs for its side effect while this constant is initialised; the returned true merely
// gives it a value. An enumerator added in the header needs an entry in these tables before data
// can name it.
[[maybe_unused]] const bool enums = [] {
    RegisterEnum<AnimatorControllerParameterType>({{"Float", AnimatorControllerParameterType::Float},
                                                   {"Int", AnimatorControllerParameterType::Int},
                                                   {"Bool", AnimatorControllerParameterType::Bool},
                                                   {"Trigger", AnimatorControllerParameterType::Trigger}});
    RegisterEnum<AnimatorConditionMode>({{"If", AnimatorConditionMode::If},
                                         {"IfNot", AnimatorConditionMode::IfNot},
                                         {"Greater", AnimatorConditionMode::Greater},
                                         {"Less", AnimatorConditionMode::Less},
                                         {"Equals", AnimatorConditionMode::Equals},
                                         {"NotEqual", AnimatorConditionMode::NotEqual}});
    return true;
}();
} // namespace

} // namespace engine
