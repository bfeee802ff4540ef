#pragma once
// The physics server behind the components: one Bullet world per Runtime, the registry of
// colliders, bodies and joints, the sync between transforms and bodies, the step, the trigger
// and collision callbacks, and the queries. Components stay thin over it.

#include "engine/core/system.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class HingeJoint;
class CharacterController;
class Runtime;
struct ControllerColliderHit;

namespace detail {

// Tells a collision object's owner apart: a collider with an object of its own, or a body.
enum ObjectKind : int { ColliderObject = 1, BodyObject = 2 };

// Puts its owner on the world's list of things to revisit at the next sync, once.
template <typename Owner> struct SyncWatch : TransformWatcher {
    SyncWatch(Owner& owner, std::vector<Owner*>& list) : owner(owner), list(list) {}
    void TransformChanged(Transform&) override { Queue(); }
    void Queue() {
        if (queued) return;
        queued = true;
        list.push_back(&owner);
    }
    void Dequeue() {
        if (!queued) return;
        queued = false;
        std::erase(list, &owner);
    }
    Owner& owner;
    std::vector<Owner*>& list;
    bool queued = false;
};

struct ColliderState final : SyncWatch<Collider> {
    using SyncWatch::SyncWatch;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object; // null while the shape is part of a body
    Rigidbody* body = nullptr;
    bool partOfBody = false;
    bool shapeDirty = false;
    std::uint64_t transformVersion = ~0ull;
    Vector3 scale{1, 1, 1};
    // Placed, with the broadphase still holding its old bounds (see PhysicsWorld::SyncFor).
    bool boundsStale = false;
    btVector3 staleLo, staleHi; // the bounds it has now
    // The character mover's shape as last built.
    float builtHeight = -1, builtRadius = -1;
};

struct BodyState final : SyncWatch<Rigidbody> {
    using SyncWatch::SyncWatch;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> shape;
    btTransform comOffset = btTransform::getIdentity(); // object frame -> body frame
    std::vector<Collider*> colliders;                   // solid colliders making the shape
    bool shapeDirty = true;
    std::uint64_t transformVersion = ~0ull;
    // Properties as last applied, to notice designer writes.
    float mass = -1, drag = -1, angularDrag = -1;
    bool useGravity = false, isKinematic = false, freezeRotation = false;
    int constraints = -1;
    int detection = -1;
    Vector3 preStepVelocity{0, 0, 0};
    std::optional<btTransform> kinematicTarget;
};

struct JointState {
    std::unique_ptr<btHingeConstraint> hinge;
    Rigidbody* a = nullptr;
    Rigidbody* b = nullptr;
    bool dirty = true;
};

} // namespace detail

class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(Runtime& rt);
    ~PhysicsWorld() override;

    // The current Runtime's world, or null.
    static PhysicsWorld* Current();

    void FixedStep(float step) override;

    // ---- registry (called by the components)
    void AddCollider(Collider& c);
    // `reportExits`: the collider leaves (disable, destroy) and its open pairs get their exit.
    void RemoveCollider(Collider& c, bool reportExits);
    void ReattachCollider(Collider& c);
    void AddBody(Rigidbody& b);
    void RemoveBody(Rigidbody& b);
    void AddJoint(HingeJoint& j);
    void RemoveJoint(HingeJoint& j);
    void ApplyBodyProperties(Rigidbody& b);

    // Pushes the transforms that moved since the last sync, and pending shape changes, into
    // Bullet. `full` also looks for designer writes to the fields of every body and collider.
    void Sync(bool full = false);
    // The same for a query that reaches no further than the box `lo`-`hi`: a collider that
    // moved elsewhere is placed, but the broadphase keeps its old bounds until a query comes
    // near it or the next sync. Its old bounds may make it a candidate, and the narrow phase
    // then tests where it is, so no query sees the difference.
    void SyncFor(const btVector3& lo, const btVector3& hi);

    // ---- queries
    struct Filter {
        int mask = ~0;
        bool triggers = true;
        const Collider* exclude = nullptr;
    };
    Filter MakeFilter(std::optional<int> mask, QueryTriggerInteraction q) const;
    std::vector<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                    const Filter& f, bool all);
    // `shape` is swept from `from` along `direction`; rotation of the shape in `from`.
    std::vector<RaycastHit> Sweep(const btConvexShape& shape, const btTransform& from,
                                  const Vector3& direction, float maxDistance, const Filter& f, bool all);
    std::vector<Collider*> Overlap(const btCollisionShape& shape, const btTransform& at, const Filter& f,
                                   bool firstOnly);
    std::vector<Collider*> OverlapPoint(const Vector3& point, const Filter& f, bool firstOnly);

    // ---- rules
    int defaultLayers = Physics::DefaultRaycastLayers;
    bool queriesHitTriggers = true;
    void SetGravity(const Vector3& g);
    Vector3 Gravity() const;
    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    bool IsIgnored(const Collider& a, const Collider& b) const;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool IsLayerIgnored(int a, int b) const;

    // ---- the character mover
    int MoveCharacter(CharacterController& cc, const Vector3& motion);

    // ---- shared by the components
    // The collider an object's contact at `point` belongs to (bodies may carry several).
    Collider* ColliderOf(const btCollisionObject* object, const btVector3& point) const;
    bool Accepts(const Collider& c, const Filter& f) const;
    bool ContainsPoint(const Collider& c, const btVector3& point) const;
    btTransform ShapeTransform(const Collider& c) const;
    const btCollisionShape* ShapeOf(const Collider& c) const;
    btDiscreteDynamicsWorld& World() { return *world; }
    float FixedStepLength() const { return fixedStep; }
    bool ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const;

private:
    struct PairKey {
        std::uint64_t a, b;
        bool trigger;
        auto operator<=>(const PairKey&) const = default;
    };
    struct PairRecord {
        Handle<Collider> a, b;
        bool trigger;
    };
    struct PairContact {
        Collider* a;
        Collider* b;
        bool trigger;
        std::vector<ContactPoint> contactsOnA; // normals towards a
    };
    enum class Phase { Enter, Stay, Exit };

    void LoadSettings(Runtime& rt);
    void Attach(Collider& c);
    void Detach(Collider& c);
    Rigidbody* FindBody(const Collider& c) const;
    void RebindColliders();
    void BuildColliderShape(Collider& c);
    void PlaceColliderObject(Collider& c, bool deferBounds = false);
    // Gives the broadphase the bounds of the placed colliders that touch the box (all of them
    // without one).
    void RefreshBounds(const btVector3* lo = nullptr, const btVector3* hi = nullptr);
    void SyncMoved(bool deferBounds);
    void RebuildBodyShape(Rigidbody& b);
    void PlaceBody(Rigidbody& b);
    void Readd(btCollisionObject* object);
    void ReaddAll();
    void BuildJoint(HingeJoint& j);
    void DropJoint(HingeJoint& j);
    void DriveJoints();
    void WriteBackBodies();
    void ReportPairs();
    void ReportExitsOf(Collider& c);
    void Deliver(Phase phase, Collider& self, Collider& other, bool trigger, const Collision* collision);
    Collision MakeCollision(Collider& self, Collider& other, const std::vector<ContactPoint>& contacts,
                            bool flip, bool atEnter) const;
    float UnboundedDistance(const Vector3& origin) const;
    void ForgetShape(std::unique_ptr<btCollisionShape> shape);
    void NoticeDesignerWrites();
    void SyncBody(Rigidbody& b);
    void SyncCollider(Collider& c, bool deferBounds);

    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> pairFilter;

    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    // Moved since the last sync (or changed in a way the sync applies), each at most once.
    std::vector<Collider*> movedColliders;
    std::vector<Collider*> staleBounds;
    std::vector<Rigidbody*> movedBodies;
    std::vector<HingeJoint*> joints;
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;
    std::map<PairKey, PairRecord> pairs;
    std::vector<std::pair<PairKey, PairContact>> currentPairs; // kept to save its allocation
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignoredPairs;
    std::array<std::uint32_t, 32> layerMatrix{}; // bit j of row i: layers i and j ignore each other
    bool reporting = false;
    float fixedStep = 0.02f;
};

} // namespace engine
