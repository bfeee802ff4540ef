#pragma once
// The nav mesh: built with Recast from the level geometry when a scene is activated (or read
// from the baked file named by the project settings' "navigation" section), and queried with
// Detour. Settings ("navigation"): agentRadius, agentHeight, agentClimb, agentSlope (degrees),
// cellSize, cellHeight, bakedFile (a path inside the data folder).

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/navigation/nav_mesh_path.h"

#include <memory>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class Runtime;
class NavMeshAgent;
class CrowdAvoidance;

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float agentClimb = 0.4f;
    float agentSlope = 45;
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
};

// Triangles in world space, three indexes per triangle.
struct NavMeshSourceGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    void AddBox(const Vector3 corners[8]);
};

class NavigationSystem : public EngineSystem {
public:
    explicit NavigationSystem(Runtime& rt);
    ~NavigationSystem() override;
    static NavigationSystem* Current();

    void OnSceneActivated(Scene& scene) override;
    void Animate(float deltaTime) override;

    // Agents sign in while enabled on an active object; only those are simulated.
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);

    NavMeshBuildSettings settings;
    // Builds from the marked geometry of the loaded scenes; false (logged) when there is none.
    bool Build();
    bool Build(const NavMeshSourceGeometry& geometry);
    bool SaveBaked(const std::string& path) const;
    bool LoadBaked(const std::string& path);
    bool HasMesh() const { return mesh != nullptr; }
    NavMeshSourceGeometry GatherGeometry() const;

    dtNavMesh* Mesh() const { return mesh; }
    dtNavMeshQuery* Query() const { return query; }
    const dtQueryFilter& Filter() const;
    // The half size of the box searched around a point for the mesh.
    Vector3 SearchExtents() const;

private:
    void Clear();
    bool Adopt(unsigned char* data, int size);
    Runtime& runtime;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    std::unique_ptr<dtQueryFilter> filter;
    std::string bakedFile;
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshAgent*> stepping; // this frame's agents, kept to save an allocation a frame
    std::unique_ptr<CrowdAvoidance> crowd;
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    // The nearest point on the mesh within maxDistance of `source`.
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                               int areaMask = AllAreas);
    // True when a path, complete or partial, was found.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
};

} // namespace engine
