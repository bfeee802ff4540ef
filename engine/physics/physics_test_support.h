/*
 * Gives a physics test its own Runtime, a log capture and short calls to place boxes, add bodies
 * and step frames. GameObject::Create is not handed a runtime, so the fixture must exist before
 * any object is made. A ContactLog added to an object records its callbacks as strings that a test
 * can compare or count.
 */
#pragma once
// A runtime stepped at 0.02 s with helpers that place colliders.

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

#include <string>
#include <vector>

namespace engine::testing {

struct PhysicsFixture {
    PhysicsFixture() { Log::SetConsoleEnabled(false); }
    ~PhysicsFixture() { Log::SetConsoleEnabled(true); }
    // Declared before rt, so it is built before the runtime and destroyed after it.
    LogCapture log;
    Runtime rt{RuntimeOptions{}};
    void Frames(int n) { rt.StepFrames(n, 0.02f); }

    BoxCollider* Box(const std::string& name, const Vector3& position, const Vector3& size,
                     bool trigger = false) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    Rigidbody* Body(Collider& c) { return c.gameObject().AddComponent<Rigidbody>(); }
};

// Writes the physics callbacks it receives, as "Enter:Other".
class ContactLog : public Behaviour {
public:
    std::vector<std::string> lines;
    // Filled on enter only, so it does not pair up with lines, which also holds exits and trigger
    // events.
    std::vector<Collision> collisions;
    void OnTriggerEnter(Collider& o) override { lines.push_back("TriggerEnter:" + o.Name()); }
    void OnTriggerStay(Collider& o) override { lines.push_back("TriggerStay:" + o.Name()); }
    void OnTriggerExit(Collider& o) override { lines.push_back("TriggerExit:" + o.Name()); }
    void OnCollisionEnter(const Collision& c) override {
        lines.push_back("CollisionEnter:" + (c.collider() ? c.collider()->Name() : std::string("?")));
        collisions.push_back(c);
    }
    void OnCollisionExit(const Collision& c) override {
        lines.push_back("CollisionExit:" + (c.collider() ? c.collider()->Name() : std::string("?")));
    }
    // Counts exact matches, such as "TriggerEnter:Crate"; each comparison adds 1 or 0.
    int Count(const std::string& line) const {
        int n = 0;
        for (auto& l : lines)
            n += l == line;
        return n;
    }
};

} // namespace engine::testing
