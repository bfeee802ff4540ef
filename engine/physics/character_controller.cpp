#include "engine/physics/character_controller.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/controller_collider_hit.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

#include <cmath>

namespace engine {

CharacterController::CharacterController() {
    characterMover = true;
}
CharacterController::~CharacterController() = default;

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(const Vector3&) const {
    return MakeCapsuleShape(radius, std::max(height, 2 * radius), 1);
}

int CharacterController::Move(const Vector3& motion) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w || !InWorld()) {
        Log::WarningF("CharacterController on '{}': Move called on an inactive controller", Name());
        return CollisionFlags::None;
    }
    return w->MoveCharacter(*this, motion);
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    float dt = Runtime::Current().deltaTime;
    fallSpeed = isGrounded() ? 0.0f : fallSpeed + Physics::gravity().y * dt;
    Move(Vector3(speed.x * dt, fallSpeed * dt, speed.z * dt));
    return isGrounded();
}

namespace {

Vector3 SafeNormalOf(const btVector3& n) {
    float len = n.length();
    return len > 1e-6f ? FromBt(n / len) : Vector3(0, 1, 0);
}

struct MoverHit {
    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0; // along the sweep, to the contact
};

// The solids the mover can meet.
bool Blocks(const PhysicsWorld& world, const btCollisionObject* own, const btCollisionObject* o) {
    if (o == own) return false;
    if (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
    return world.ShouldPair(own, o);
}

// The solids whose bounds touch a box, from the broadphase.
struct MoverNearby : btBroadphaseAabbCallback {
    MoverNearby(const PhysicsWorld& w, const btCollisionObject* own) : world(w), own(own) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (Blocks(world, own, o)) found.push_back(o);
        return true;
    }
    const PhysicsWorld& world;
    const btCollisionObject* own;
    std::vector<btCollisionObject*> found;
};

// The nearest solid in the way of the capsule, met from the front.
struct MoverSweep : btCollisionWorld::ClosestConvexResultCallback {
    MoverSweep(PhysicsWorld& w, const CharacterController& self, const btCollisionObject* own,
               const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), world(w), self(self), own(own),
          direction((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(world, own, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces we already touch or move away from do not stop us.
        if (n.dot(direction) > -1e-3f) return m_closestHitFraction;
        Collider* c = world.ColliderOf(r.m_hitCollisionObject, r.m_hitPointLocal);
        if (!c || c->isTrigger || world.IsIgnored(self, *c)) return m_closestHitFraction;
        collider = c;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
    PhysicsWorld& world;
    const CharacterController& self;
    const btCollisionObject* own;
    btVector3 direction;
    Collider* collider = nullptr;
};

// How far the mover must shift to leave the solids it overlaps.
struct MoverOverlap : btCollisionWorld::ContactResultCallback {
    MoverOverlap(PhysicsWorld& w, const CharacterController& self, const btCollisionObject* own)
        : world(w), self(self), own(own) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return Blocks(world, own, o);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() >= -1e-4f) return 0;
        bool selfFirst = w0->getCollisionObject() == own;
        const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c =
            world.ColliderOf(other, selfFirst ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA());
        if (!c || c->isTrigger || world.IsIgnored(self, *c)) return 0;
        btVector3 n = selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        push += n * -cp.getDistance();
        ++count;
        return 0;
    }
    PhysicsWorld& world;
    const CharacterController& self;
    const btCollisionObject* own;
    btVector3 push{0, 0, 0};
    int count = 0;
};

} // namespace

int PhysicsWorld::MoveCharacter(CharacterController& cc, const Vector3& motion) {
    Sync();
    auto& s = *cc.state;
    if (s.builtHeight != cc.height || s.builtRadius != cc.radius || cc.builtCenter != cc.center) {
        s.builtHeight = cc.height;
        s.builtRadius = cc.radius;
        cc.builtCenter = cc.center;
        Detach(cc);
        Attach(cc);
    }
    auto* capsule = static_cast<btCapsuleShape*>(s.shape.get());
    const float gap = std::clamp(cc.skinWidth * 0.25f, 0.001f, 0.01f);
    const float walkable = std::cos(glm::radians(std::clamp(cc.slopeLimit, 0.0f, 90.0f))) - 1e-4f;
    const Vector3 start = cc.transform().Position();
    const Vector3 offset = cc.center;
    std::vector<MoverHit> hits;
    int flags = CollisionFlags::None;
    std::vector<btCollisionObject*> nearby; // see below
    btVector3 capsuleLo, capsuleHi;
    capsule->getAabb(btTransform::getIdentity(), capsuleLo, capsuleHi);

    // As the phase that met it: the side pass reports sides (walkable ground met there counts as
    // below), the up pass above, the down pass below.
    auto sideFlag = [&](const MoverHit& hit) {
        return static_cast<int>(hit.normal.y >= walkable ? CollisionFlags::Below : CollisionFlags::Sides);
    };
    // Moves the capsule centre along `delta` until it meets a solid; true when it met one.
    auto sweep = [&](Vector3& centre, const Vector3& delta, MoverHit* hitOut) -> bool {
        float len = glm::length(delta);
        if (len < 1e-6f) return false;
        btTransform from(btQuaternion::getIdentity(), ToBt(centre));
        btTransform to(btQuaternion::getIdentity(), ToBt(centre + delta));
        MoverSweep cb(*this, cc, s.object.get(), from.getOrigin(), to.getOrigin());
        // As Bullet's own sweep does it, over the solids near this move only.
        for (btCollisionObject* o : nearby) {
            btVector3 lo = o->getBroadphaseHandle()->m_aabbMin - capsuleHi;
            btVector3 hi = o->getBroadphaseHandle()->m_aabbMax - capsuleLo;
            btScalar lambda = 1;
            btVector3 normal;
            if (!btRayAabb(from.getOrigin(), to.getOrigin(), lo, hi, lambda, normal)) continue;
            btCollisionWorld::objectQuerySingle(capsule, from, to, o, o->getCollisionShape(),
                                                o->getWorldTransform(), cb, 0);
            if (cb.m_closestHitFraction == 0) break;
        }
        if (!cb.hasHit()) {
            centre += delta;
            return false;
        }
        float distance = cb.m_closestHitFraction * len;
        centre += delta / len * std::max(0.0f, distance - gap);
        if (hitOut)
            *hitOut = {cb.collider, FromBt(cb.m_hitPointWorld), SafeNormalOf(cb.m_hitNormalWorld), distance};
        return true;
    };
    auto slide = [&](Vector3& centre, Vector3 remaining, bool record) {
        for (int i = 0; i < 4 && glm::length(remaining) > 1e-6f; ++i) {
            MoverHit hit;
            Vector3 before = centre;
            if (!sweep(centre, remaining, &hit)) break;
            if (record) {
                hits.push_back(hit);
                flags |= sideFlag(hit);
            }
            remaining -= centre - before;
            Vector3 n = hit.normal;
            // Too steep to walk: treat it as a wall so the slide does not climb it.
            if (n.y < walkable && n.y > -walkable)
                n = glm::normalize(Vector3(n.x, 0, n.z) + Vector3(0, 1e-6f, 0));
            remaining -= n * glm::dot(remaining, n);
        }
    };
    auto run = [&](float stepHeight, Vector3& centre, bool& landedSteep) {
        Vector3 horizontal(motion.x, 0, motion.z);
        float up = std::max(motion.y, 0.0f);
        float down = std::max(-motion.y, 0.0f);
        // Up: the step offset first, then any upward motion.
        Vector3 raised = centre;
        MoverHit ceiling;
        bool hitCeiling = sweep(raised, Vector3(0, stepHeight + up, 0), &ceiling);
        float climbed = raised.y - centre.y;
        if (hitCeiling && up > 0 && climbed < stepHeight + up - 1e-4f) {
            hits.push_back(ceiling);
            flags |= CollisionFlags::Above;
        }
        float stepped = std::min(climbed, stepHeight);
        centre = raised;
        slide(centre, horizontal, true);
        // Down: back off the step, then any downward motion.
        MoverHit ground;
        landedSteep = false;
        bool landed = sweep(centre, Vector3(0, -(stepped + down), 0), &ground);
        if (!landed && motion.y <= 0) {
            // A mover at rest keeps a gap of air under it, and the next frame's fall from rest
            // is often shorter than that gap. Ground that near still carries it (or the flag
            // would flicker while standing and walking), and it settles at the gap again.
            Vector3 probe = centre;
            if ((landed = sweep(probe, Vector3(0, -2 * gap, 0), &ground))) centre.y -= ground.distance - gap;
        }
        if (landed) {
            hits.push_back(ground);
            flags |= ground.normal.y > 0 ? CollisionFlags::Below : CollisionFlags::Sides;
            landedSteep = ground.normal.y < walkable;
        }
    };

    Vector3 centre = start + offset;
    // Teleports and posture changes can leave the capsule inside something; step out first.
    for (int i = 0; i < 4; ++i) {
        s.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
        MoverOverlap overlap(*this, cc, s.object.get());
        world->contactTest(s.object.get(), overlap);
        if (overlap.count == 0) break;
        centre += FromBt(overlap.push / static_cast<float>(overlap.count)) * 1.05f;
    }
    // No sweep of this move goes further than this from where it starts (the retry below starts
    // again from the old centre), so the broadphase is asked once and each sweep tests only
    // what it gave.
    {
        float reach = glm::length(motion) + std::max(cc.stepOffset, 0.0f) + 4 * gap + 0.05f;
        btVector3 a = ToBt(glm::min(centre, start + offset)), b = ToBt(glm::max(centre, start + offset));
        btVector3 grow(reach, reach, reach);
        MoverNearby gather(*this, s.object.get());
        broadphase->aabbTest(a + capsuleLo - grow, b + capsuleHi + grow, gather);
        nearby = std::move(gather.found);
    }
    bool steep = false;
    bool canStep = cc.stepOffset > 0 && (motion.x != 0 || motion.z != 0);
    run(canStep ? cc.stepOffset : 0.0f, centre, steep);
    if (canStep && steep && centre.y > start.y + offset.y + 1e-4f) {
        // The step put us on ground too steep to stand on: take the move again without stepping.
        hits.clear();
        flags = CollisionFlags::None;
        centre = start + offset;
        run(0.0f, centre, steep);
    }
    Vector3 end = centre - offset;
    cc.transform().SetPosition(end);
    PlaceColliderObject(cc);
    s.transformVersion = cc.transform().Version();
    float dt = Runtime::Current().deltaTime;
    cc.lastVelocity = dt > 0 ? (end - start) / dt : Vector3(0);
    cc.collisionFlags = flags;

    if (hits.empty()) return flags;
    Handle<CharacterController> self(&cc);
    Vector3 moveDir = glm::length(motion) > 1e-7f ? glm::normalize(motion) : Vector3(0);
    std::vector<Handle<Behaviour>> receivers;
    for (auto& comp : cc.gameObject().Components())
        if (auto* b = dynamic_cast<Behaviour*>(comp.get())) receivers.emplace_back(b);
    for (const MoverHit& h : hits) {
        if (!self) break;
        ControllerColliderHit hit{self,    Handle<Collider>(h.collider), h.point, h.normal,
                                  moveDir, glm::length(motion)};
        for (auto& r : receivers)
            if (Behaviour* b = r.Get(); b && b->IsActiveAndEnabled())
                Runtime::Current().Guard(*b, "OnControllerColliderHit",
                                         [&] { b->OnControllerColliderHit(hit); });
    }
    return flags;
}

} // namespace engine

VREX_REFLECT(engine::CharacterController) {
    t.Base<engine::Collider>();
    t.Field("height", &engine::CharacterController::height);
    t.Field("radius", &engine::CharacterController::radius);
    t.Field("slopeLimit", &engine::CharacterController::slopeLimit);
    t.Field("stepOffset", &engine::CharacterController::stepOffset);
    t.Field("skinWidth", &engine::CharacterController::skinWidth);
    t.Field("minMoveDistance", &engine::CharacterController::minMoveDistance);
}
