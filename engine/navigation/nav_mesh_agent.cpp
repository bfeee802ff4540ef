/*
 * Keeps a position on the nav mesh inside a Detour path corridor and steps it along that corridor,
 * copying the result to the object's transform when position updates are on. SetDestination finds
 * a polygon path and loads it into the corridor; a step then runs Steer, Accelerate and Move in
 * that order, handing over `planned` and then `stepTarget`. Steer must have returned true before
 * the other two run, since Move uses the navigation system unchecked. Warp is the one place that
 * binds the corridor to a mesh, and EnsureOnMesh calls it again whenever the current mesh is a
 * different one.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/navigation/nav_mesh.h"

#include <DetourCommon.h>
#include <DetourLocalBoundary.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

namespace engine {

namespace {
// Sizes both the corridor and the findPath buffer, so a found path fits the corridor. A longer
// path is cut at 256 polygons, does not end on the target polygon, and so counts as partial.
constexpr int kMaxPath = 256;
constexpr int kMaxCorners = 64;
} // namespace

// The polygon references in `path` mean something only on `mesh`, so the two are set together in
// Warp and checked before use.
struct NavMeshAgent::Corridor {
    dtPathCorridor path;
    const dtNavMesh* mesh = nullptr; // the mesh the corridor was made on
    dtLocalBoundary walls;
    bool wallsFound = false;
    Corridor() { path.init(kMaxPath); }
};

NavMeshAgent::NavMeshAgent() : corridor(std::make_unique<Corridor>()) {}
// The system holds plain pointers to its agents, so a still registered one must sign out before it
// goes. Defined here because the unique_ptr needs the full Corridor type to delete it.
NavMeshAgent::~NavMeshAgent() {
    if (registry) registry->RemoveAgent(*this);
}

// Clearing `onMesh` forces a fresh Warp from the object's present place, as it may have moved
// while disabled. Any earlier path is dropped by that.
void NavMeshAgent::OnEnable() {
    if (NavigationSystem* nav = NavigationSystem::Current()) nav->AddAgent(*this);
    onMesh = false;
    EnsureOnMesh();
}

void NavMeshAgent::OnDisable() {
    if (registry) registry->RemoveAgent(*this);
}

// Cheap when the agent is already placed on the current mesh. Otherwise it warps to the object's
// position less `baseOffset`, the height at which the object is held above its mesh point.
bool NavMeshAgent::EnsureOnMesh() {
    NavigationSystem* nav = NavigationSystem::Current();
    if (!nav || !nav->HasMesh()) {
        onMesh = false;
        return false;
    }
    if (onMesh && corridor->mesh == nav->Mesh()) return true;
    return Warp(transform().Position() - Vector3(0, baseOffset, 0));
}

// State is cleared before the checks, so a failed warp leaves the agent off the mesh with no path
// and no velocity. `target` is kept, but the path to it is not found again.
bool NavMeshAgent::Warp(const Vector3& p) {
    NavigationSystem* nav = NavigationSystem::Current();
    onMesh = false;
    havePath = false;
    status = NavMeshPathStatus::PathInvalid;
    currentVelocity = desired = Vector3(0);
    if (!nav || !nav->HasMesh()) return false;
    Vector3 ext = nav->SearchExtents();
    dtPolyRef ref = 0;
    float nearest[3];
    nav->Query()->findNearestPoly(&p.x, &ext.x, &nav->Filter(), &ref, nearest);
    if (!ref) {
        Log::WarningF("NavMeshAgent on '{}': no nav mesh near ({}, {}, {})", Name(), p.x, p.y, p.z);
        return false;
    }
    corridor->path.reset(ref, nearest);
    corridor->mesh = nav->Mesh();
    corridor->wallsFound = false;
    position = Vector3(nearest[0], nearest[1], nearest[2]);
    onMesh = true;
    if (updatePosition) {
        // `lastWritten` is read back from the transform, so that Steer compares like with like and
        // does not take a rounding difference for a direct move.
        transform().SetPosition(position + Vector3(0, baseOffset, 0));
        lastWritten = transform().Position();
    }
    return true;
}

bool NavMeshAgent::isOnNavMesh() const {
    NavigationSystem* nav = NavigationSystem::Current();
    return onMesh && nav && nav->Mesh() == corridor->mesh;
}

// `target` is stored even when the call fails, so destination() reports the last request, not the
// last path found.
bool NavMeshAgent::SetDestination(const Vector3& t) {
    target = t;
    if (!EnsureOnMesh()) {
        Log::WarningF("NavMeshAgent on '{}': SetDestination needs an agent on a nav mesh", Name());
        return false;
    }
    NavigationSystem& nav = *NavigationSystem::Current();
    Vector3 ext = nav.SearchExtents();
    dtPolyRef endRef = 0;
    float end[3];
    nav.Query()->findNearestPoly(&t.x, &ext.x, &nav.Filter(), &endRef, end);
    dtPolyRef polys[kMaxPath];
    int count = 0;
    if (endRef)
        nav.Query()->findPath(corridor->path.getFirstPoly(), endRef, &position.x, end, &nav.Filter(), polys,
                              &count, kMaxPath);
    // Covers both no polygon near the target and no path found. With `havePath` false, Steer plans
    // a zero velocity and the agent slows to a halt.
    if (count == 0) {
        havePath = false;
        status = NavMeshPathStatus::PathInvalid;
        return false;
    }
    float last[3] = {end[0], end[1], end[2]};
    // On a partial path the end point lies outside the last polygon reached, so it is brought to
    // the nearest point on that polygon before the corridor takes it as its target.
    if (polys[count - 1] != endRef) nav.Query()->closestPointOnPoly(polys[count - 1], end, last, nullptr);
    corridor->path.setCorridor(last, polys, count);
    havePath = true;
    status = polys[count - 1] == endRef ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

// The corridor shrinks to the polygon the agent stands on. Velocity is left alone, so the agent
// slows at its `acceleration` instead of stopping dead.
void NavMeshAgent::ResetPath() {
    havePath = false;
    status = NavMeshPathStatus::PathInvalid;
    if (onMesh) corridor->path.reset(corridor->path.getFirstPoly(), &position.x);
}

// Sums the straight legs from the agent through the corners: from (0,0,0) by (3,0,0) to (3,0,4)
// gives 3 + 4 = 7. It is also 0 without a path, so check hasPath() before reading 0 as arrival.
float NavMeshAgent::remainingDistance() const {
    NavigationSystem* nav = NavigationSystem::Current();
    if (!havePath || !nav || !isOnNavMesh()) return 0;
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int n = const_cast<dtPathCorridor&>(corridor->path)
                .findCorners(corners, flags, refs, kMaxCorners, nav->Query(), &nav->Filter());
    float total = 0;
    Vector3 from = position;
    for (int i = 0; i < n; ++i) {
        Vector3 c(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
        total += glm::length(c - from);
        from = c;
    }
    return total;
}

Vector3 NavMeshAgent::steeringTarget() const {
    NavigationSystem* nav = NavigationSystem::Current();
    if (!havePath || !nav || !isOnNavMesh()) return position;
    // findCorners drops leading corners that lie almost on the agent, so room for a single one
    // could leave none to steer for.
    float corners[3 * 3];
    unsigned char flags[3];
    dtPolyRef refs[3];
    int n = const_cast<dtPathCorridor&>(corridor->path)
                .findCorners(corners, flags, refs, 3, nav->Query(), &nav->Filter());
    return n > 0 ? Vector3(corners[0], corners[1], corners[2]) : position;
}

NavMeshPath NavMeshAgent::path() const {
    NavMeshPath p;
    NavigationSystem* nav = NavigationSystem::Current();
    if (!havePath || !nav || !isOnNavMesh()) return p;
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int n = const_cast<dtPathCorridor&>(corridor->path)
                .findCorners(corners, flags, refs, kMaxCorners, nav->Query(), &nav->Filter());
    // The agent's own position goes first, as findCorners gives only the corners ahead of it.
    p.corners.push_back(position);
    for (int i = 0; i < n; ++i)
        p.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    p.status = status;
    return p;
}

bool NavMeshAgent::CalculatePath(const Vector3& t, NavMeshPath& out) const {
    return NavMesh::CalculatePath(position, t, NavMesh::AllAreas, out);
}

// Holds for one Accelerate call, which skips the acceleration limit and clears the flag; later
// steps ease from this velocity toward the planned one.
void NavMeshAgent::SetVelocity(const Vector3& v) {
    currentVelocity = v;
    velocityOverride = true;
}

// Slides along the mesh surface toward `p` and stops at its edges. The transform is not touched
// here; the next Move writes it.
void NavMeshAgent::SetNextPosition(const Vector3& p) {
    NavigationSystem* nav = NavigationSystem::Current();
    if (!nav || !isOnNavMesh()) return;
    corridor->path.movePosition(&p.x, nav->Query(), &nav->Filter());
    const float* q = corridor->path.getPos();
    position = Vector3(q[0], q[1], q[2]);
}

// Returns false only when the agent cannot be placed on a mesh. An agent with no path, or a
// stopped one, still returns true with a zero wish, so that it can slow down.
bool NavMeshAgent::Steer() {
    desired = Vector3(0);
    if (!EnsureOnMesh()) return stepping = false;
    // A direct move of the object while the agent drives it is taken as a warp.
    if (updatePosition && glm::length(transform().Position() - lastWritten) > 1e-4f)
        Warp(transform().Position() - Vector3(0, baseOffset, 0));
    // The mesh is checked again because the warp just above may have failed.
    if (havePath && !isStopped && isOnNavMesh()) {
        // One corner search gives both the way left and the corner to steer for.
        NavigationSystem& nav = *NavigationSystem::Current();
        float corners[kMaxCorners * 3];
        unsigned char flags[kMaxCorners];
        dtPolyRef refs[kMaxCorners];
        int n = corridor->path.findCorners(corners, flags, refs, kMaxCorners, nav.Query(), &nav.Filter());
        float remaining = 0;
        Vector3 from = position;
        for (int i = 0; i < n; ++i) {
            Vector3 c(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
            remaining += glm::length(c - from);
            from = c;
        }
        Vector3 toCorner = (n > 0 ? Vector3(corners[0], corners[1], corners[2]) : position) - position;
        // Steering is horizontal; height comes from the mesh when the corridor moves the position.
        toCorner.y = 0;
        float len = glm::length(toCorner);
        if (remaining > stoppingDistance && len > 1e-4f) {
            float s = speed;
            // Brake so the agent can stop at the end rather than overshoot it.
            if (autoBraking && acceleration > 0)
                s = std::min(s, std::sqrt(2 * acceleration * (remaining - stoppingDistance)));
            desired = toCorner / len * s;
        }
    }
    planned = desired;
    return stepping = true;
}

void NavMeshAgent::Accelerate(float dt) {
    if (!velocityOverride) {
        Vector3 change = planned - currentVelocity;
        float maxChange = acceleration * dt;
        // With acceleration 8 and a step of 0.02 the velocity changes by at most 0.16. A change of
        // zero length never reaches normalize, as it cannot exceed a limit of zero or more.
        if (glm::length(change) > maxChange && maxChange >= 0) change = glm::normalize(change) * maxChange;
        currentVelocity += change;
    }
    velocityOverride = false;
    stepTarget = position + currentVelocity * dt;
}

void NavMeshAgent::Move(float dt) {
    NavigationSystem& nav = *NavigationSystem::Current();
    // The corridor walks from its current position toward the target along the mesh, so the result
    // may fall short of `stepTarget` at a wall. Its polygon list is updated with it.
    corridor->path.movePosition(&stepTarget.x, nav.Query(), &nav.Filter());
    const float* q = corridor->path.getPos();
    position = Vector3(q[0], q[1], q[2]);
    if (updatePosition) {
        transform().SetPosition(position + Vector3(0, baseOffset, 0));
        lastWritten = transform().Position();
    }
    if (updateRotation) Face(dt);
}

// Looked for again only once the agent has gone a quarter of the range from where they were
// found, as the crowd does: the search is the dearest part of avoidance.
const dtLocalBoundary& NavMeshAgent::Walls(float range) const {
    NavigationSystem& nav = *NavigationSystem::Current();
    dtLocalBoundary& walls = corridor->walls;
    // Squared horizontal distance, hence the 16 below: for a range of 4 the limit is 1, a move of
    // 1 unit. The walls are also searched again when their polygons are no longer valid.
    float moved = dtVdist2DSqr(walls.getCenter(), &position.x);
    if (!corridor->wallsFound || moved > range * range / 16 || !walls.isValid(nav.Query(), &nav.Filter())) {
        walls.reset();
        walls.update(corridor->path.getFirstPoly(), &position.x, range, nav.Query(), &nav.Filter());
        corridor->wallsFound = true;
    }
    return walls;
}

void NavMeshAgent::Face(float dt) {
    Vector3 flat(currentVelocity.x, 0, currentVelocity.z);
    // Below this speed the heading is too unsteady to follow, so the object keeps its rotation.
    if (glm::length(flat) < 0.1f) return;
    Quaternion goal = LookRotation(glm::normalize(flat));
    Quaternion now = transform().Rotation();
    float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(now) * goal)));
    float step = angularSpeed * dt;
    // At 120 degrees per second and a step of 0.02 it turns 2.4 degrees, so a goal 90 degrees away
    // gives a slerp fraction of about 0.027. The tiny angle test avoids dividing by almost zero
    // when the step is 0.
    transform().SetRotation(angle <= step || angle < 1e-3f ? goal : glm::slerp(now, goal, step / angle));
}

void NavMeshAgent::Simulate(float dt) {
    // Steer runs even for a zero time step, so the desired velocity and any warp are still brought
    // up to date.
    if (!Steer() || dt <= 0) return;
    Accelerate(dt);
    Move(dt);
}

} // namespace engine

// Lists the settings and `isStopped`, but no path, target or velocity. A new setting needs its own
// line here to be reflected.
VREX_REFLECT(engine::NavMeshAgent) {
    t.Base<engine::Behaviour>();
    t.Field("speed", &engine::NavMeshAgent::speed);
    t.Field("angularSpeed", &engine::NavMeshAgent::angularSpeed);
    t.Field("acceleration", &engine::NavMeshAgent::acceleration);
    t.Field("stoppingDistance", &engine::NavMeshAgent::stoppingDistance);
    t.Field("radius", &engine::NavMeshAgent::radius);
    t.Field("autoBraking", &engine::NavMeshAgent::autoBraking);
    t.Field("baseOffset", &engine::NavMeshAgent::baseOffset);
    t.Field("updatePosition", &engine::NavMeshAgent::updatePosition);
    t.Field("updateRotation", &engine::NavMeshAgent::updateRotation);
    t.Field("isStopped", &engine::NavMeshAgent::isStopped);
}
