#include "engine/navigation/crowd_avoidance.h"

#include "engine/navigation/nav_mesh_agent.h"

#include <DetourCommon.h>
#include <DetourLocalBoundary.h>
#include <DetourObstacleAvoidance.h>

#include <algorithm>

namespace engine {

namespace {
constexpr int kMaxWallSegments = 8;
constexpr int kSeparationPasses = 4;
// Only so much of an overlap is undone per pass, as the crowd does, so that a tight group
// settles rather than jitters.
constexpr float kResolveFactor = 0.7f;
// Neighbours this far above or below are on another floor.
constexpr float kFloorGap = 1.5f;

dtObstacleAvoidanceParams CrowdParams() {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.4f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = 7;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 3;
    return p;
}

bool Neighbours(const NavMeshAgent& a, const NavMeshAgent& b, float range) {
    Vector3 d = b.nextPosition() - a.nextPosition();
    if (std::abs(d.y) > kFloorGap) return false;
    d.y = 0;
    return glm::dot(d, d) < range * range;
}
} // namespace

struct CrowdAvoidance::Query {
    dtObstacleAvoidanceQuery* sampler = dtAllocObstacleAvoidanceQuery();
    dtObstacleAvoidanceParams params = CrowdParams();
    Query() { sampler->init(maxNeighbours, kMaxWallSegments); }
    ~Query() { dtFreeObstacleAvoidanceQuery(sampler); }
};

CrowdAvoidance::CrowdAvoidance() : query(std::make_unique<Query>()) {}
CrowdAvoidance::~CrowdAvoidance() = default;

void CrowdAvoidance::Avoid(const std::vector<NavMeshAgent*>& agents) {
    for (NavMeshAgent* agent : agents) {
        if (!agent->stepping || agent->velocityOverride) continue;
        Vector3 wish = agent->planned;
        if (glm::dot(wish, wish) < 1e-8f) continue;
        float range = agent->radius * rangeInRadii;
        near.clear();
        for (NavMeshAgent* other : agents) {
            if (other == agent || !other->stepping || !Neighbours(*agent, *other, range)) continue;
            Vector3 d = other->nextPosition() - agent->nextPosition();
            near.emplace_back(d.x * d.x + d.z * d.z, other);
        }
        if (near.empty()) continue;
        std::size_t keep = std::min<std::size_t>(near.size(), maxNeighbours);
        std::partial_sort(near.begin(), near.begin() + keep, near.end(),
                          [](const auto& l, const auto& r) { return l.first < r.first; });

        dtObstacleAvoidanceQuery& q = *query->sampler;
        q.reset();
        for (std::size_t i = 0; i < keep; ++i) {
            const NavMeshAgent& other = *near[i].second;
            q.addCircle(&other.position.x, other.radius, &other.currentVelocity.x, &other.desired.x);
        }
        // The walls keep the chosen velocity from sliding it into a corner it cannot leave.
        const dtLocalBoundary& walls = agent->Walls(range);
        for (int i = 0; i < walls.getSegmentCount(); ++i) {
            const float* s = walls.getSegment(i);
            // Only the walls it faces: one behind it cannot be run into.
            if (dtTriArea2D(&agent->position.x, s, s + 3) < 0) continue;
            q.addSegment(s, s + 3);
        }
        Vector3 chosen(0);
        q.sampleVelocityAdaptive(&agent->position.x, agent->radius, glm::length(wish),
                                 &agent->currentVelocity.x, &wish.x, &chosen.x, &query->params);
        agent->planned = chosen;
    }
}

void CrowdAvoidance::Separate(const std::vector<NavMeshAgent*>& agents) {
    std::vector<Vector3> push(agents.size());
    for (int pass = 0; pass < kSeparationPasses; ++pass) {
        bool any = false;
        for (std::size_t i = 0; i < agents.size(); ++i) {
            NavMeshAgent& a = *agents[i];
            push[i] = Vector3(0);
            if (!a.stepping) continue;
            Vector3 sum(0);
            int count = 0;
            for (std::size_t j = 0; j < agents.size(); ++j) {
                const NavMeshAgent& b = *agents[j];
                if (i == j || !b.stepping) continue;
                Vector3 d = a.stepTarget - b.stepTarget;
                if (std::abs(d.y) > kFloorGap) continue;
                d.y = 0;
                float reach = a.radius + b.radius;
                float dist2 = glm::dot(d, d);
                if (dist2 >= reach * reach) continue;
                float dist = std::sqrt(dist2);
                if (dist < 1e-4f) {
                    // Standing on one spot: part them sideways to the way they were heading, in
                    // opposite directions.
                    Vector3 side(-a.desired.z, 0, a.desired.x);
                    if (glm::dot(side, side) < 1e-8f) side = Vector3(1, 0, 0);
                    sum += glm::normalize(side) * (i > j ? -0.01f : 0.01f);
                } else {
                    sum += d * ((reach - dist) * 0.5f * kResolveFactor / dist);
                }
                ++count;
            }
            if (count > 0) push[i] = sum / static_cast<float>(count);
            any = any || count > 0;
        }
        if (!any) return;
        for (std::size_t i = 0; i < agents.size(); ++i)
            agents[i]->stepTarget += push[i];
    }
}

} // namespace engine
