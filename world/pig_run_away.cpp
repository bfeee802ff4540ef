/*
 * Sets the running animation flag and hands the destination's position to the navigation agent,
 * which does the moving.
 */
#include "world/pig_run_away.h"

#include "engine/animation/animator.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"

VREX_REFLECT(PigRunAway) {
    t.Base<engine::Behaviour>();
    t.Field("agent", &PigRunAway::agent);
    t.Field("destination", &PigRunAway::destination);
    t.Field("myAnimator", &PigRunAway::myAnimator);
    t.Method("SetDestination", &PigRunAway::SetDestination);
}

void PigRunAway::SetDestination() {
    if (engine::Animator* animator = myAnimator.Get()) animator->SetBool("Run", true);
    engine::NavMeshAgent* navigation = agent.Get();
    engine::Transform* target = destination.Get();
    // Both handles are needed for a route; if either is empty, the error names the object and no
    // route is requested.
    if (!navigation || !target) {
        engine::Log::Error("PigRunAway on '" + gameObject().Name() +
                           "': the agent or the destination is not set");
        return;
    }
    // The position is read once per call, so a destination that moves later is not followed unless
    // this is called again.
    navigation->SetDestination(target->Position());
}
