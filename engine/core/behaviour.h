#pragma once
// A script component: an enabled flag and the callbacks the frame loop delivers. Every callback
// is optional; the frame loop calls only enabled behaviours of objects active in the hierarchy.

#include "engine/core/component.h"
#include "engine/core/routine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Collider;
struct Collision;
struct ControllerColliderHit;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics (delivered by engine/physics).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}

    // Animation (delivered by engine/animation).
    virtual void OnAnimatorMove();
    virtual void OnAnimatorIK(int /*layer*/) {}
    // Runs OnAnimatorMove; false when this behaviour does not override it, so that the
    // animator knows whether a script takes the root motion or it applies it itself.
    bool RunAnimatorMove();

    // Waiting routines. Starting one runs it at once up to its first wait. A routine belongs
    // to this component and ends when its object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    // Starts a routine registered by name (with at most one argument).
    RoutineHandle StartCoroutine(std::string_view name, const Value& arg = {});
    void StopCoroutine(const RoutineHandle& handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Delayed calls by method name, in game time.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Set by the frame loop.
    bool HasAwoken() const { return awoken; }
    bool HasStarted() const { return started; }

private:
    friend class Runtime;
    friend class GameObject;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool startQueued = false;
    std::uint64_t sequence = 0; // creation order, the tie-break after execution order
    int executionOrder = 0;
    // Where this behaviour sits in each of the runtime's callback lists (-1: not on it).
    std::array<std::int32_t, 4> listSlots{-1, -1, -1, -1};
    // Delayed calls not yet run or cancelled, and the routines it started: stopping or
    // cancelling those of one behaviour then costs what it owns, not what the world runs.
    int pendingInvokes = 0;
    std::vector<std::weak_ptr<RoutineState>> ownRoutines;
};

} // namespace engine
