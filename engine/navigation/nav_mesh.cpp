/*
 * Builds a Detour nav mesh from the colliders under NavigationStatic marks, or loads a baked one,
 * and answers position and path queries on it. On scene activation the baked file is tried first,
 * then GatherGeometry feeds Build; both ways end in Adopt, which installs the mesh and its query
 * object. Those two are raw pointers owned by the system and released together by Clear. Each
 * frame Animate takes the registered agents through steering, avoidance and movement in stages.
 * The static NavMesh calls reach the system through Current and fail quietly when there is no
 * system or no mesh.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/navigation/crowd_avoidance.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation_static.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// The initialiser is run for its side effect: it gives the registry a factory that makes this
// system for a Runtime.
const bool registered = SystemRegistry::Register(
    {"navigation", 150, [](Runtime& rt) { return std::make_unique<NavigationSystem>(rt); }});

constexpr char kBakedMagic[4] = {'V', 'N', 'A', 'V'};
// LoadBaked refuses every other number, so raise this whenever the layout written by SaveBaked
// changes.
constexpr std::uint32_t kBakedVersion = 1;
// Build puts this flag on walkable polygons and the query filter asks for it; a polygon without it
// is invisible to every search here.
constexpr unsigned short kWalkableFlag = 1;

// Recast objects must go back through their own free functions. The general template stays
// undefined, so a RecastPtr to a type not listed here does not compile when it has to free.
template <typename T> struct RecastDeleter;
template <> struct RecastDeleter<rcHeightfield> {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
template <> struct RecastDeleter<rcCompactHeightfield> {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
template <> struct RecastDeleter<rcContourSet> {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
template <> struct RecastDeleter<rcPolyMesh> {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
template <> struct RecastDeleter<rcPolyMeshDetail> {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T> using RecastPtr = std::unique_ptr<T, RecastDeleter<T>>;

// A missing entry quietly gives the fallback; a wrong type or a value below min gives it with an
// error. A cellSize of 0, for instance, is under its minimum of 0.01 and never reaches the
// divisions in Build.
float ReadFloat(const Json& section, const char* name, float fallback, float min) {
    auto it = section.find(name);
    if (it == section.end()) return fallback;
    if (!it->is_number() || it->get<float>() < min) {
        Log::ErrorF("Project settings: navigation.{} must be a number of at least {}; {} is used", name, min,
                    fallback);
        return fallback;
    }
    return it->get<float>();
}

// The eight corners of a box in an object's space, in world space.
void BoxCorners(const Transform& t, const Vector3& centre, const Vector3& size, Vector3 out[8]) {
    // The bits of i choose the sides: i = 5 is binary 101, so x and z are +0.5 and y is -0.5.
    // AddBox depends on this order.
    for (int i = 0; i < 8; ++i) {
        Vector3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        out[i] = t.TransformPoint(centre + sign * size);
    }
}

} // namespace

// Appends a box whose corners must come in the bit order of BoxCorners; another order would turn
// faces inside out and lose the walkable top.
void NavMeshSourceGeometry::AddBox(const Vector3 c[8]) {
    // Taken before the corners are added, so the indexes below point at this box and not at the
    // first one.
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), c, c + 8);
    // Corner i has x from bit 0, y from bit 1, z from bit 2; faces wound counter-clockwise seen
    // from outside with Y up, as Recast expects for walkable tops.
    static const int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1},
                                    {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    // Each face a, b, c, d becomes the triangles a, b, c and a, c, d; the top gives 2, 6, 7 and 2,
    // 7, 3, both facing up.
    for (auto& f : faces) {
        triangles.insert(triangles.end(), {base + f[0], base + f[1], base + f[2]});
        triangles.insert(triangles.end(), {base + f[0], base + f[2], base + f[3]});
    }
}

NavigationSystem::NavigationSystem(Runtime& rt)
    : runtime(rt), filter(std::make_unique<dtQueryFilter>()), crowd(std::make_unique<CrowdAvoidance>()) {
    filter->setIncludeFlags(kWalkableFlag);
    const Json& s = rt.Settings().Section("navigation");
    // Without a settings section the defaults stay and no baked file is named.
    if (!s.is_object()) return;
    settings.agentRadius = ReadFloat(s, "agentRadius", settings.agentRadius, 0);
    settings.agentHeight = ReadFloat(s, "agentHeight", settings.agentHeight, 0.01f);
    settings.agentClimb = ReadFloat(s, "agentClimb", settings.agentClimb, 0);
    settings.agentSlope = ReadFloat(s, "agentSlope", settings.agentSlope, 0);
    settings.cellSize = ReadFloat(s, "cellSize", settings.cellSize, 0.01f);
    settings.cellHeight = ReadFloat(s, "cellHeight", settings.cellHeight, 0.01f);
    if (auto it = s.find("bakedFile"); it != s.end() && it->is_string()) bakedFile = it->get<std::string>();
}

NavigationSystem::~NavigationSystem() {
    // Agents may outlive the system, so their back pointers are cut. RemoveAgent would not do
    // here, as it erases from the list being walked.
    for (NavMeshAgent* agent : agents)
        agent->registry = nullptr;
    Clear();
}

// Keeps list and back pointer in step: an agent is in `agents` exactly when its registry is this
// system. Adding it twice changes nothing, and an agent of another system is taken off that one
// first.
void NavigationSystem::AddAgent(NavMeshAgent& agent) {
    if (agent.registry == this) return;
    if (agent.registry) agent.registry->RemoveAgent(agent);
    agents.push_back(&agent);
    agent.registry = this;
}

void NavigationSystem::RemoveAgent(NavMeshAgent& agent) {
    if (agent.registry != this) return;
    std::erase(agents, &agent);
    agent.registry = nullptr;
}

NavigationSystem* NavigationSystem::Current() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->GetSystem<NavigationSystem>() : nullptr;
}

// The query refers to the mesh, so it goes first. Setting both to null makes a second Clear
// harmless, which Build relies on when it calls Adopt.
void NavigationSystem::Clear() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    query = nullptr;
    mesh = nullptr;
}

const dtQueryFilter& NavigationSystem::Filter() const {
    return *filter;
}

// Half sizes of the search box: a radius of 0.5 reaches 1.5 to each side. The added 0.5 keeps some
// reach even for a radius of 0.
Vector3 NavigationSystem::SearchExtents() const {
    return {settings.agentRadius * 2 + 0.5f, settings.agentHeight, settings.agentRadius * 2 + 0.5f};
}

void NavigationSystem::OnSceneActivated(Scene&) {
    // A baked file that fails to load falls through to building from the scene.
    if (!bakedFile.empty() && !runtime.DataFolder().empty() &&
        LoadBaked(runtime.DataFolder() + "/" + bakedFile))
        return;
    NavMeshSourceGeometry geometry = GatherGeometry();
    // Checked here rather than through the other Build, so a scene with nothing marked gives no
    // warning.
    if (!geometry.triangles.empty()) Build(geometry);
}

void NavigationSystem::Animate(float deltaTime) {
    // Every agent steers before any moves, so that each avoids where the others are heading.
    stepping.clear();
    for (NavMeshAgent* agent : agents)
        if (!agent->IsDestroyPending() && agent->Steer()) stepping.push_back(agent);
    // Steering has already run at this point, even in a frame of no length; only the movement is
    // skipped.
    if (deltaTime <= 0 || stepping.empty()) return;
    // Each stage finishes for the whole group before the next begins. Avoid rewrites planned
    // velocities and Separate shifts step targets, so all the pushes are in place before the first
    // agent moves.
    crowd->Avoid(stepping);
    for (NavMeshAgent* agent : stepping)
        agent->Accelerate(deltaTime);
    crowd->Separate(stepping);
    // Moving one agent can lead to another being unregistered, so each is asked again just before
    // its turn.
    for (NavMeshAgent* agent : stepping)
        if (agent->registry == this) agent->Move(deltaTime);
}

NavMeshSourceGeometry NavigationSystem::GatherGeometry() const {
    NavMeshSourceGeometry g;
    // Marks can be nested, and then the same collider is found from both; without this list its
    // triangles would go in twice.
    std::vector<const Collider*> seen;
    for (NavigationStatic* mark : runtime.FindObjectsOfType<NavigationStatic>()) {
        for (Collider* c : mark->GetComponentsInChildren<Collider>()) {
            if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
            seen.push_back(c);
            // Triggers block nothing, and a collider with a rigidbody can move away, while the
            // mesh is fixed once built.
            if (!c->IsActiveAndEnabled() || c->isTrigger || c->attachedRigidbody()) continue;
            const Transform& t = c->transform();
            Vector3 corners[8];
            if (auto* box = dynamic_cast<BoxCollider*>(c)) {
                BoxCorners(t, box->center, box->size, corners);
                g.AddBox(corners);
            } else if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
                const CollisionMesh* data = mesh->sharedMesh.Get();
                if (!data) continue;
                // The mesh's indexes count from its own first vertex, so they are shifted by the
                // number already gathered.
                int base = static_cast<int>(g.vertices.size());
                for (const Vector3& v : data->vertices)
                    g.vertices.push_back(t.TransformPoint(v));
                for (int i : data->ValidTriangles())
                    g.triangles.push_back(base + i);
            } else {
                // Round shapes stand in as their bounds: they are obstacles, not floors.
                Bounds b = c->bounds();
                // The same corner order as BoxCorners, but with signs of 1 instead of 0.5, because
                // extents are already half the size.
                for (int i = 0; i < 8; ++i)
                    corners[i] =
                        b.center + Vector3((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1) * b.extents;
                g.AddBox(corners);
            }
        }
    }
    return g;
}

bool NavigationSystem::Build() {
    NavMeshSourceGeometry g = GatherGeometry();
    if (g.triangles.empty()) {
        Log::Warning("Nav mesh: no level geometry is marked for navigation; there is no nav mesh");
        // Drops the mesh of an earlier build too, so that nobody goes on walking on geometry that
        // is no longer marked.
        Clear();
        return false;
    }
    return Build(g);
}

// Needs at least one vertex and one triangle, which both callers make sure of. The old mesh goes
// first, so after any failure there is no mesh rather than an outdated one.
bool NavigationSystem::Build(const NavMeshSourceGeometry& g) {
    Clear();
    const NavMeshBuildSettings& s = settings;
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Sizes become whole cells, rounded to the cautious side. With cells of 0.25, a height of 1.9
    // is 7.6 and becomes 8, a climb of 0.4 is 1.6 and becomes 1, and a radius of 0.6 is 2.4 and
    // becomes 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are counted in cells: with a cellSize of 0.25, 8 cells are half a square unit.
    cfg.minRegionArea = 8;
    cfg.mergeRegionArea = 20;
    // Detour polygons hold at most six vertices; dtCreateNavMeshData refuses more.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    // Reads the vertices as one run of floats, which holds as long as Vector3 is three packed
    // floats.
    const float* verts = &g.vertices[0].x;
    const int nv = static_cast<int>(g.vertices.size());
    const int nt = static_cast<int>(g.triangles.size() / 3);
    rcCalcBounds(verts, nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Multiplied as long long because 50000 x 50000 would overflow an int. The limit is 16 million
    // cells, checked before the height field is allocated.
    if (static_cast<long long>(cfg.width) * cfg.height > 4000LL * 4000LL) {
        Log::ErrorF("Nav mesh: the level is {} x {} cells; raise navigation.cellSize", cfg.width, cfg.height);
        return false;
    }

    auto fail = [](const char* step) {
        Log::ErrorF("Nav mesh: the build failed at {}", step);
        return false;
    };
    RecastPtr<rcHeightfield> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("the height field");
    // Starts at 0, meaning not walkable; the marking below only sets the triangles that are flat
    // enough and leaves the others as they are.
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, g.triangles.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nv, g.triangles.data(), areas.data(), nt, *hf, cfg.walkableClimb))
        return fail("rasterising");
    // These filters must run before the compact field is built, since it keeps only walkable
    // spans. They open up low steps, then close ledges and places without headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
        return fail("the compact height field");
    // Shrinks the area by the agent's radius, so the finished mesh shows where an agent's centre
    // may be and paths can follow its edges.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("eroding");
    // rcBuildRegions grows its regions from this distance field, so it has to come first.
    if (!rcBuildDistanceField(&ctx, *chf)) return fail("the distance field");
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");
    RecastPtr<rcContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return fail("contours");
    RecastPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return fail("polygons");
    RecastPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return fail("the detail mesh");
    // Stops here because Detour cannot make data from zero polygons; a level without floor is a
    // warning, not a failed step.
    if (pmesh->npolys == 0) {
        Log::Warning("Nav mesh: the level has no walkable area");
        return false;
    }
    // Recast leaves the flags at 0, which the filter would reject, so without this loop no search
    // would find anything.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    // Only points into pmesh and dmesh, so both must live until dtCreateNavMeshData has copied
    // them.
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return fail("the Detour data");
    return Adopt(data, size);
}

// Takes ownership of data, which must come from Detour's allocator, whether it succeeds or not;
// callers must not free it afterwards.
bool NavigationSystem::Adopt(unsigned char* data, int size) {
    Clear();
    mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        // A failed init has not taken the data over, so it is freed by hand. Once init succeeds,
        // DT_TILE_FREE_DATA makes the mesh free it, and the Clear below is enough.
        dtFree(data);
        Clear();
        return false;
    }
    query = dtAllocNavMeshQuery();
    // The number is how many nodes one search may use; a search that runs out ends with a partial
    // path.
    if (!query || dtStatusFailed(query->init(mesh, 4096))) {
        Clear();
        return false;
    }
    return true;
}

bool NavigationSystem::SaveBaked(const std::string& path) const {
    // The pointer to const is needed: on a non-const mesh the call would pick Detour's private
    // getTile. Build makes a single tile, so tile 0 is the whole mesh.
    const dtNavMesh* m = mesh;
    const dtMeshTile* tile = m ? m->getTile(0) : nullptr;
    if (!tile || !tile->data) {
        Log::Error("Nav mesh: nothing to bake to '" + path + "'");
        return false;
    }
    // Written beside the target and renamed at the end, so a failed write leaves the previous
    // baked file as it was.
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        std::uint32_t size = static_cast<std::uint32_t>(tile->dataSize);
        // The header is 12 bytes: 4 of magic, 4 of version and 4 of data size, with the numbers in
        // the machine's own byte order. LoadBaked reads them in the same order.
        out.write(kBakedMagic, 4);
        out.write(reinterpret_cast<const char*>(&kBakedVersion), sizeof kBakedVersion);
        out.write(reinterpret_cast<const char*>(&size), sizeof size);
        out.write(reinterpret_cast<const char*>(tile->data), tile->dataSize);
        if (!out) {
            Log::Error("Nav mesh: could not write '" + temp + "'");
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("Nav mesh: could not replace '" + path + "'");
        return false;
    }
    return true;
}

bool NavigationSystem::LoadBaked(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Nav mesh: the baked file '" + path + "' could not be opened; building instead");
        return false;
    }
    char magic[4] = {};
    std::uint32_t version = 0, size = 0;
    in.read(magic, 4);
    in.read(reinterpret_cast<char*>(&version), sizeof version);
    in.read(reinterpret_cast<char*>(&size), sizeof size);
    // The size is checked before it is used to allocate, so a damaged header cannot ask for more
    // than 256 MiB.
    if (!in || std::memcmp(magic, kBakedMagic, 4) != 0 || version != kBakedVersion || size == 0 ||
        size > (256u << 20)) {
        Log::Error("Nav mesh: the baked file '" + path +
                   "' is damaged or of another version; building instead");
        return false;
    }
    // Detour frees this later with dtFree, so new or malloc must not be used.
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    in.read(reinterpret_cast<char*>(data), size);
    if (!in || !Adopt(data, static_cast<int>(size))) {
        // After a short read Adopt was never called and the buffer is still ours; if Adopt failed,
        // it has already freed it.
        if (!in) dtFree(data);
        Log::Error("Nav mesh: the baked file '" + path + "' is damaged; building instead");
        return false;
    }
    return true;
}

// ------------------------------------------------------------------ the game's calls

namespace {
bool Nearest(const NavigationSystem& nav, const Vector3& p, const Vector3& extents, dtPolyRef& ref,
             Vector3& out) {
    float e[3] = {extents.x, extents.y, extents.z};
    float nearest[3];
    ref = 0;
    // The search also succeeds when the box holds no polygon, and then leaves ref at 0, so both
    // have to be tested.
    if (dtStatusFailed(nav.Query()->findNearestPoly(&p.x, e, &nav.Filter(), &ref, nearest)) || !ref)
        return false;
    out = {nearest[0], nearest[1], nearest[2]};
    return true;
}
} // namespace

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int) {
    hit = {};
    NavigationSystem* nav = NavigationSystem::Current();
    // Written as a negated comparison so that NaN is refused as well.
    if (!nav || !nav->HasMesh() || !(maxDistance > 0)) return false;
    dtPolyRef ref;
    Vector3 p;
    // Keeps the search box finite when the caller passes infinity or a huge distance.
    float r = std::min(maxDistance, 1e4f);
    if (!Nearest(*nav, source, Vector3(r), ref, p)) return false;
    float d = glm::length(p - source);
    // The search covers a box, not a ball: with maxDistance 1, a point 0.9 away on both x and z is
    // inside the box but about 1.27 away.
    if (d > maxDistance) return false;
    hit = {p, d, true};
    return true;
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int, NavMeshPath& path) {
    path.ClearCorners();
    NavigationSystem* nav = NavigationSystem::Current();
    if (!nav || !nav->HasMesh()) return false;
    dtPolyRef startRef, endRef;
    Vector3 start, end;
    // Both ends are moved onto the mesh first, so a complete path ends at the mesh point near the
    // target, not always at the target itself.
    if (!Nearest(*nav, source, nav->SearchExtents(), startRef, start) ||
        !Nearest(*nav, target, nav->SearchExtents(), endRef, end))
        return false;
    constexpr int kMaxPolys = 512;
    dtPolyRef polys[kMaxPolys];
    int count = 0;
    // Gives a chain of polygons. If the goal cannot be reached, or lies beyond 512 polygons, the
    // chain stops short of endRef.
    nav->Query()->findPath(startRef, endRef, &start.x, &end.x, &nav->Filter(), polys, &count, kMaxPolys);
    if (count == 0) return false;
    Vector3 last = end;
    // For a chain that stops short, the path is drawn to the point of its last polygon closest to
    // the goal.
    if (polys[count - 1] != endRef)
        nav->Query()->closestPointOnPoly(polys[count - 1], &end.x, &last.x, nullptr);
    constexpr int kMaxCorners = 256;
    float corners[kMaxCorners * 3];
    int ncorners = 0;
    // Pulls the chain tight into corners, start and end included; a path with more than 256
    // corners is cut there.
    nav->Query()->findStraightPath(&start.x, &last.x, polys, count, corners, nullptr, nullptr, &ncorners,
                                   kMaxCorners);
    // The corners lie flat as x, y, z: corner 2 is at indexes 6, 7 and 8.
    for (int i = 0; i < ncorners; ++i)
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.status =
        polys[count - 1] == endRef ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

} // namespace engine
