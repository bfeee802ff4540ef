/*
 * Keeps the plank fixed as a kinematic body until UseObject frees it and pushes it toward the
 * camera, or shows a hint while useHammer is set. Awake caches the body that UseObject depends on,
 * and Start takes the player from the game manager to stop the two colliding. Freeing happens
 * once, because the component then destroys itself.
 */
#include "world/dynamic_object_plank.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "framework/tools.h"
#include "framework/vrex_game_manager.h"

#include <random>

VREX_REFLECT(DynamicObjectPlank) {
    using P = DynamicObjectPlank;
    t.Base<engine::Behaviour>();
    t.Field("strenght", &P::strenght);
    t.Field("woodCrack", &P::woodCrack);
    t.Field("useHammer", &P::useHammer);
    t.Field("plankRB", &P::plankRB);
    t.Field("player", &P::player);
    t.Field("audioSource", &P::audioSource);
    t.Method("UseObject", &P::UseObject);
    t.Method("UseHammer", &P::UseHammer);
}

void DynamicObjectPlank::Awake() {
    audioSource.Reset(GetComponent<engine::AudioSource>());
    plankRB.Reset(GetComponent<engine::Rigidbody>());
    if (engine::Rigidbody* body = plankRB.Get()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
}

void DynamicObjectPlank::Start() {
    if (Vrex_GameManager* gm = engine::Runtime::Current().FindObjectOfType<Vrex_GameManager>())
        player = gm->Player;
    engine::GameObject* p = player.Get();
    auto* own = GetComponent<engine::Collider>();
    auto* theirs = p ? p->GetComponent<engine::Collider>() : nullptr;
    // The plank is pushed toward the viewer, so without this exemption the player's collider could
    // stop it. If either side has no collider, nothing is changed.
    if (own && theirs) engine::Physics::IgnoreCollision(*own, *theirs);
}

void DynamicObjectPlank::UseHammer(bool state) {
    useHammer = state;
}

void DynamicObjectPlank::UseObject() {
    engine::Rigidbody* body = plankRB.Get();
    if (!body) return;
    // True means the hammer is still lacking, so UseHammer(false) is what lets the plank come off.
    if (useHammer) {
        if (Vrex_GameManager* gm = Vrex_GameManager::Instance())
            gm->ShowHint("Go Back From The Ventilation Area And Find The Hammer", 5, {});
        return;
    }
    // This must come before AddForce, as a kinematic body ignores forces.
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    engine::AudioSource* source = audioSource.Get();
    // The empty check also guards the index range below, where size() - 1 would wrap around for an
    // empty list.
    if (source && !woodCrack.empty()) {
        static std::mt19937 pick{std::random_device{}()};
        auto& clip = woodCrack[std::uniform_int_distribution<std::size_t>(0, woodCrack.size() - 1)(pick)];
        if (clip) source->PlayOneShot(clip.Get());
    }
    // The negative factor reverses the view direction: a strenght of 5 gives a force of 50 toward
    // the camera. Without a camera the plank simply drops.
    if (engine::Camera* camera = Brackwell::Utility::Tools::MainCamera())
        body->AddForce(camera->transform().Forward() * strenght * -10.0f, engine::ForceMode::Force);
    gameObject().SetTag("Untagged");
    gameObject().SetLayer(0);
    // Only the component goes; the object stays in the scene as a loose body.
    engine::Destroy(this);
}
