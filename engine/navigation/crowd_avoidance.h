#pragma once
// How the navigation system keeps its agents from walking through each other: Detour's
// obstacle-avoidance sampling, fed each agent's nearest neighbours and the nav mesh walls
// around it, then the crowd's push-apart of agents that still overlap.

#include "engine/core/math.h"

#include <memory>
#include <vector>

class dtObstacleAvoidanceQuery;

namespace engine {

class NavMeshAgent;

class CrowdAvoidance {
public:
    CrowdAvoidance();
    ~CrowdAvoidance();

    // Changes each stepping agent's planned velocity to one that keeps it clear of the others.
    void Avoid(const std::vector<NavMeshAgent*>& agents);
    // Moves the step targets of overlapping agents apart.
    void Separate(const std::vector<NavMeshAgent*>& agents);

    // Neighbours farther than this many of an agent's radii are not considered.
    static constexpr float rangeInRadii = 12;
    static constexpr int maxNeighbours = 6;

private:
    struct Query;
    std::unique_ptr<Query> query;
    std::vector<std::pair<float, NavMeshAgent*>> near;
    // Kept between frames to save their allocation.
    std::vector<Vector3> at;
    std::vector<Vector3> push;
};

} // namespace engine
