/*
 * Simulates the engine's colliders, rigidbodies and hinge joints in a Bullet world and answers
 * ray, sweep and overlap queries against it. A solid collider under a body becomes a child of that
 * body's compound shape; other colliders get a collision object of their own. Moved transforms
 * queue their collider or body, and a sync carries them into Bullet before a step or query reads
 * it. A fixed step syncs, applies kinematic targets, drives joints, steps Bullet, writes poses
 * back and then reports enter, stay and exit by comparing touching pairs with the recorded ones.
 * User index and pointer lead from a Bullet object back to its component.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The constant exists for its initialiser: registering the system is a side effect of initialising
// it, so no other code has to name PhysicsWorld to get it created.
const bool registered = SystemRegistry::Register(
    {"physics", 100, [](Runtime& rt) { return std::make_unique<PhysicsWorld>(rt); }});

// Contacts nearer than this count as touching for collisions; triggers need an overlap.
constexpr float kContactOffset = 0.01f;

// Static colliders move only when the world places them, which refreshes their bounds, so a
// step refreshes the bounds of the others alone. They stay awake for Bullet: a trigger or a
// solid that appears around a sleeping body must still meet it.
class StepWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* o = m_collisionObjects[i];
            // Both flags are needed. A kinematic body is given mass 0 in RebuildBodyShape, and
            // Bullet marks a body of mass 0 as static, so testing the static flag alone would
            // leave the bounds of moving kinematic bodies behind.
            if (o->isStaticObject() && !o->isKinematicObject()) continue;
            if (m_forceUpdateAllAabbs || o->isActive()) updateSingleAabb(o);
        }
    }
};

// The no-response flag is not enough to tell a trigger: a body without colliders carries it too,
// so the object must also stand for a single collider.
bool IsTriggerObject(const btCollisionObject* o) {
    return o->getUserIndex() == detail::ColliderObject &&
           (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

// Asked by the pair cache when the bounds of two objects start to overlap; false means no pair,
// and so no contacts and no callbacks. Once installed it replaces Bullet's group and mask test,
// which is why objects are added with the same default filters throughout. It keeps a reference,
// so the PhysicsWorld must outlive it.
struct PairFilter : btOverlapFilterCallback {
    explicit PairFilter(const PhysicsWorld& w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        // Solids that Bullet does not move (static, kinematic, the mover) have nothing to solve
        // and no collision to report between them; only a trigger or a simulated body needs
        // the pair. A body's kinematic switch and a trigger switch re-add it, so pairs are
        // decided again then.
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject() && !IsTriggerObject(a) &&
            !IsTriggerObject(b))
            return false;
        return world.ShouldPair(a, b);
    }
    const PhysicsWorld& world;
};

// By value: std::minmax of two temporaries would hand back dangling references.
std::pair<std::uint64_t, std::uint64_t> IdPair(const Collider& a, const Collider& b) {
    // Ordering the ids makes the key the same from either side: colliders 9 and 4 give (4, 9) in
    // both call orders, so one set entry covers the pair.
    std::uint64_t x = a.InstanceId(), y = b.InstanceId();
    return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
}

// A separate collider object, such as a trigger under a body, answers with the body it is attached
// to, so callers can tell that the two belong together. Objects marked as neither kind give null.
Rigidbody* BodyOfObject(const btCollisionObject* o) {
    if (o->getUserIndex() == detail::BodyObject) return static_cast<Rigidbody*>(o->getUserPointer());
    if (o->getUserIndex() == detail::ColliderObject)
        return static_cast<Collider*>(o->getUserPointer())->attachedRigidbody();
    return nullptr;
}

// A body object answers with the layer of the body's own game object, not those of its child
// colliders. Layer collision rules for attached solids therefore follow the body, while query
// masks in Accepts look at the collider's own layer.
int LayerOfObject(const btCollisionObject* o) {
    if (o->getUserIndex() == detail::BodyObject)
        return static_cast<Rigidbody*>(o->getUserPointer())->gameObject().Layer();
    if (o->getUserIndex() == detail::ColliderObject)
        return static_cast<Collider*>(o->getUserPointer())->gameObject().Layer();
    return 0;
}

// The single collider an object stands for, or null for a body of several.
const Collider* SoleCollider(const btCollisionObject* o) {
    if (o->getUserIndex() == detail::ColliderObject) return static_cast<Collider*>(o->getUserPointer());
    return nullptr;
}

// Scale is left out because a Bullet transform is rigid; BuildColliderShape puts the scale into
// the shape instead.
btTransform RigidPose(const Transform& t) {
    return ToBt(t.Position(), t.Rotation());
}

// Sweeps that start inside a collider record a zero normal; dividing by its length would give NaN,
// so such hits report straight up instead.
Vector3 SafeNormal(const btVector3& n) {
    float len = n.length();
    return len > 1e-6f ? FromBt(n / len) : Vector3(0, 1, 0);
}

} // namespace

PhysicsWorld::PhysicsWorld(Runtime& rt) {
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<StepWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
    pairFilter = std::make_unique<PairFilter>(*this);
    // Installed before any object is added, because the filter is consulted only when a pair
    // forms.
    world->getPairCache()->setOverlapFilterCallback(pairFilter.get());
    world->setGravity(btVector3(0, -9.81f, 0));
    // ApplyBodyProperties divides by this when it converts drag, so it has to be set before the
    // first body is added.
    fixedStep = rt.fixedDeltaTime;
    // Comes last because the settings call SetGravity and IgnoreLayerCollision, which use the
    // Bullet world created above.
    LoadSettings(rt);
}

// The loops walk copies because each removal erases from the list it came from. Joints go first
// since their constraints refer to bodies, and colliders go before bodies so that RemoveBody finds
// none to attach elsewhere. No exit callbacks run here.
PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world (a runtime torn down) must not reach back into it.
    for (HingeJoint* j : std::vector<HingeJoint*>(joints))
        RemoveJoint(*j);
    for (Collider* c : std::vector<Collider*>(colliders))
        RemoveCollider(*c, false);
    for (Rigidbody* b : std::vector<Rigidbody*>(bodies))
        RemoveBody(*b);
}

// Null while there is no current runtime, so callers have to check the result.
PhysicsWorld* PhysicsWorld::Current() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->GetSystem<PhysicsWorld>() : nullptr;
}

// ------------------------------------------------------------------ settings and rules

void PhysicsWorld::LoadSettings(Runtime& rt) {
    // Each key is optional and handled on its own: a value of the wrong kind is logged and leaves
    // the setting as it was, without stopping the keys after it.
    const Json& s = rt.Settings().Section("physics");
    if (!s.is_object()) return;
    // Takes a layer as an index from 0 to 31 or as a name. Anything else, such as 32 or a boolean,
    // gives -1, and callers treat a negative result as an unknown layer.
    auto layerOf = [&](const Json& j) -> int {
        if (j.is_number_integer()) {
            int i = j.get<int>();
            return i >= 0 && i < 32 ? i : -1;
        }
        return j.is_string() ? rt.Settings().LayerIndex(j.get<std::string>()) : -1;
    };
    if (auto it = s.find("gravity"); it != s.end()) {
        if (it->is_array() && it->size() == 3 && (*it)[0].is_number() && (*it)[1].is_number() &&
            (*it)[2].is_number())
            SetGravity({(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()});
        else
            Log::Error("Project settings: physics.gravity must be three numbers; the default is kept");
    }
    if (auto it = s.find("queriesHitTriggers"); it != s.end()) {
        if (it->is_boolean())
            queriesHitTriggers = it->get<bool>();
        else
            Log::Error("Project settings: physics.queriesHitTriggers must be true or false");
    }
    if (auto it = s.find("defaultLayers"); it != s.end()) {
        if (it->is_number_integer()) {
            // Read as a wide integer so that an unsigned mask with the top bit set fits:
            // 4294967295 narrows to -1, which has all 32 layer bits set.
            defaultLayers = static_cast<int>(it->get<long long>());
        } else if (it->is_array()) {
            // A list replaces the default mask rather than adding to it: [0, 2] gives 1 | 4 = 5.
            // An unknown entry is logged and skipped while the others still count.
            defaultLayers = 0;
            for (const Json& l : *it) {
                int i = layerOf(l);
                if (i < 0)
                    Log::ErrorF("Project settings: physics.defaultLayers names an unknown layer {}",
                                l.dump());
                else
                    defaultLayers |= 1 << i;
            }
        } else {
            Log::Error("Project settings: physics.defaultLayers must be a mask or a list of layer names");
        }
    }
    // The collision matrix, as the pairs of layers that do not collide.
    if (auto it = s.find("ignoreLayerCollisions"); it != s.end()) {
        if (!it->is_array()) {
            Log::Error("Project settings: physics.ignoreLayerCollisions must be a list of layer pairs");
            return;
        }
        for (const Json& pair : *it) {
            // An entry that is not a two-element array gets -1 on both sides, so it ends in the
            // same error as an unknown layer, and the remaining entries are still read.
            int a = pair.is_array() && pair.size() == 2 ? layerOf(pair[0]) : -1;
            int b = pair.is_array() && pair.size() == 2 ? layerOf(pair[1]) : -1;
            if (a < 0 || b < 0) {
                Log::ErrorF(
                    "Project settings: physics.ignoreLayerCollisions entry {} is not a pair of layers",
                    pair.dump());
                continue;
            }
            IgnoreLayerCollision(a, b, true);
        }
    }
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    world->setGravity(ToBt(g));
    for (Rigidbody* b : bodies)
        if (b->state->body && b->useGravity) {
            // Bullet hands a new world gravity only to bodies that are awake. Sleeping ones are
            // set here and woken, or a body at rest would keep resting under the old gravity.
            b->state->body->setGravity(ToBt(g));
            b->state->body->activate();
        }
}

Vector3 PhysicsWorld::Gravity() const {
    return FromBt(world->getGravity());
}

// The rule is stored by instance id rather than on Bullet objects, so it holds when a collider is
// detached and attached again, for example after a scale change.
void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    auto key = IdPair(a, b);
    // Insert and erase both tell whether the set changed; repeating a rule then costs no
    // re-adding, which would throw away the current contacts.
    bool changed = ignore ? ignoredPairs.insert(key).second : ignoredPairs.erase(key) > 0;
    if (!changed) return;
    // Pairs are decided when they form; re-adding the objects lets the rule take effect now.
    for (Collider* c : {&a, &b}) {
        // An unregistered collider has nothing to re-add. The rule is already recorded and is
        // consulted when its pairs form later.
        if (!c->state) continue;
        if (c->state->object)
            Readd(c->state->object.get());
        else if (c->state->body && c->state->body->state->body)
            Readd(c->state->body->state->body.get());
    }
}

bool PhysicsWorld::IsIgnored(const Collider& a, const Collider& b) const {
    return ignoredPairs.count(IdPair(a, b)) > 0;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::ErrorF("IgnoreLayerCollision: layers {} and {} must be 0-31", a, b);
        return;
    }
    if (ignore) {
        // Both rows are written so that the matrix stays symmetric and IsLayerIgnored needs to
        // read only one. For layers 3 and 5, row 3 gets bit 5 and row 5 gets bit 3.
        layerMatrix[a] |= 1u << b;
        layerMatrix[b] |= 1u << a;
    } else {
        layerMatrix[a] &= ~(1u << b);
        layerMatrix[b] &= ~(1u << a);
    }
    // Layers can belong to any object, so all of them are re-added to have their existing pairs
    // decided again.
    ReaddAll();
}

bool PhysicsWorld::IsLayerIgnored(int a, int b) const {
    // Layers outside 0-31 have no row in the matrix. They count as not ignored, and the test also
    // keeps the array index and the shift below in range.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (layerMatrix[a] >> b) & 1u;
}

bool PhysicsWorld::ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const {
    // Nothing meets while neither side moves: a static trigger never reports static geometry.
    auto fixed = [](const btCollisionObject* o) { return o->isStaticObject() && !o->isKinematicObject(); };
    if (fixed(a) && fixed(b)) return false;
    Rigidbody* ba = BodyOfObject(a);
    // A trigger never meets the body it hangs under, nor another trigger of the same body: both
    // sides lead to the same Rigidbody.
    if (ba && ba == BodyOfObject(b)) return false;
    if (IsLayerIgnored(LayerOfObject(a), LayerOfObject(b))) return false;
    const Collider* ca = SoleCollider(a);
    const Collider* cb = SoleCollider(b);
    // Bullet pairs whole objects, so a rule between two colliders can be looked up only where each
    // side comes down to one collider. A body with a single collider counts as that collider.
    if (!ca && ba && ba->state->colliders.size() == 1) ca = ba->state->colliders.front();
    Rigidbody* bb = BodyOfObject(b);
    if (!cb && bb && bb->state->colliders.size() == 1) cb = bb->state->colliders.front();
    if (ca && cb && IsIgnored(*ca, *cb)) return false;
    return true;
}

// Removing an object discards its broadphase proxy and the pairs and contacts that hang on it;
// adding it back forms them anew and asks PairFilter again. Rigid bodies need their own calls,
// since the world also keeps a list of the bodies it simulates.
void PhysicsWorld::Readd(btCollisionObject* object) {
    if (auto* rb = btRigidBody::upcast(object)) {
        world->removeRigidBody(rb);
        world->addRigidBody(rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else {
        world->removeCollisionObject(object);
        world->addCollisionObject(object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
}

void PhysicsWorld::ReaddAll() {
    for (Collider* c : colliders)
        if (c->state->object) Readd(c->state->object.get());
    for (Rigidbody* b : bodies)
        if (b->state->body) Readd(b->state->body.get());
}

// ------------------------------------------------------------------ colliders

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.state) return; // the state lives exactly while the collider is registered
    // The state is given the list of moved colliders so that it can queue its collider there. It
    // must exist before the transform watches it and before Attach fills it in.
    c.state = std::make_unique<detail::ColliderState>(c, movedColliders);
    colliders.push_back(&c);
    c.transform().Watch(*c.state);
    Attach(c);
}

void PhysicsWorld::RemoveCollider(Collider& c, bool reportExits) {
    auto it = std::find(colliders.begin(), colliders.end(), &c);
    if (it == colliders.end()) return;
    // Runs game callbacks, so it comes before Detach, while the collider is still in the world and
    // still knows its body.
    if (reportExits) ReportExitsOf(c);
    // An exit callback may have removed it already.
    it = std::find(colliders.begin(), colliders.end(), &c);
    if (it == colliders.end()) return;
    Detach(c);
    colliders.erase(it);
    // The transform refers to the state, and the moved list holds a pointer to the collider whose
    // state SyncMoved will read. Both links are cut before the state is destroyed.
    c.transform().Unwatch(*c.state);
    c.state->Dequeue();
    c.state.reset();
}

// Builds the collider afresh from its current fields and scale. This is how a trigger switch or a
// new scale takes effect, since either can change the shape or the kind of Bullet object used.
void PhysicsWorld::ReattachCollider(Collider& c) {
    if (!c.state || std::find(colliders.begin(), colliders.end(), &c) == colliders.end()) return;
    Detach(c);
    Attach(c);
}

// Takes the nearest body on the collider's own object or an ancestor, and only one that has its
// Bullet body. RemoveBody relies on that: once it has reset the Bullet body, the search passes
// over it. A character mover is never part of a body.
Rigidbody* PhysicsWorld::FindBody(const Collider& c) const {
    if (c.characterMover) return nullptr;
    for (const Transform* t = &c.transform(); t; t = t->Parent())
        for (auto& comp : t->gameObject().Components())
            if (auto* b = dynamic_cast<Rigidbody*>(comp.get()); b && b->state && b->state->body) return b;
    return nullptr;
}

// Ends in one of three ways. Without a shape the collider has nothing in Bullet; a solid under a
// body joins the body's compound; any other collider, including a trigger under a body, gets its
// own collision object. Expects a detached collider, as Detach leaves it.
void PhysicsWorld::Attach(Collider& c) {
    auto& s = *c.state;
    s.body = FindBody(c);
    // The values built in are remembered so that NoticeDesignerWrites can tell when the game has
    // changed the fields since.
    c.builtTrigger = c.isTrigger;
    c.builtCenter = c.center;
    // Version and scale are recorded together with the shape built from them, so SyncCollider acts
    // only on later changes.
    s.transformVersion = c.transform().Version();
    s.scale = c.transform().LossyScale();
    BuildColliderShape(c);
    if (!s.shape) return;
    s.partOfBody = s.body && !c.isTrigger;
    if (s.partOfBody) {
        s.body->state->colliders.push_back(&c);
        RebuildBodyShape(*s.body);
        return;
    }
    s.object = std::make_unique<btCollisionObject>();
    s.object->setCollisionShape(s.shape.get());
    s.object->setUserPointer(&c);
    s.object->setUserIndex(detail::ColliderObject);
    int flags = 0;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A trigger carried by a body and the character mover both change place during play, so they
    // are kinematic. All other separate colliders are static.
    bool moving = s.body || c.characterMover;
    flags |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    s.object->setCollisionFlags(flags);
    // Bullet skips a pair when both sides are inactive. Keeping moving objects awake lets a
    // trigger still notice a sleeping body.
    if (moving) s.object->setActivationState(DISABLE_DEACTIVATION);
    // Placed before it is added, so that the broadphase entry is created with bounds at the right
    // spot. There is no entry yet, so the call only sets the pose.
    PlaceColliderObject(c);
    world->addCollisionObject(s.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

// Undoes Attach and leaves the collider registered, without object, shape or body, ready for
// another Attach. It does nothing harmful to a collider that had no shape.
void PhysicsWorld::Detach(Collider& c) {
    auto& s = *c.state;
    // The stale list holds plain pointers, and RefreshBounds uses the object of each entry, so the
    // entry must go before the object does.
    if (s.boundsStale) {
        s.boundsStale = false;
        std::erase(staleBounds, &c);
    }
    if (s.object) {
        world->removeCollisionObject(s.object.get());
        s.object.reset();
    }
    if (s.partOfBody && s.body && s.body->state) {
        // The body's compound still points at this shape. The collider leaves the list first,
        // because the rebuild reads that list, and the shape is only retired, so it stays alive
        // until the new compound has replaced the old one.
        std::erase(s.body->state->colliders, &c);
        ForgetShape(std::move(s.shape));
        RebuildBodyShape(*s.body);
    }
    // Covers colliders with an object of their own. For a part of a body the pointer was already
    // moved away above, and a null shape is ignored.
    ForgetShape(std::move(s.shape));
    s.partOfBody = false;
    s.body = nullptr;
    // By now no Bullet object or compound refers to the retired shapes, so they can be destroyed.
    retiredShapes.clear();
}

// Delays destruction: the shape moves to a list that is cleared only once the compounds and bodies
// that point at it have been given new ones.
void PhysicsWorld::ForgetShape(std::unique_ptr<btCollisionShape> shape) {
    if (shape) retiredShapes.push_back(std::move(shape));
}

void PhysicsWorld::BuildColliderShape(Collider& c) {
    auto& s = *c.state;
    ForgetShape(std::move(s.shape));
    s.shape = c.BuildShape(s.scale);
    // Lets Overlap go from a child shape of a compound straight to its collider. Without it a
    // contact on a body of several colliders could only be matched by position.
    if (s.shape) s.shape->setUserPointer(&c);
    s.shapeDirty = false;
}

// The centre is scaled first and then rotated, as a point in the object's local space. With centre
// (0, 1, 0), scale 2, no rotation and the object at (5, 0, 0), the shape sits at (5, 2, 0). For
// the character mover the centre is added as it is, neither scaled nor turned.
btTransform PhysicsWorld::ShapeTransform(const Collider& c) const {
    const Transform& t = c.transform();
    Vector3 offset = c.center;
    if (!c.characterMover) offset = t.Rotation() * (c.center * t.LossyScale());
    // The character mover stays upright whatever its object's rotation.
    Quaternion rot = c.characterMover ? Quaternion(1, 0, 0, 0) : t.Rotation();
    return ToBt(t.Position() + offset, rot);
}

// Moves the object at once but can put off the costlier update of its broadphase bounds. Deferring
// works because the narrow tests use the object's real pose: a query that still meets the old
// bounds simply misses, so only the new bounds, kept in staleLo and staleHi, must be checked
// against later queries.
void PhysicsWorld::PlaceColliderObject(Collider& c, bool deferBounds) {
    auto& s = *c.state;
    if (!s.object) return;
    s.object->setWorldTransform(ShapeTransform(c));
    s.object->setInterpolationWorldTransform(s.object->getWorldTransform());
    // Not in the world yet, so there are no bounds to update; adding the object computes them.
    if (!s.object->getBroadphaseHandle()) return;
    if (!deferBounds) {
        // The bounds are about to be right, so a refresh still waiting from an earlier deferred
        // move is dropped.
        if (s.boundsStale) {
            s.boundsStale = false;
            std::erase(staleBounds, &c);
        }
        world->updateSingleAabb(s.object.get());
        return;
    }
    // Bullet widens the bounds it keeps by the contact threshold; the test against a query's
    // box does the same.
    s.object->getCollisionShape()->getAabb(s.object->getWorldTransform(), s.staleLo, s.staleHi);
    const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    s.staleLo -= margin;
    s.staleHi += margin;
    // A collider that moves several times between queries stays in the list once, and its stale
    // box is overwritten with the latest one.
    if (!s.boundsStale) {
        s.boundsStale = true;
        staleBounds.push_back(&c);
    }
}

// With no box given, refreshes every waiting collider. With a box, only those whose new bounds
// touch it are refreshed, and the rest stay in the list for a later query or a full sync. Both
// corners must be given together.
void PhysicsWorld::RefreshBounds(const btVector3* lo, const btVector3* hi) {
    std::erase_if(staleBounds, [&](Collider* c) {
        auto& s = *c->state;
        if (lo && !TestAabbAgainstAabb2(s.staleLo, s.staleHi, *lo, *hi)) return false;
        s.boundsStale = false;
        world->updateSingleAabb(s.object.get());
        return true;
    });
}

const btCollisionShape* PhysicsWorld::ShapeOf(const Collider& c) const {
    return c.state ? c.state->shape.get() : nullptr;
}

// True only for a point more than 1e-4 inside the shape, so a point on the surface counts as
// outside and a ray starting there can still hit. For a box of half extent 0.5, local x = 0.4 is
// inside and x = 0.49995 is not. Unregistered colliders and those without a shape contain nothing.
bool PhysicsWorld::ContainsPoint(const Collider& c, const btVector3& point) const {
    const auto* s = c.state.get();
    if (!s || !s->shape) return false;
    btTransform t = ShapeTransform(c);
    // Brings the point into the shape's own space, where boxes and capsules are aligned with the
    // axes and centred at the origin.
    btVector3 p = t.invXform(point);
    constexpr float eps = 1e-4f;
    switch (s->shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        btVector3 h = static_cast<const btBoxShape*>(s->shape.get())->getHalfExtentsWithMargin();
        return std::abs(p.x()) < h.x() - eps && std::abs(p.y()) < h.y() - eps &&
               std::abs(p.z()) < h.z() - eps;
    }
    case SPHERE_SHAPE_PROXYTYPE:
        return p.length() < static_cast<const btSphereShape*>(s->shape.get())->getRadius() - eps;
    case CAPSULE_SHAPE_PROXYTYPE: {
        auto* cap = static_cast<const btCapsuleShape*>(s->shape.get());
        int up = cap->getUpAxis();
        // The nearest point of the capsule's core segment, which lies on its axis.
        btVector3 q(0, 0, 0);
        // Clamping to the segment gives the round ends as well: with half height 1 and a point 3
        // along the axis, the nearest core point is 1 and the distance is 2.
        q[up] = std::max(-cap->getHalfHeight(), std::min(cap->getHalfHeight(), p[up]));
        return (p - q).length() < cap->getRadius() - eps;
    }
    default:
        if (s->shape->isConvex()) {
            // Other convex shapes are measured against a sphere of radius 0, which is the point
            // itself. The signed distance is negative inside, and a calculation that fails counts
            // as outside.
            btGjkEpaSolver2::sResults r;
            btSphereShape pointShape(0);
            btTransform at(btQuaternion::getIdentity(), point);
            return btGjkEpaSolver2::SignedDistance(&pointShape, at,
                                                   static_cast<const btConvexShape*>(s->shape.get()), t,
                                                   btVector3(1, 0, 0), r) &&
                   r.distance < -eps;
        }
        return false; // triangles have no inside
    }
}

// ------------------------------------------------------------------ bodies

void PhysicsWorld::AddBody(Rigidbody& b) {
    if (b.state) return; // the state lives exactly while the body is registered
    b.state = std::make_unique<detail::BodyState>(b, movedBodies);
    b.transform().Watch(*b.state);
    auto& s = *b.state;
    // A Bullet body needs a shape from the start. The empty shape and the mass of 1 are
    // placeholders that RebuildBodyShape replaces below.
    s.shape = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, s.shape.get());
    s.body = std::make_unique<btRigidBody>(info);
    s.body->setUserPointer(&b);
    s.body->setUserIndex(detail::BodyObject);
    bodies.push_back(&b);
    s.transformVersion = b.transform().Version();
    // Runs before the body is in the world, so flags such as kinematic are already set when Bullet
    // files it, and nothing has to be taken out and put back.
    ApplyBodyProperties(b);
    world->addRigidBody(s.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Colliders on this object or below it may now find this body as their nearest one, even if
    // they were static or part of a body higher up.
    RebindColliders();
    RebuildBodyShape(b);
    // A joint may have been waiting for this body. Marked dirty, it is built at the next
    // DriveJoints.
    for (HingeJoint* j : joints)
        j->state->dirty = true;
}

// The order matters throughout. Joints are dropped first because their constraints refer to the
// Bullet body. Colliders are detached while that body still exists, since detaching rebuilds its
// shape, and are attached again only after it is gone, so that FindBody passes over it.
void PhysicsWorld::RemoveBody(Rigidbody& b) {
    auto it = std::find(bodies.begin(), bodies.end(), &b);
    if (it == bodies.end()) return;
    for (HingeJoint* j : joints)
        if (j->state->a == &b || j->state->b == &b) DropJoint(*j);
    bodies.erase(it);
    world->removeRigidBody(b.state->body.get());
    // Its colliders fall back to the next body up, or become static.
    std::vector<Collider*> attached;
    // Collected beforehand because Detach clears the very field this test reads.
    for (Collider* c : colliders)
        if (c->state->body == &b) attached.push_back(c);
    for (Collider* c : attached)
        Detach(*c);
    b.state->body.reset();
    b.state->shape.reset();
    b.state->colliders.clear();
    for (Collider* c : attached)
        Attach(*c);
    b.transform().Unwatch(*b.state);
    // The moved list may still hold this body, and SyncMoved would read its state, so it is taken
    // out before the state goes.
    b.state->Dequeue();
    b.state.reset();
}

// Reattaches only the colliders whose nearest body has changed. Detach and Attach leave the list
// of colliders itself alone, so it can be walked directly.
void PhysicsWorld::RebindColliders() {
    for (Collider* c : colliders)
        if (FindBody(*c) != c->state->body) {
            Detach(*c);
            Attach(*c);
        }
}

// Copies the component's fields into Bullet and records them in the state, where
// NoticeDesignerWrites compares them later. Works both before the body is added to the world and
// while it is in it.
void PhysicsWorld::ApplyBodyProperties(Rigidbody& b) {
    auto& s = *b.state;
    btRigidBody& rb = *s.body;
    // A mass of zero or less is raised before it is recorded, so a negative recorded mass means
    // nothing has been applied yet and the kinematic setting counts as changed.
    bool kinematicChanged = s.isKinematic != b.isKinematic || s.mass < 0;
    bool inWorld = rb.getBroadphaseHandle() != nullptr;
    // Bullet sorts bodies into simulated and static ones as they are added, and PairFilter decides
    // on the same flags. The switch therefore happens outside the world, and adding the body again
    // makes both look at it anew.
    if (kinematicChanged && inWorld) world->removeRigidBody(&rb);
    if (b.mass <= 0) {
        Log::WarningF("Rigidbody on '{}': mass {} must be positive; 1e-7 is used", b.Name(), b.mass);
        // Written back to the component too; otherwise the recorded mass would differ from the
        // field, and each full sync would apply the properties and warn again.
        b.mass = 1e-7f;
    }
    s.mass = b.mass;
    s.isKinematic = b.isKinematic;
    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.isKinematic) {
        rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body moves only when told to, so it must not fall asleep, and any velocity
        // left from being simulated is cleared.
        rb.setActivationState(DISABLE_DEACTIVATION);
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        rb.setCollisionFlags(flags);
        // Bullet's ordinary setter refuses to leave the state that forbids sleeping. It has to be
        // forced, or a body that was once kinematic would never rest.
        if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
    }
    // Drag slows by 1 / (1 + step x drag) each step; Bullet's damping is a per-second factor.
    auto damping = [&](float d) {
        // With a step of 0.02 and a drag of 1, one step keeps 1 / 1.02 = 0.980 of the speed and 50
        // steps keep about 0.372, so the damping is about 0.628. Bullet then takes the step-sized
        // power of what remains and gets back to 0.980. Negative drag counts as none.
        float perStep = 1.0f / (1.0f + fixedStep * std::max(0.0f, d));
        return std::clamp(1.0f - std::pow(perStep, 1.0f / fixedStep), 0.0f, 1.0f);
    };
    s.drag = b.drag;
    s.angularDrag = b.angularDrag;
    rb.setDamping(damping(b.drag), damping(b.angularDrag));
    s.useGravity = b.useGravity;
    // Without the flag, Bullet would give the body world gravity again when it is re-added or when
    // the world's gravity changes.
    rb.setFlags(b.useGravity ? rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                             : rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(b.useGravity ? world->getGravity() : btVector3(0, 0, 0));
    s.freezeRotation = b.freezeRotation;
    s.constraints = b.constraints;
    // Rotation can be frozen by the single switch or by the constraint bits; either is enough to
    // hold an axis.
    int c = b.constraints | (b.freezeRotation ? RigidbodyConstraints::FreezeRotation : 0);
    // Bullet multiplies motion by these factors, so 0 locks an axis and 1 leaves it free. Freezing
    // position on X alone gives (0, 1, 1).
    auto axis = [&](int bit) { return (c & bit) ? 0.0f : 1.0f; };
    rb.setLinearFactor(btVector3(axis(RigidbodyConstraints::FreezePositionX),
                                 axis(RigidbodyConstraints::FreezePositionY),
                                 axis(RigidbodyConstraints::FreezePositionZ)));
    rb.setAngularFactor(btVector3(axis(RigidbodyConstraints::FreezeRotationX),
                                  axis(RigidbodyConstraints::FreezeRotationY),
                                  axis(RigidbodyConstraints::FreezeRotationZ)));
    s.detection = static_cast<int>(b.collisionDetectionMode);
    // A new mass needs new inertia, and the detection mode sets the sweep thresholds. Both are
    // worked out in RebuildBodyShape, which also puts the body back into the world and wakes it.
    if (s.mass >= 0 && inWorld && !kinematicChanged) RebuildBodyShape(b); // mass and inertia
    if (kinematicChanged && inWorld) {
        world->addRigidBody(&rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        RebuildBodyShape(b);
    }
}

// Gathers the attached colliders into one compound centred on the body's centre of mass, because
// Bullet takes a body's origin as its centre of mass. The offset is kept in comOffset: PlaceBody
// applies it going into Bullet and WriteBackBodies removes it coming out.
void PhysicsWorld::RebuildBodyShape(Rigidbody& b) {
    auto& s = *b.state;
    btRigidBody& rb = *s.body;
    btTransform objectPose = RigidPose(b.transform());
    btTransform inverse = objectPose.inverse();
    std::vector<btTransform> local;
    btVector3 com(0, 0, 0);
    for (Collider* c : s.colliders) {
        // Gives the collider's pose relative to the body. Both poses come from the transforms
        // rather than from Bullet, so the transforms have to be up to date.
        local.push_back(inverse * ShapeTransform(*c));
        com += local.back().getOrigin();
    }
    std::unique_ptr<btCollisionShape> shape;
    btVector3 inertia(0, 0, 0);
    float minExtent = 0.1f;
    if (local.empty()) {
        s.comOffset.setIdentity();
        shape = std::make_unique<btEmptyShape>();
        // A body without colliders still gets some inertia, mass 2 giving 0.2 on each axis. Bullet
        // reads an inertia of 0 as an axis that cannot turn.
        inertia = btVector3(1, 1, 1) * (s.mass * 0.1f);
    } else {
        // The centre of mass is the mean of the shapes' centres, as if each weighed the same.
        com /= static_cast<float>(local.size());
        // The children are shifted by the same amount the other way, so nothing moves in the
        // world: shapes at x = 0 and x = 2 give a centre of 1 and children at -1 and 1.
        s.comOffset = btTransform(btQuaternion::getIdentity(), com);
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(local.size()));
        for (std::size_t i = 0; i < local.size(); ++i) {
            btTransform child = local[i];
            child.setOrigin(child.getOrigin() - com);
            // The compound stores only a pointer; the collider keeps owning its shape, which must
            // therefore outlive this compound.
            compound->addChildShape(child, s.colliders[i]->state->shape.get());
        }
        compound->calculateLocalInertia(s.mass, inertia);
        btVector3 lo, hi;
        compound->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 ext = hi - lo;
        minExtent = std::max(0.01f, std::min(ext.x(), std::min(ext.y(), ext.z())));
        shape = std::move(compound);
    }
    bool inWorld = rb.getBroadphaseHandle() != nullptr;
    // Taken out while shape and mass change, because the cached pairs were set up for the old
    // shape. Adding it back below forms them anew.
    if (inWorld) world->removeRigidBody(&rb);
    rb.setCollisionShape(shape.get());
    // The old compound is retired only after the body points at the new one.
    ForgetShape(std::move(s.shape));
    s.shape = std::move(shape);
    // With mass 0 no force or contact can move a kinematic body. Bullet also marks it static, so
    // code that looks for unmoving objects has to test the kinematic flag as well.
    if (b.isKinematic)
        rb.setMassProps(0, btVector3(0, 0, 0));
    else
        rb.setMassProps(s.mass, inertia);
    rb.updateInertiaTensor();
    // An empty body takes part in no contacts. The flag is cleared again as soon as it has a
    // collider.
    if (local.empty())
        rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    else
        rb.setCollisionFlags(rb.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
    bool continuous = b.collisionDetectionMode != CollisionDetectionMode::Discrete;
    // Bullet sweeps a body once it moves farther than the threshold in a step, and 0 turns this
    // off. For a compound measuring 1 x 0.2 x 3 the smallest extent is 0.2, so the threshold is
    // 0.1 and the swept radius 0.08.
    rb.setCcdMotionThreshold(continuous ? minExtent * 0.5f : 0.0f);
    rb.setCcdSweptSphereRadius(continuous ? minExtent * 0.4f : 0.0f);
    s.shapeDirty = false;
    // The centre of mass may have changed, so the Bullet body has to be placed again even if its
    // transform did not move.
    PlaceBody(b);
    if (inWorld) {
        world->addRigidBody(&rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        rb.activate(true);
    }
}

// Puts the Bullet body where the transform is, shifted to the centre of mass. Velocities are left
// as they are, so a body moved by the game keeps its speed.
void PhysicsWorld::PlaceBody(Rigidbody& b) {
    auto& s = *b.state;
    btTransform pose = RigidPose(b.transform()) * s.comOffset;
    s.body->setWorldTransform(pose);
    s.body->setInterpolationWorldTransform(pose);
    // Sets the same pose once more, but also brings the inertia in world space in line with the
    // new rotation.
    s.body->setCenterOfMassTransform(pose);
    // Marks this version of the transform as taken over, so SyncBody does not place the body a
    // second time.
    s.transformVersion = b.transform().Version();
    if (s.body->getBroadphaseHandle()) world->updateSingleAabb(s.body.get());
}

// ------------------------------------------------------------------ joints

void PhysicsWorld::AddJoint(HingeJoint& j) {
    // The joint is only noted here and built in DriveJoints, so joints and bodies may be added in
    // any order. Adding the same joint twice keeps one entry and rebuilds it.
    if (!j.state) j.state = std::make_unique<detail::JointState>();
    if (std::find(joints.begin(), joints.end(), &j) == joints.end()) joints.push_back(&j);
    j.state->dirty = true;
}

void PhysicsWorld::RemoveJoint(HingeJoint& j) {
    auto it = std::find(joints.begin(), joints.end(), &j);
    if (it == joints.end()) return;
    DropJoint(j);
    joints.erase(it);
    j.state.reset();
}

// Leaves the joint registered but unbuilt and dirty, so the next DriveJoints tries again. The
// constraint leaves the world before it is destroyed, because the world keeps a pointer to it.
void PhysicsWorld::DropJoint(HingeJoint& j) {
    auto& s = *j.state;
    if (s.hinge) {
        world->removeConstraint(s.hinge.get());
        s.hinge.reset();
    }
    s.a = s.b = nullptr;
    s.dirty = true;
}

void PhysicsWorld::BuildJoint(HingeJoint& j) {
    DropJoint(j);
    auto& s = *j.state;
    // Cleared before the early returns, so a joint without a body warns once and not at each step.
    s.dirty = false;
    Rigidbody* a = j.GetComponent<Rigidbody>();
    if (!a || !a->state || !a->state->body) {
        Log::WarningF("HingeJoint on '{}' needs a Rigidbody on its object; it does nothing", j.Name());
        return;
    }
    Rigidbody* b = j.connectedBody.Get();
    // The recorded body stays null here and so differs from the connected one, which makes
    // DriveJoints come back until the body is there.
    if (b && (!b->state || !b->state->body)) return; // waits until the connected body is in the world
    // A rebuild can move the centre of mass, and the frames below are relative to it, so a pending
    // one has to happen first.
    if (a->state->shapeDirty) RebuildBodyShape(*a);
    btTransform aPose = a->state->body->getWorldTransform();
    const Transform& t = j.transform();
    Vector3 worldAnchor = t.TransformPoint(j.anchor);
    // An axis of no length cannot be normalised, so the local X axis stands in for it.
    Vector3 worldAxis =
        t.TransformDirection(glm::length(j.axis) > 1e-6f ? glm::normalize(j.axis) : Vector3(1, 0, 0));
    btVector3 z = ToBt(worldAxis), x, y;
    // Bullet's hinge turns about the Z axis of its frame. The joint axis becomes Z, and two unit
    // vectors perpendicular to it fill in X and Y. The matrix constructor takes rows, so the three
    // vectors are spread to form its columns.
    btPlaneSpace1(z, x, y);
    btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    btTransform frameWorld(basis, ToBt(worldAnchor));
    // The same world frame is expressed in each body's space. The two coincide now, so the pose at
    // the time of building is the hinge's zero angle.
    btTransform frameA = aPose.inverse() * frameWorld;
    if (b) {
        btTransform frameB = b->state->body->getWorldTransform().inverse() * frameWorld;
        s.hinge = std::make_unique<btHingeConstraint>(*a->state->body, *b->state->body, frameA, frameB);
    } else {
        // Bullet's one-body hinge keeps the world frame's turn equal to the body's local frame,
        // which holds only for a body that is not turned; the world frame is set as it is.
        s.hinge = std::make_unique<btHingeConstraint>(*a->state->body, frameA);
        s.hinge->setFrames(frameA, frameWorld);
    }
    s.a = a;
    s.b = b;
    // Bullet's second argument turns off collision between the linked bodies, hence the negation.
    world->addConstraint(s.hinge.get(), !j.enableCollision);
    a->state->body->activate(true);
}

// Runs before each step, so changes to limits, motor and spring on the component take effect
// without rebuilding. Only a changed or vanished body, or a dirty mark, builds the constraint
// again.
void PhysicsWorld::DriveJoints() {
    for (HingeJoint* j : joints) {
        auto& s = *j->state;
        if (s.dirty || (s.a && !s.a->state) || (s.b && !s.b->state) || s.b != j->connectedBody.Get())
            BuildJoint(*j);
        if (!s.hinge) continue;
        btHingeConstraint& h = *s.hinge;
        // A lower limit above the upper one, as 1 and -1 in the other branch, is Bullet's way of
        // saying that the hinge turns freely.
        if (j->useLimits)
            h.setLimit(glm::radians(j->limits.min), glm::radians(j->limits.max), 0.9f, 0.3f,
                       1.0f - std::clamp(j->limits.bounciness, 0.0f, 1.0f) * 0.5f);
        else
            h.setLimit(1, -1);
        bool drive = j->useMotor && j->motor.force > 0;
        float target = glm::radians(j->motor.targetVelocity);
        // A free-spinning motor only speeds the hinge up and never brakes it. With a target of 90
        // degrees per second it lets go at 120, and with a target of -90 it lets go at -120.
        if (drive && j->motor.freeSpin) {
            float v = glm::radians(j->velocity());
            if (target >= 0 ? v >= target : v <= target) drive = false;
        }
        // Bullet limits the motor by impulse per step, not by force: a force of 100 at a step of
        // 0.02 allows an impulse of 2.
        h.enableAngularMotor(drive, target, j->motor.force * fixedStep);
        if (j->useSpring && (j->spring.spring != 0 || j->spring.damper != 0)) {
            float error = glm::radians(j->spring.targetPosition - j->angle());
            // Angles are turned into radians before the spring and damper apply. A spring of 10
            // that is 30 degrees short of its target and at rest gives 10 x 0.524, a torque of
            // about 5.24.
            float torque = j->spring.spring * error - j->spring.damper * glm::radians(j->velocity());
            // The third column of frame A is the hinge axis in the body's space; the body's
            // rotation turns it into the world direction that applyTorque expects. A connected
            // body gets the opposite torque, so the pair gains no spin as a whole.
            btVector3 axis =
                h.getRigidBodyA().getWorldTransform().getBasis() * h.getAFrame().getBasis().getColumn(2);
            h.getRigidBodyA().applyTorque(axis * torque);
            if (s.b) h.getRigidBodyB().applyTorque(-axis * torque);
        }
        // A sleeping body would ignore the motor or spring, so a driven joint keeps its body
        // awake.
        if (drive || j->useSpring) h.getRigidBodyA().activate();
    }
}

// ------------------------------------------------------------------ sync and step

void PhysicsWorld::Sync(bool full) {
    // Comparing all the fields costs time for each body and collider, so only a full sync does it.
    // Moves through transforms need no search, as they queue themselves.
    if (full) NoticeDesignerWrites();
    SyncMoved(false);
    RefreshBounds();
}

// For queries that stay within a known box: all moved objects are placed, but bounds are refreshed
// only where the query can reach.
void PhysicsWorld::SyncFor(const btVector3& lo, const btVector3& hi) {
    SyncMoved(true);
    RefreshBounds(&lo, &hi);
}

// Goes round until both lists are empty, since handling an entry may queue further ones. Each list
// is swapped out before it is walked, so entries added meanwhile go into the next round and do not
// disturb the loop.
void PhysicsWorld::SyncMoved(bool deferBounds) {
    // Bodies first: their colliders are placed from them.
    while (!movedBodies.empty() || !movedColliders.empty()) {
        std::vector<Rigidbody*> bodyList;
        bodyList.swap(movedBodies);
        for (Rigidbody* b : bodyList) {
            // Cleared before the work, so the body can be queued again if the work itself moves
            // it.
            b->state->queued = false;
            SyncBody(*b);
        }
        std::vector<Collider*> colliderList;
        colliderList.swap(movedColliders);
        for (Collider* c : colliderList) {
            c->state->queued = false;
            SyncCollider(*c, deferBounds);
        }
    }
    // Every shape replaced above has been let go by its compound or object by now.
    retiredShapes.clear();
}

// Fields the game may write directly, without the setters that tell the world.
void PhysicsWorld::NoticeDesignerWrites() {
    for (Rigidbody* b : bodies) {
        auto& s = *b->state;
        if (s.mass != b->mass || s.drag != b->drag || s.angularDrag != b->angularDrag ||
            s.useGravity != b->useGravity || s.isKinematic != b->isKinematic ||
            s.freezeRotation != b->freezeRotation || s.constraints != b->constraints ||
            s.detection != static_cast<int>(b->collisionDetectionMode))
            ApplyBodyProperties(*b);
    }
    for (Collider* c : std::vector<Collider*>(colliders)) {
        // A trigger and a solid are built as different things in Attach, so switching between them
        // takes a full detach and attach.
        if (c->builtTrigger != c->isTrigger) {
            ReattachCollider(*c);
        } else if (c->builtCenter != c->center) {
            c->builtCenter = c->center;
            // Part of a body has no object to move, so a new centre means rebuilding the compound.
            if (c->state->partOfBody) c->state->shapeDirty = true;
            // No real version is expected to have this value, so SyncCollider takes the collider
            // as moved although its transform did not change.
            c->state->transformVersion = ~0ull; // placed again
            c->state->Queue();
        }
    }
}

void PhysicsWorld::SyncBody(Rigidbody& b) {
    auto& s = *b.state;
    if (s.shapeDirty) {
        // The rebuild places the body as well, so a move that came at the same time needs no
        // further step.
        RebuildBodyShape(b);
    } else if (s.transformVersion != b.transform().Version()) {
        PlaceBody(b);
        // A body moved by the game may have lost its support or landed in something, so it must be
        // awake to react.
        s.body->activate(true);
    }
}

void PhysicsWorld::SyncCollider(Collider& c, bool deferBounds) {
    auto& s = *c.state;
    std::uint64_t version = c.transform().Version();
    bool moved = version != s.transformVersion;
    if (moved) {
        s.transformVersion = version;
        Vector3 scale = c.transform().LossyScale();
        // Scale is part of the shape itself, so a new scale needs a new shape, whereas a plain
        // move only needs a new pose.
        if (scale != s.scale) {
            s.scale = scale;
            s.shapeDirty = true;
        }
    }
    // Attaching again also places the collider, so the pose needs no separate update in that case.
    if (s.shapeDirty)
        ReattachCollider(c);
    else if (moved && s.object)
        PlaceColliderObject(c, deferBounds);
}

// Copies the simulated poses to the transforms after a step. Sleeping bodies have not moved, and
// kinematic ones follow their transforms, so both are skipped unless a kinematic target was
// carried out in this step.
void PhysicsWorld::WriteBackBodies() {
    for (Rigidbody* b : bodies) {
        auto& s = *b->state;
        btRigidBody& rb = *s.body;
        if (s.kinematicTarget) {
            // A target holds for one step. Clearing it and the velocity stops the body where it
            // arrived.
            s.kinematicTarget.reset();
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
        } else if (b->isKinematic || !rb.isActive()) {
            continue;
        }
        // Takes back the shift to the centre of mass that PlaceBody added, so the transform gets
        // the object's own origin.
        btTransform pose = rb.getWorldTransform() * s.comOffset.inverse();
        b->transform().SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        // Writing the transform raised its version. Recording the new one keeps the next sync from
        // mistaking this for a move by the game, which would place and wake the body again.
        s.transformVersion = b->transform().Version();
    }
}

// The order is fixed: game changes go in first, joints are driven on up-to-date bodies, and
// callbacks come last, when transforms and bounds already show the result of the step.
void PhysicsWorld::FixedStep(float step) {
    fixedStep = step;
    Sync(true);
    for (Rigidbody* b : bodies) {
        auto& s = *b->state;
        // Kept because the solver changes velocities on impact, while the relative velocity given
        // when a collision begins is that of the approach.
        s.preStepVelocity = FromBt(s.body->getLinearVelocity());
        if (s.kinematicTarget) {
            // A kinematic move carries a velocity through the step so the solver pushes what it meets.
            btTransform from = s.body->getWorldTransform();
            // The target is a pose of the object's origin, so it is shifted to the centre of mass
            // like any pose handed to Bullet.
            btTransform to = *s.kinematicTarget * s.comOffset;
            btVector3 lin, ang;
            btTransformUtil::calculateVelocity(from, to, step, lin, ang);
            s.body->setLinearVelocity(lin);
            s.body->setAngularVelocity(ang);
            s.body->setWorldTransform(to);
            s.body->setInterpolationWorldTransform(to);
            // Replaces the value read above, which does not yet include this move.
            s.preStepVelocity = FromBt(lin);
        }
    }
    DriveJoints();
    // With 0 substeps Bullet advances exactly once by the given step instead of saving up time and
    // dividing it itself.
    world->stepSimulation(step, 0, step);
    WriteBackBodies();
    // The written poses have moved the transforms of colliders below the bodies. Their separate
    // objects, such as triggers, are brought along before any callback makes a query.
    Sync();
    ReportPairs();
}

// ------------------------------------------------------------------ callbacks

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, const btVector3& point) const {
    // Maps a Bullet object and a world point on it to a collider. The point matters only for a
    // body of several colliders; a body without any gives null.
    if (!object) return nullptr;
    if (object->getUserIndex() == detail::ColliderObject)
        return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != detail::BodyObject) return nullptr;
    auto* body = static_cast<Rigidbody*>(object->getUserPointer());
    const auto& list = body->state->colliders;
    if (list.size() <= 1) return list.empty() ? nullptr : list.front();
    // Several shapes: the one nearest the point.
    Collider* best = nullptr;
    float bestDistance = 0;
    for (Collider* c : list) {
        btVector3 lo, hi;
        c->state->shape->getAabb(ShapeTransform(*c), lo, hi);
        // Clamping the point to a collider's box gives the nearest point of the box, so a point
        // inside has distance 0. For a box from 0 to 1 and a point at 3 on one axis, the squared
        // distance is 4. On a tie the earlier collider in the list stays.
        btVector3 clamped(std::clamp(point.x(), lo.x(), hi.x()), std::clamp(point.y(), lo.y(), hi.y()),
                          std::clamp(point.z(), lo.z(), hi.z()));
        float d = (clamped - point).length2();
        if (!best || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

namespace {
// A collider without a body is static here and counts as not simulated.
bool IsSimulated(const Collider& c) {
    Rigidbody* b = c.attachedRigidbody();
    return b && !b->isKinematic;
}
} // namespace

// Works in three stages: gather the touching pairs from Bullet's contacts, compare them with the
// recorded pairs to find the phase of each, then call the game. The record is brought up to date
// before the first callback runs, because callbacks may remove colliders and so change it through
// ReportExitsOf.
void PhysicsWorld::ReportPairs() {
    // This step's touching pairs in key order, each once, its contacts in the order met: gathered
    // in a list kept from step to step and sorted once, not a tree node per pair per step.
    std::vector<std::pair<PairKey, PairContact>>& current = currentPairs;
    current.clear();
    int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            Collider* a = ColliderOf(m->getBody0(), pt.getPositionWorldOnA());
            Collider* b = ColliderOf(m->getBody1(), pt.getPositionWorldOnB());
            if (!a || !b || a == b) continue;
            bool trigger = a->isTrigger || b->isTrigger;
            if (trigger) {
                if (pt.getDistance() > 0) continue;
            } else {
                // Collisions are reported for simulated bodies; the mover has its own hit callback.
                if (pt.getDistance() > kContactOffset || a->characterMover || b->characterMover) continue;
                if (!IsSimulated(*a) && !IsSimulated(*b)) continue;
            }
            // Bullet may hand over a pair in either order. Putting the smaller id first gives the
            // pair one key from step to step, so it does not look like an exit and a new enter.
            bool flip = a->InstanceId() > b->InstanceId();
            if (flip) std::swap(a, b);
            PairKey key{a->InstanceId(), b->InstanceId(), trigger};
            // Only the last entry is compared, which joins consecutive contacts of one pair. Pairs
            // met again later are merged after the sort.
            if (current.empty() || !(current.back().first == key))
                current.emplace_back(key, PairContact{a, b, trigger, {}});
            // Trigger callbacks receive just the other collider, so no contact points are gathered
            // for them.
            if (trigger) continue;
            ContactPoint cp;
            // Bullet's normal points from B to A; ours point towards the pair's first collider.
            Vector3 normal = FromBt(pt.m_normalWorldOnB);
            cp.normal = flip ? -normal : normal;
            cp.point = FromBt(flip ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA());
            cp.separation = pt.getDistance();
            cp.thisCollider = Handle<Collider>(a);
            cp.otherCollider = Handle<Collider>(b);
            current.back().second.contactsOnA.push_back(cp);
        }
    }
    // The sort must be stable: entries with equal keys keep the order in which their contacts were
    // met.
    std::stable_sort(current.begin(), current.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    // One entry per pair, the contacts of later runs of it appended in the order met.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < current.size(); ++i) {
        // Squeezes the list in place. For keys K1, K1, K2 the second entry is folded into the
        // first and K2 moves to index 1, which leaves two entries.
        if (kept > 0 && current[kept - 1].first == current[i].first) {
            auto& into = current[kept - 1].second.contactsOnA;
            auto& from = current[i].second.contactsOnA;
            into.insert(into.end(), std::make_move_iterator(from.begin()),
                        std::make_move_iterator(from.end()));
        } else {
            // Skipped when the entry is already in its place, because moving it onto itself could
            // lose its contacts.
            if (kept != i) current[kept] = std::move(current[i]);
            ++kept;
        }
    }
    current.erase(current.begin() + static_cast<std::ptrdiff_t>(kept), current.end());

    // Holds handles instead of pointers, since a callback for one event may destroy the colliders
    // of another.
    struct Event {
        Phase phase;
        Handle<Collider> a, b;
        bool trigger;
        std::vector<ContactPoint> contacts;
    };
    std::vector<Event> events;
    for (auto& [key, contact] : current) {
        auto found = pairs.find(key);
        // A pair already recorded was touching after the previous report, so it stays; otherwise
        // it enters and is recorded at once.
        Phase phase = found == pairs.end() ? Phase::Enter : Phase::Stay;
        if (found == pairs.end())
            pairs.emplace(
                key, PairRecord{Handle<Collider>(contact.a), Handle<Collider>(contact.b), contact.trigger});
        events.push_back({phase, Handle<Collider>(contact.a), Handle<Collider>(contact.b), contact.trigger,
                          std::move(contact.contactsOnA)});
    }
    std::size_t at = 0; // both in key order: one walk finds which recorded pairs still touch
    for (auto it = pairs.begin(); it != pairs.end();) {
        while (at < current.size() && current[at].first < it->first)
            ++at;
        if (at < current.size() && current[at].first == it->first) {
            ++it;
            continue;
        }
        // Recorded but no longer touching. Exits are added after all enters and stays, so they are
        // also delivered after them.
        events.push_back({Phase::Exit, it->second.a, it->second.b, it->second.trigger, {}});
        it = pairs.erase(it);
    }

    reporting = true;
    for (Event& e : events) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) continue;
        // A pair closed by a callback earlier in this pass is not reported again.
        if (e.phase != Phase::Exit && !pairs.count({a->InstanceId(), b->InstanceId(), e.trigger})) continue;
        if (e.trigger) {
            Deliver(e.phase, *a, *b, true, nullptr);
            // The first callback may have destroyed either collider, so both handles are read
            // again before the other side is told.
            if ((a = e.a.Get()) && (b = e.b.Get())) Deliver(e.phase, *b, *a, true, nullptr);
            continue;
        }
        // Both sides are prepared before either is called, so the second receiver sees the same
        // velocities even if the first callback changes them.
        Collision onA = MakeCollision(*a, *b, e.contacts, false, e.phase == Phase::Enter);
        Collision onB = MakeCollision(*b, *a, e.contacts, true, e.phase == Phase::Enter);
        Deliver(e.phase, *a, *b, false, &onA);
        if ((a = e.a.Get()) && (b = e.b.Get())) Deliver(e.phase, *b, *a, false, &onB);
    }
    reporting = false;
}

// Closes every recorded pair of a collider that is about to leave the world. The records are
// erased before any callback runs, so a callback that removes the collider again finds nothing
// left and no exit is reported twice.
void PhysicsWorld::ReportExitsOf(Collider& c) {
    std::vector<PairRecord> closed;
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->second.a.Get() == &c || it->second.b.Get() == &c) {
            closed.push_back(it->second);
            it = pairs.erase(it);
        } else {
            ++it;
        }
    }
    for (PairRecord& r : closed) {
        Collider* a = r.a.Get();
        Collider* b = r.b.Get();
        if (!a || !b) continue;
        if (r.trigger) {
            Deliver(Phase::Exit, *a, *b, true, nullptr);
            if ((a = r.a.Get()) && (b = r.b.Get())) Deliver(Phase::Exit, *b, *a, true, nullptr);
        } else {
            // An exit has no contact points, and its relative velocity is the one the bodies have
            // now.
            Collision onA = MakeCollision(*a, *b, {}, false, false);
            Collision onB = MakeCollision(*b, *a, {}, true, false);
            Deliver(Phase::Exit, *a, *b, false, &onA);
            if ((a = r.a.Get()) && (b = r.b.Get())) Deliver(Phase::Exit, *b, *a, false, &onB);
        }
    }
}

// Describes the contact as seen by self. The stored normals point towards the pair's first
// collider, so for the second one they are reversed and the two colliders of each point swap
// places.
Collision PhysicsWorld::MakeCollision(Collider& self, Collider& other,
                                      const std::vector<ContactPoint>& contacts, bool flip,
                                      bool atEnter) const {
    Collision c;
    c.otherCollider = Handle<Collider>(&other);
    c.otherRigidbody = Handle<Rigidbody>(other.attachedRigidbody());
    for (const ContactPoint& p : contacts) {
        ContactPoint q = p;
        if (flip) {
            q.normal = -p.normal;
            std::swap(q.thisCollider, q.otherCollider);
        }
        c.contacts.push_back(q);
    }
    auto velocityOf = [&](Collider& x) -> Vector3 {
        Rigidbody* b = x.attachedRigidbody();
        if (!b || !b->state || !b->state->body) return {0, 0, 0};
        // On enter, the velocity from before the step is used, as the solver has already changed
        // the current one. Colliders without a body count as standing still.
        return atEnter ? b->state->preStepVelocity : FromBt(b->state->body->getLinearVelocity());
    };
    // For self moving at 3 along X towards a resting collider this gives -3 on X, the speed of the
    // other as seen from self.
    c.relativeVelocity = velocityOf(other) - velocityOf(self);
    return c;
}

// Calls the behaviours on the collider's own object first, and then those on its body's object if
// that is a different one. A compound child therefore informs both.
void PhysicsWorld::Deliver(Phase phase, Collider& self, Collider& other, bool trigger,
                           const Collision* collision) {
    GameObject* receivers[2] = {&self.gameObject(), nullptr};
    if (Rigidbody* b = self.attachedRigidbody(); b && &b->gameObject() != &self.gameObject())
        receivers[1] = &b->gameObject();
    Handle<Collider> otherHandle(&other);
    Runtime& rt = Runtime::Current();
    std::vector<Handle<Behaviour>> list;
    for (GameObject* go : receivers) {
        if (!go) break;
        list.clear();
        // The behaviours are gathered as handles first, because a callback may add, remove or
        // destroy components while the calls are going on. Any that have gone or been disabled by
        // then are skipped.
        for (auto& comp : go->Components())
            if (comp->Class().IsBehaviour()) list.emplace_back(static_cast<Behaviour*>(comp.get()));
        for (auto& h : list) {
            Behaviour* b = h.Get();
            if (!b || !b->IsActiveAndEnabled()) continue;
            if (trigger) {
                // An earlier behaviour may have destroyed the other collider, and a trigger
                // callback needs it, so delivery ends there.
                Collider* o = otherHandle.Get();
                if (!o) return;
                switch (phase) {
                case Phase::Enter:
                    rt.Guard(*b, "OnTriggerEnter", [&] { b->OnTriggerEnter(*o); });
                    break;
                case Phase::Stay:
                    rt.Guard(*b, "OnTriggerStay", [&] { b->OnTriggerStay(*o); });
                    break;
                case Phase::Exit:
                    rt.Guard(*b, "OnTriggerExit", [&] { b->OnTriggerExit(*o); });
                    break;
                }
            } else {
                switch (phase) {
                case Phase::Enter:
                    rt.Guard(*b, "OnCollisionEnter", [&] { b->OnCollisionEnter(*collision); });
                    break;
                case Phase::Stay:
                    rt.Guard(*b, "OnCollisionStay", [&] { b->OnCollisionStay(*collision); });
                    break;
                case Phase::Exit:
                    rt.Guard(*b, "OnCollisionExit", [&] { b->OnCollisionExit(*collision); });
                    break;
                }
            }
        }
    }
}

// ------------------------------------------------------------------ queries

PhysicsWorld::Filter PhysicsWorld::MakeFilter(std::optional<int> mask, QueryTriggerInteraction q) const {
    Filter f;
    // A mask that is given counts even when it is 0, which matches no layer; the default applies
    // only when none was given.
    f.mask = mask ? *mask : defaultLayers;
    f.triggers = q == QueryTriggerInteraction::Collide ||
                 (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    return f;
}

// The exact test for a single collider. A mask of 5 has bits 0 and 2 set, so it accepts layers 0
// and 2; the range check keeps the shift valid.
bool PhysicsWorld::Accepts(const Collider& c, const Filter& f) const {
    if (&c == f.exclude) return false;
    if (c.isTrigger && !f.triggers) return false;
    int layer = c.gameObject().Layer();
    return layer >= 0 && layer < 32 && ((f.mask >> layer) & 1);
}

namespace {

// A coarse test before any geometry is looked at. A body passes whatever its colliders are, since
// which one is hit is not known yet; the callbacks call Accepts again with the actual collider.
bool ProxyMayPass(const PhysicsWorld& w, btBroadphaseProxy* proxy, const PhysicsWorld::Filter& f) {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (const Collider* c = SoleCollider(o)) return w.Accepts(*c, f);
    return o->getUserIndex() == detail::BodyObject;
}

// A hit while a query is running. The fraction goes from 0 at the start to 1 at the end of the
// path, and ToHits turns it into a distance.
struct Candidate {
    Collider* collider;
    float fraction;
    btVector3 point;
    btVector3 normal;
};

// Keeps the nearest hit of each collider, or only the nearest overall.
void Keep(std::vector<Candidate>& hits, bool all, const Candidate& c) {
    // When only the nearest is wanted the list never grows beyond one entry, because any existing
    // entry matches and is either replaced or kept. On equal fractions the earlier hit stays.
    for (Candidate& h : hits)
        if (h.collider == c.collider || !all) {
            if (c.fraction < h.fraction) h = c;
            return;
        }
    hits.push_back(c);
}

// Hits at the same distance are ordered by instance id, so the result does not depend on the order
// in which Bullet visits objects. A fraction of 0.25 over a length of 20 becomes a distance of 5.
std::vector<RaycastHit> ToHits(std::vector<Candidate>& list, float length) {
    std::stable_sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.collider->InstanceId() < b.collider->InstanceId();
    });
    std::vector<RaycastHit> out;
    out.reserve(list.size());
    for (const Candidate& c : list) {
        RaycastHit h;
        h.point = FromBt(c.point);
        h.normal = SafeNormal(c.normal);
        h.distance = c.fraction * length;
        h.colliderHandle = Handle<Collider>(c.collider);
        out.push_back(h);
    }
    return out;
}

// Collects ray hits as Bullet finds them. It refers to the filter without copying it, so the
// filter must last as long as the query.
struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(const PhysicsWorld& w, const PhysicsWorld::Filter& f, bool all, const btVector3& from,
                const btVector3& to)
        : world(w), filter(f), all(all), from(from), to(to) {
        // Unlike solids, triangles are met only from their front.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ProxyMayPass(world, proxy, filter);
    }
    // The returned fraction tells Bullet how far it still has to look. Returned unchanged, it
    // ignores this hit; in nearest mode it shrinks to the hit, so farther objects are skipped; in
    // the mode for all hits it stays at 1.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        btVector3 point = from.lerp(to, r.m_hitFraction);
        Collider* c = world.ColliderOf(r.m_collisionObject, point);
        // A collider that contains the ray's start is left out, so a ray sent from inside an
        // object does not hit that object.
        if (!c || !world.Accepts(*c, filter) || world.ContainsPoint(*c, from)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Keep(hits, all, {c, r.m_hitFraction, point, normal});
        if (!all) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
        }
        return m_closestHitFraction;
    }
    const PhysicsWorld& world;
    const PhysicsWorld::Filter& filter;
    bool all;
    btVector3 from, to;
    std::vector<Candidate> hits;
};

// The sweep counterpart of RayCallback. It additionally has to sort out colliders that the shape
// already overlaps where it starts.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const PhysicsWorld& w, const PhysicsWorld::Filter& f, bool all, const btConvexShape& shape,
                  const btTransform& start)
        : world(w), filter(f), all(all), shape(shape), start(start) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ProxyMayPass(world, proxy, filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = world.ColliderOf(r.m_hitCollisionObject, r.m_hitPointLocal);
        if (!c || !world.Accepts(*c, filter)) return m_closestHitFraction;
        if (OverlapsStart(*c)) {
            // Colliders the sweep starts in: left out, or reported at distance 0 by the "All" casts.
            if (all) Keep(hits, true, {c, 0, start.getOrigin(), btVector3(0, 0, 0)});
            // The fraction is not shortened for such a collider, so the sweep goes on to what lies
            // beyond it.
            return m_closestHitFraction;
        }
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Keep(hits, all, {c, r.m_hitFraction, r.m_hitPointLocal, normal});
        if (!all) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
    // Tells whether the swept shape is deeper than 1e-4 in the collider at the start; merely
    // touching does not count. The answer is remembered for each collider, because one made of
    // many triangles can report many hits in a single sweep.
    bool OverlapsStart(const Collider& c) {
        for (auto& [seen, inside] : startChecks)
            if (seen == &c) return inside;
        bool inside = false;
        const btCollisionShape* other = world.ShapeOf(c);
        if (other && other->isConvex()) {
            btGjkEpaSolver2::sResults res;
            inside = btGjkEpaSolver2::SignedDistance(&shape, start, static_cast<const btConvexShape*>(other),
                                                     world.ShapeTransform(c), btVector3(1, 0, 0), res) &&
                     res.distance < -1e-4f;
        } else if (other) {
            // A signed distance exists only between convex shapes. For others, two temporary
            // objects are tested for contact; they borrow the shapes and are never added to the
            // world.
            btCollisionObject probe;
            probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
            probe.setWorldTransform(start);
            btCollisionObject target;
            target.setCollisionShape(const_cast<btCollisionShape*>(other));
            target.setWorldTransform(world.ShapeTransform(c));
            struct Touch : btCollisionWorld::ContactResultCallback {
                bool touching = false;
                btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                         const btCollisionObjectWrapper*, int, int) override {
                    if (cp.getDistance() < -1e-4f) touching = true;
                    return 0;
                }
            } touch;
            const_cast<PhysicsWorld&>(world).World().contactPairTest(&probe, &target, touch);
            inside = touch.touching;
        }
        startChecks.emplace_back(&c, inside);
        return inside;
    }
    const PhysicsWorld& world;
    const PhysicsWorld::Filter& filter;
    bool all;
    const btConvexShape& shape;
    btTransform start;
    std::vector<Candidate> hits;
    std::vector<std::pair<const Collider*, bool>> startChecks;
};

} // namespace

// Finds a length that is sure to leave the bounds of everything in the broadphase: the distance to
// the farthest of the box's eight corners plus 1, at most 1e6. For a box from -10 to 10 on each
// axis and an origin at its centre, that is 17.32 + 1 = 18.32.
float PhysicsWorld::UnboundedDistance(const Vector3& origin) const {
    btVector3 lo, hi;
    broadphase->getBroadphaseAabb(lo, hi);
    btVector3 o = ToBt(origin);
    float far = 0;
    for (int i = 0; i < 8; ++i) {
        // The low three bits of the counter choose the low or high side per axis: 5, binary 101,
        // takes high X, low Y and high Z.
        btVector3 corner((i & 1) ? hi.x() : lo.x(), (i & 2) ? hi.y() : lo.y(), (i & 4) ? hi.z() : lo.z());
        far = std::max(far, (corner - o).length());
    }
    return std::min(far + 1.0f, 1e6f);
}

std::vector<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                              float maxDistance, const Filter& f, bool all) {
    float len = glm::length(direction);
    // Written as a negation so that a NaN distance is rejected as well. A direction without length
    // or an infinite one gives no hits.
    if (len < 1e-8f || !(maxDistance > 0) || !std::isfinite(len)) return {};
    // An endless ray reaches the edge of the world, which the bounds of every collider make.
    if (!std::isfinite(maxDistance)) Sync();
    float distance = std::isfinite(maxDistance) ? maxDistance : UnboundedDistance(origin);
    btVector3 from = ToBt(origin);
    // Dividing by the length makes the direction a unit vector, so maxDistance is in world units
    // however long the given direction is.
    btVector3 to = ToBt(origin + direction / len * distance);
    // A ray that cannot reach a collider that moved does not wait for its new bounds.
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    SyncFor(lo, hi);
    RayCallback cb(*this, f, all, from, to);
    world->rayTest(from, to, cb);
    return ToHits(cb.hits, distance);
}

std::vector<RaycastHit> PhysicsWorld::Sweep(const btConvexShape& shape, const btTransform& from,
                                            const Vector3& direction, float maxDistance, const Filter& f,
                                            bool all) {
    float len = glm::length(direction);
    // A distance of 0 is allowed here, unlike in Raycast: a sweep for all hits can still report
    // what the shape overlaps at its start.
    if (len < 1e-8f || maxDistance < 0 || !std::isfinite(len)) return {};
    Sync();
    float distance = std::isfinite(maxDistance) ? maxDistance : UnboundedDistance(FromBt(from.getOrigin()));
    btTransform to(from.getRotation(), from.getOrigin() + ToBt(direction / len * distance));
    SweepCallback cb(*this, f, all, shape, from);
    // At distance 0 start and end coincide and there is nothing to sweep, so only the overlap test
    // below can add hits.
    if (distance > 0) world->convexSweepTest(&shape, from, to, cb, 0);
    if (all) {
        // Bullet's sweep does not see what it starts inside; the "All" casts report those at 0.
        for (Collider* c : Overlap(shape, from, f, false))
            Keep(cb.hits, true, {c, 0, from.getOrigin(), btVector3(0, 0, 0)});
    }
    return ToHits(cb.hits, distance);
}

// Returns the colliders that touch or overlap the shape, sorted by instance id and each listed
// once. With firstOnly the one with the lowest id is kept, which is repeatable but not necessarily
// the nearest.
std::vector<Collider*> PhysicsWorld::Overlap(const btCollisionShape& shape, const btTransform& at,
                                             const Filter& f, bool firstOnly) {
    Sync();
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(at);
    struct Callback : btCollisionWorld::ContactResultCallback {
        Callback(const PhysicsWorld& w, const Filter& f, const btCollisionObject* probe)
            : world(w), filter(f), probe(probe) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return ProxyMayPass(world, proxy, filter);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            // Bullet also reports contacts that are close but still apart; a positive distance
            // means there is a gap.
            if (cp.getDistance() > 0) return 0;
            // Bullet may put the probe on either side of a contact, so the other side is found by
            // comparing objects.
            bool firstIsProbe = w0->getCollisionObject() == probe;
            const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
            auto* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
            if (!c || !c->state || other->getCollisionObject()->getUserIndex() == 0)
                c = world.ColliderOf(other->getCollisionObject(),
                                     firstIsProbe ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA());
            // A shape can touch the same collider in several points, so the collider is added only
            // the first time.
            if (c && world.Accepts(*c, filter) && std::find(found.begin(), found.end(), c) == found.end())
                found.push_back(c);
            return 0;
        }
        const PhysicsWorld& world;
        const Filter& filter;
        const btCollisionObject* probe;
        std::vector<Collider*> found;
    } cb(*this, f, &probe);
    world->contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end(),
              [](const Collider* a, const Collider* b) { return a->InstanceId() < b->InstanceId(); });
    if (firstOnly && cb.found.size() > 1) cb.found.erase(cb.found.begin() + 1, cb.found.end());
    return cb.found;
}

// Tests each collider directly instead of asking the broadphase, with a cheap box check ahead of
// the exact one. It inherits the rules of ContainsPoint: a point on a surface is not inside, and
// triangle shapes are never found. Results are ordered and cut as in Overlap.
std::vector<Collider*> PhysicsWorld::OverlapPoint(const Vector3& point, const Filter& f, bool firstOnly) {
    Sync();
    std::vector<Collider*> found;
    btVector3 p = ToBt(point);
    for (Collider* c : colliders) {
        if (!c->state->shape || !Accepts(*c, f)) continue;
        btVector3 lo, hi;
        c->state->shape->getAabb(ShapeTransform(*c), lo, hi);
        if (p.x() < lo.x() || p.y() < lo.y() || p.z() < lo.z() || p.x() > hi.x() || p.y() > hi.y() ||
            p.z() > hi.z())
            continue;
        if (ContainsPoint(*c, p)) found.push_back(c);
    }
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->InstanceId() < b->InstanceId(); });
    if (firstOnly && found.size() > 1) found.erase(found.begin() + 1, found.end());
    return found;
}

} // namespace engine
