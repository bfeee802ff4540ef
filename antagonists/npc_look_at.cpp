#include "antagonists/npc_look_at.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

VREX_REFLECT(NPCLookAt) {
    t.Base<engine::Behaviour>();
    t.Field("head", &NPCLookAt::head);
    t.Field("lookAtTargetPosition", &NPCLookAt::lookAtTargetPosition);
    t.Field("lookAtCoolTime", &NPCLookAt::lookAtCoolTime);
    t.Field("lookAtHeatTime", &NPCLookAt::lookAtHeatTime);
    t.Field("looking", &NPCLookAt::looking);
    t.Field("lookAtPosition", &NPCLookAt::lookAtPosition);
    t.Field("animator", &NPCLookAt::animator);
    t.Field("lookAtWeight", &NPCLookAt::lookAtWeight);
}

void NPCLookAt::Start() {
    if (!head) {
        engine::Log::Error("No head transform - LookAt disabled");
        SetEnabled(false);
        return;
    }
    animator.Reset(GetComponent<engine::Animator>());
    lookAtTargetPosition = lookAtPosition = head->Position() + transform().Forward();
}

namespace {
// `from` turned towards `to` by at most `maxRadians`; its length is kept.
engine::Vector3 RotateTowards(const engine::Vector3& from, const engine::Vector3& to, float maxRadians) {
    float lf = glm::length(from), lt = glm::length(to);
    if (lf < 1e-6f || lt < 1e-6f) return to;
    engine::Vector3 a = from / lf, b = to / lt;
    float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle <= maxRadians) return b * lf;
    engine::Vector3 axis = glm::cross(a, b);
    if (glm::length(axis) < 1e-6f)
        axis = std::abs(a.y) < 0.9f ? engine::Vector3(0, 1, 0) : engine::Vector3(1, 0, 0);
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * a * lf;
}
} // namespace

void NPCLookAt::OnAnimatorIK(int /*layer*/) {
    auto* h = head.Get();
    auto* a = animator.Get();
    if (!h || !a) return;
    float dt = engine::Time::DeltaTime();
    engine::Vector3 headPos = h->Position();
    // The point ahead of the antagonist goes with it as it turns, so that its head leads the turn
    // towards what it faces (the player it chases); a point fixed where it stood at the start
    // would twist its head back to that spot, away from the player, as it walks on.
    engine::Vector3 ahead = transform().Forward();
    ahead.y = 0;
    if (glm::length(ahead) > 1e-6f) lookAtTargetPosition = headPos + glm::normalize(ahead);
    lookAtTargetPosition.y = headPos.y;
    lookAtPosition =
        headPos + RotateTowards(lookAtPosition - headPos, lookAtTargetPosition - headPos, dt * 6.28f);
    float target = looking ? 1.0f : 0.0f;
    if (lookAtWeight < target)
        lookAtWeight = std::min(target, lookAtWeight + dt / std::max(lookAtHeatTime, 1e-6f));
    else
        lookAtWeight = std::max(target, lookAtWeight - dt / std::max(lookAtCoolTime, 1e-6f));
    a->SetLookAtWeight(lookAtWeight, 0.2f, 0.5f, 0.7f, 0.5f);
    a->SetLookAtPosition(lookAtPosition);
}
