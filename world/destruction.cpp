/*
 * Breaks a prop once, whether through bullet damage, a hard impact, a click, ApplyDamage or a
 * timer, all of which end in Crushing. Crushing either swaps the prop for destroyedVersion or
 * starts Break, which hides the whole object and throws its chunks. isBroken is set before either
 * path, so later triggers do nothing. BulletsDamage marks an object as a bullet and carries the
 * damage it deals.
 */
#include "world/destruction.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"

#include <random>

VREX_REFLECT(destruction) {
    using T = destruction;
    t.Base<engine::Behaviour>();
    t.Field("isDeactiveMain", &T::isDeactiveMain);
    t.Field("Chunks", &T::Chunks);
    t.Field("HidingObjs", &T::HidingObjs);
    t.Field("Health", &T::Health);
    t.Field("ExplosionForce", &T::ExplosionForce);
    t.Field("ChunksRotation", &T::ChunksRotation);
    t.Field("strength", &T::strength);
    t.Field("BreakByClick", &T::BreakByClick);
    t.Field("DestroyAftertime", &T::DestroyAftertime);
    t.Field("time", &T::time);
    t.Field("FX", &T::FX);
    t.Field("Cutter", &T::Cutter);
    t.Field("AutoDestroy", &T::AutoDestroy);
    t.Field("AutoDestTime", &T::AutoDestTime);
    t.Field("destroyedVersion", &T::destroyedVersion);
    t.Field("isBroken", &T::isBroken);
    t.Method("ApplyDamage", &T::ApplyDamage);
    // Crushing and DestructObject are also called through Invoke by these strings, so the
    // spellings must stay in step.
    t.Method("Crushing", &T::Crushing);
    t.Method("DestructObject", &T::DestructObject);
}

VREX_REFLECT(BulletsDamage) {
    t.Base<engine::Behaviour>();
    t.Field("Damage", &BulletsDamage::Damage);
}

namespace {
// One generator shared by all props, seeded on first use, so pitch and spin differ from run to
// run.
std::mt19937& Dice() {
    static std::mt19937 dice{std::random_device{}()};
    return dice;
}
float Between(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(Dice());
}
} // namespace

void destruction::Start() {
    if (AutoDestroy) Invoke("Crushing", AutoDestTime);
    if (auto* source = GetComponent<engine::AudioSource>()) source->pitch = Between(0.7f, 1.1f);
    for (auto& o : HidingObjs)
        if (engine::GameObject* obj = o.Get()) obj->SetActive(true);
}

void destruction::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    // A bullet counts by its Damage alone and never reaches the speed test below. With Health 30
    // and Damage 10, the third hit breaks the prop.
    if (auto* bullet = other ? other->GetComponent<BulletsDamage>() : nullptr) {
        Health -= bullet->Damage;
        if (Health <= 0) Crushing();
        return;
    }
    // Compares the speed of the impact, whatever its direction, with strength; a speed exactly
    // equal to it does not break the prop.
    if (glm::length(collision.relativeVelocity) > strength) Crushing();
}

void destruction::ApplyDamage() {
    Crushing();
}

void destruction::OnColliderClick() {
    if (!BreakByClick) return;
    BreakByClick = false;
    Crushing();
}

void destruction::Crushing() {
    // One break: a broken prop hit again, by its own chunks too, would kick them off again and
    // again, and they would fly off the house.
    if (isBroken) return;
    isBroken = true;
    // Drops the AutoDestroy call still pending when something else breaks the prop first.
    CancelInvoke("Crushing");
    // With a replacement assigned, the prop is swapped at once; Chunks, FX, the sound and the
    // DestroyAftertime timer are not used.
    if (engine::GameObject* broken = destroyedVersion.Get()) {
        engine::Instantiate(*broken, transform().Position(), transform().Rotation());
        engine::Destroy(&gameObject());
        return;
    }
    StartCoroutine(Break());
}

void destruction::DestructObject() {
    engine::Destroy(&gameObject());
}

// Shows the piece and, if it has a rigid body, pushes it back along its own z axis with a random
// spin about z and x. With ChunksRotation 20, each torque lies between -100 and 100.
void destruction::Kick(engine::GameObject& piece) {
    piece.SetActive(true);
    auto* body = piece.GetComponent<engine::Rigidbody>();
    if (!body) return;
    body->AddRelativeForce({0, 0, -ExplosionForce});
    body->AddRelativeTorque({0, 0, -ChunksRotation * Between(-5, 5)});
    body->AddRelativeTorque({-ChunksRotation * Between(-5, 5), 0, 0});
}

engine::Routine destruction::Break() {
    // Hits during this delay are ignored, because isBroken is already set.
    co_await engine::WaitForSeconds(0.2f);
    for (auto& o : HidingObjs)
        if (engine::GameObject* obj = o.Get()) obj->SetActive(false);
    if (engine::GameObject* fx = FX.Get()) fx->SetActive(true);
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
    // Hides the prop without deactivating its object, whose sound has just started and which may
    // still have DestructObject to run. Making the body kinematic keeps it from falling once its
    // collider is off.
    if (isDeactiveMain) {
        if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
        if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
        if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    }
    for (auto& chunk : Chunks)
        if (engine::GameObject* piece = chunk.Get()) Kick(*piece);
    if (engine::GameObject* cutter = Cutter.Get()) Kick(*cutter);
    // time counts from this point, so with time 5 the object goes about 5.2 seconds after
    // Crushing.
    if (DestroyAftertime) Invoke("DestructObject", time);
}

// A bullet is removed by its first collision, whatever it hits.
void BulletsDamage::OnCollisionEnter(const engine::Collision&) {
    engine::Destroy(&gameObject());
}
