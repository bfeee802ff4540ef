/*
 * Passes a script component's requests for routines, delayed calls and enable changes to the
 * current Runtime, which schedules and delivers them. Enabling stores the flag at once, but
 * callbacks follow only for an awoken behaviour on an active object. Delayed calls are known by
 * method name, and routines by handle or name, so each can be stopped singly or all together.
 */
#include "engine/core/behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"

namespace engine {

Behaviour::~Behaviour() = default;

namespace {
// Set by the base OnAnimatorMove: the call reached no override.
thread_local bool baseAnimatorMoveRan = false;
} // namespace

void Behaviour::OnAnimatorMove() {
    baseAnimatorMoveRan = true;
}

bool Behaviour::RunAnimatorMove() {
    // The flag is shared by every behaviour on this thread, so it must be cleared first, or an
    // earlier base call would make this one look unhandled.
    baseAnimatorMoveRan = false;
    OnAnimatorMove();
    return !baseAnimatorMoveRan;
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && awoken && gameObject().ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    // Here only the flag changes, and no callback is delivered.
    if (!awoken || !gameObject().ActiveInHierarchy() || IsDestroyPending()) return;
    Runtime& rt = Runtime::Current();
    if (on) {
        // A callback may flip the flag midway; enableDelivered keeps OnEnable and OnDisable
        // paired.
        if (enableDelivered) return;
        // Enabling again repeats OnEnable, but Start is not queued when it has run or is waiting.
        if (!started && !startQueued) rt.QueueStart(*this);
        rt.DeliverEnable(*this);
    } else if (enableDelivered) {
        rt.DeliverDisable(*this);
    }
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return Runtime::Current().StartRoutine(*this, std::move(routine));
}

RoutineHandle Behaviour::StartCoroutine(std::string_view name, const Value& arg) {
    const TypeInfo* type = TypeRegistry::Get().Of(*this);
    const RoutineInfo* info = type ? type->FindRoutine(name) : nullptr;
    if (!info) {
        Log::ErrorF("Coroutine '{}' couldn't be started: {} has no such routine", name, TypeName());
        return {};
    }
    auto routine = info->make(this, arg);
    if (!routine) return {};
    return Runtime::Current().StartRoutine(*this, std::move(*routine), std::string(name));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    Runtime::Current().StopRoutine(handle);
}
void Behaviour::StopCoroutine(std::string_view name) {
    Runtime::Current().StopRoutines(*this, name);
}
void Behaviour::StopAllCoroutines() {
    Runtime::Current().StopRoutines(*this);
}

void Behaviour::Invoke(std::string_view method, float delay) {
    Runtime::Current().ScheduleInvoke(*this, std::string(method), delay, 0);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float rate) {
    // Invoke passes a rate of 0 for a single call, so a repeating one needs a positive rate.
    if (rate <= 0) {
        Log::Error("InvokeRepeating: the repeat rate must be greater than 0");
        return;
    }
    Runtime::Current().ScheduleInvoke(*this, std::string(method), delay, rate);
}

void Behaviour::CancelInvoke() {
    Runtime::Current().CancelInvokes(*this);
}
void Behaviour::CancelInvoke(std::string_view method) {
    Runtime::Current().CancelInvokes(*this, method);
}
bool Behaviour::IsInvoking() const {
    return Runtime::Current().HasInvokes(*this);
}
bool Behaviour::IsInvoking(std::string_view method) const {
    return Runtime::Current().HasInvokes(*this, method);
}

} // namespace engine
