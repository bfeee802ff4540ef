#include "antagonists/npc_health.h"

#include "antagonists/npc_body_part.h"
#include "antagonists/zombie_behaviour.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "flow/trigger_objective.h"
#include "framework/vrex_game_manager.h"
#include "player/player_controller.h"

VREX_REFLECT(NPCHealth) {
    t.Base<engine::Behaviour>();
    t.Field("Hips", &NPCHealth::Hips);
    t.Field("FleshTag", &NPCHealth::FleshTag);
    t.Field("Health", &NPCHealth::Health);
    t.Field("HtAudio", &NPCHealth::HtAudio);
    t.Field("reviveWait", &NPCHealth::reviveWait);
    t.Field("isDead", &NPCHealth::isDead);
    t.Field("damageTaken", &NPCHealth::damageTaken);
    t.Field("isCreature", &NPCHealth::isCreature);
    t.Field("Trigger", &NPCHealth::Trigger);
    t.Method("Damage", &NPCHealth::Damage);
    t.Method("Ragdoll", &NPCHealth::Ragdoll);
}

void NPCHealth::Awake() {
    ai.Reset(GetComponent<ZombieBehaviour>());
    auto* hips = Hips.Get();
    if (!hips) return;
    for (auto* rb : hips->GetComponentsInChildren<engine::Rigidbody>(true)) {
        RigidbodyCache.emplace_back(rb);
        standingPose.emplace_back(rb->transform().LocalPosition(), rb->transform().LocalRotation());
    }
    for (auto* c : hips->GetComponentsInChildren<engine::Collider>(true))
        ColliderCache.emplace_back(c);
}

void NPCHealth::Start() {
    // The bones lie inside the antagonist's own body volume: they are never a collision with
    // it, in either posture, and a pair of them would be worked out again every physics step.
    std::vector<engine::Collider*> own = GetComponents<engine::Collider>();
    for (auto& handle : ColliderCache) {
        auto* c = handle.Get();
        if (!c) continue;
        for (engine::Collider* body : own)
            if (body != c) engine::Physics::IgnoreCollision(*c, *body, true);
        auto* part = c->GetComponent<NPCBodyPart>();
        if (!part) part = c->gameObject().AddComponent<NPCBodyPart>();
        part->health.Reset(this);
        c->gameObject().SetTag(FleshTag);
    }
}

void NPCHealth::Damage(int damage) {
    if (Health <= 0) return;
    Health -= damage;
    damageTaken = true;
    if (auto* clip = HtAudio.Get()) engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), 1);
}

// Zero health takes the antagonist down (once), with its objective trigger and its timed
// revive. Keeping it up at zero, as a check that applies the living posture would, leaves a
// body that can no longer be hurt walking on, and an objective that waits for it to fall
// could never complete.
void NPCHealth::Update() {
    if (Health > 0) return;
    Health = 0;
    if (!isDead) Ragdoll(true);
}

engine::Collider* NPCHealth::PlayerCollider() const {
    auto* player = engine::FindObjectOfType<PlayerController>();
    return player ? player->GetComponent<engine::Collider>() : nullptr;
}

void NPCHealth::Ragdoll(bool enabled) {
    if (auto* brain = ai.Get()) brain->StateMachine(!enabled);
    engine::Collider* playerCollider = PlayerCollider();
    for (std::size_t i = 0; i < RigidbodyCache.size(); ++i) {
        auto* rb = RigidbodyCache[i].Get();
        if (!rb) continue;
        auto* c = rb->GetComponent<engine::Collider>();
        if (c && playerCollider) engine::Physics::IgnoreCollision(*c, *playerCollider, true);
        rb->SetIsKinematic(!enabled);
        rb->SetUseGravity(enabled);
        if (c) c->SetIsTrigger(!enabled);
        if (!enabled) {
            rb->transform().SetLocalPosition(standingPose[i].first);
            rb->transform().SetLocalRotation(standingPose[i].second);
        }
    }
    if (!enabled || isDead) return;
    if (auto* objective = GetComponent<TriggerObjective>()) objective->OnTrigger();
    StartCoroutine(Revive());
    isDead = true;
    if (auto* shown = Trigger.Get()) shown->SetActive(true);
}

engine::Routine NPCHealth::Revive() {
    co_await engine::WaitForSeconds(static_cast<float>(reviveWait));
    Health = 100;
    Ragdoll(false);
    isDead = false;
    if (isCreature)
        if (auto* gm = Vrex_GameManager::Instance()) gm->ReEnableObj(&gameObject());
}
