#include "engine/navigation/crowd_avoidance.h"

#include "engine/navigation/nav_mesh_agent.h"

#include <DetourCommon.h>
#include <DetourLocalBoundary.h>
#include <DetourObstacleAvoidance.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kMaxWallSegments = 8;
constexpr int kSeparationPasses = 4;
// Only so much of an overlap is undone per pass, as the crowd does, so that a tight group
// settles rather than jitters.
constexpr float kResolveFactor = 0.7f;
// Neighbours this far above or below are on another floor.
constexpr float kFloorGap = 1.5f;
// Where an agent that takes no part is kept in the tables: out of everyone's range.
constexpr float kNowhere = 1e30f;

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
    // Where every agent is, side by side: the neighbour search reads them all for each agent.
    at.resize(agents.size());
    for (std::size_t i = 0; i < agents.size(); ++i)
        at[i] = agents[i]->stepping ? agents[i]->nextPosition() : Vector3(kNowhere);
    for (std::size_t i = 0; i < agents.size(); ++i) {
        NavMeshAgent* agent = agents[i];
        if (!agent->stepping || agent->velocityOverride) continue;
        Vector3 wish = agent->planned;
        if (glm::dot(wish, wish) < 1e-8f) continue;
        float range = agent->radius * rangeInRadii;
        const Vector3 here = at[i];
        near.clear();
        for (std::size_t j = 0; j < agents.size(); ++j) {
            if (j == i) continue;
            Vector3 d = at[j] - here;
            // One axis alone already out of range is out of range, and costs no more tests.
            if (std::abs(d.x) >= range || std::abs(d.z) >= range || std::abs(d.y) > kFloorGap) continue;
            if (!agents[j]->stepping) continue;
            Vector3 flat(d.x, 0, d.z);
            if (!(glm::dot(flat, flat) < range * range)) continue;
            near.emplace_back(d.x * d.x + d.z * d.z, agents[j]);
        }
        if (near.empty()) continue;
        std::size_t keep = std::min<std::size_t>(near.size(), maxNeighbours);
        std::partial_sort(near.begin(), near.begin() + keep, near.end(),
                          [](const auto& l, const auto& r) { return l.first < r.first; });

        dtObstacleAvoidanceQuery& q = *query->sampler;
        q.reset();
        for (std::size_t k = 0; k < keep; ++k) {
            const NavMeshAgent& other = *near[k].second;
            q.addCircle(&other.position.x, other.radius, &other.currentVelocity.x, &other.desired.x);
        }
        // The walls keep the chosen velocity from sliding it into a corner it cannot leave.
        const dtLocalBoundary& walls = agent->Walls(range);
        for (int k = 0; k < walls.getSegmentCount(); ++k) {
            const float* s = walls.getSegment(k);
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
    push.resize(agents.size());
    at.resize(agents.size());
    float maxRadius = 0;
    for (std::size_t i = 0; i < agents.size(); ++i) {
        at[i] = agents[i]->stepping ? agents[i]->stepTarget : Vector3(kNowhere);
        float r = std::abs(agents[i]->radius);
        if (agents[i]->stepping) maxRadius = std::isfinite(r) ? std::max(maxRadius, r) : INFINITY;
    }
    // No two agents reach farther than this; a pair farther apart on one axis never overlaps.
    const float maxReach = maxRadius + maxRadius;
    for (int pass = 0; pass < kSeparationPasses; ++pass) {
        bool any = false;
        for (std::size_t i = 0; i < agents.size(); ++i) {
            NavMeshAgent& a = *agents[i];
            push[i] = Vector3(0);
            if (!a.stepping) continue;
            Vector3 sum(0);
            int count = 0;
            for (std::size_t j = 0; j < agents.size(); ++j) {
                if (i == j) continue;
                Vector3 d = at[i] - at[j];
                if (std::abs(d.x) >= maxReach || std::abs(d.z) >= maxReach) continue;
                const NavMeshAgent& b = *agents[j];
                if (!b.stepping) continue;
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
        for (std::size_t i = 0; i < agents.size(); ++i) {
            agents[i]->stepTarget += push[i];
            if (agents[i]->stepping) at[i] = agents[i]->stepTarget;
        }
    }
}

} // namespace engine
