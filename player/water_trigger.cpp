/*
 * Marks the player as wading while they are inside the volume, and moves foam emitters along with
 * floating bodies. Start finds the player through the main camera, and OnTriggerStay then renews
 * the wading state at each physics step. That state lives in the shared Footsteps, so leaving,
 * disabling and DestroyEvent each have to clear it; playerInside records that this volume set it.
 */
#include "player/water_trigger.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "framework/tools.h"
#include "player/footsteps.h"
#include "player/player_controller.h"

using engine::GameObject;

VREX_REFLECT(WaterFoamClass) {
    t.Field("FoamObject", &WaterFoamClass::FoamObject);
    t.Field("Foam", &WaterFoamClass::Foam);
}

VREX_REFLECT(WaterTrigger) {
    using W = WaterTrigger;
    t.Base<engine::Behaviour>();
    t.Field("WaterFoam", &W::WaterFoam);
    t.Field("WaterSplash", &W::WaterSplash);
    t.Field("foamShowSpeed", &W::foamShowSpeed);
    t.Field("foamHeight", &W::foamHeight);
    t.Field("enableWaterFoam", &W::enableWaterFoam);
    t.Field("isParent", &W::isParent);
    t.Field("canSplash", &W::canSplash);
    t.Method("DestroyEvent", &W::DestroyEvent);
}

// Footsteps is taken from the root object above the camera, so the camera must hang under the
// player. Without a camera the handle stays as it was, and the wading code does nothing if it is
// empty.
void WaterTrigger::Start() {
    main.Reset(Brackwell::Utility::Tools::MainCamera());
    if (engine::Camera* camera = main.Get())
        footsteps.Reset(camera->transform().Root().gameObject().GetComponent<Footsteps>());
    StartCoroutine(SplashDelay());
}

engine::Routine WaterTrigger::SplashDelay() {
    // Bodies that start inside the water do not splash.
    co_await engine::WaitForSeconds(1);
    canSplash = true;
}

// With isParent set, the parent's height counts as the surface; without a parent it falls back to
// this object.
float WaterTrigger::WaterHeight() const {
    engine::Transform* parent = transform().Parent();
    return (isParent && parent ? parent->Position() : transform().Position()).y;
}

GameObject* WaterTrigger::PlayerRoot() const {
    engine::Camera* camera = main.Get();
    return camera ? &camera->transform().Root().gameObject() : nullptr;
}

void WaterTrigger::Update() {
    const float height = WaterHeight() + foamHeight;
    for (WaterFoamClass& entry : WaterFoams) {
        GameObject* body = entry.FoamObject.Get();
        engine::ParticleSystem* foam = entry.Foam.Get();
        // Either one may have been destroyed since the entry was made.
        if (!body || !foam) continue;
        foam->gameObject().SetName("Foam_" + body->Name());
        engine::Vector3 p = body->transform().Position();
        // Follows the body sideways but stays on the surface: a body at (3, 1.5, 4) in water at 2
        // with foamHeight 0.1 gets foam at (3, 2.1, 4).
        foam->transform().SetPosition({p.x, height, p.z});
        engine::Rigidbody* rb = body->GetComponent<engine::Rigidbody>();
        float bodySpeed = rb ? glm::length(rb->velocity()) : 0;
        // The IsPlaying checks limit Play and Stop to the moments the speed crosses the threshold.
        // A body without a rigidbody counts as still.
        if (bodySpeed > foamShowSpeed && !foam->IsPlaying())
            foam->Play();
        else if (bodySpeed <= foamShowSpeed && foam->IsPlaying())
            foam->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    }
}

void WaterTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::Rigidbody* rb = other.attachedRigidbody();
    // Bodies that gravity does not pull make no splash.
    if (!rb || !rb->useGravity) return;
    if (canSplash)
        if (GameObject* splash = WaterSplash.Get())
            engine::Instantiate(*splash, other.transform().Position(), other.transform().Rotation());
    // Floating bodies would get foam here; the game has no floating bodies with a foam switch yet.
}

// Works on stay, not enter, so that a player who lets go of a ladder inside the water wades again
// at the next step.
void WaterTrigger::OnTriggerStay(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    Footsteps* steps = footsteps.Get();
    if (!steps) return;
    PlayerController* player = steps->playerController.Get();
    if (player && player->onLadder) {
        steps->inWater = false;
        return;
    }
    steps->inWater = true;
    playerInside = true;
    if (!player) return;
    player->PlayerInWater(WaterHeight() + foamHeight);
    player->state = 0;
}

void WaterTrigger::OnTriggerExit(engine::Collider& other) {
    GameObject* leaving = &other.gameObject();
    std::erase_if(WaterFoams, [&](WaterFoamClass& entry) {
        if (entry.FoamObject.Get() != leaving) return false;
        // The emitter is an object of its own, so it must be destroyed before its entry is
        // dropped.
        if (engine::ParticleSystem* foam = entry.Foam.Get()) engine::Destroy(&foam->gameObject());
        return true;
    });
    // Compared with the player's root object, so another collider leaving does not end the wading.
    if (leaving == PlayerRoot()) {
        playerInside = false;
        if (Footsteps* steps = footsteps.Get()) steps->inWater = false;
    }
}

void WaterTrigger::OnDisable() {
    // A volume switched off or destroyed gets no exit of its own, and the player would wade
    // (slow, unable to crouch) wherever they went.
    if (!playerInside) return;
    playerInside = false;
    if (Footsteps* steps = footsteps.Get()) steps->inWater = false;
}

void WaterTrigger::DestroyEvent() {
    // The collider goes first so no further stay event can set inWater again. With playerInside
    // cleared too, OnDisable has nothing left to do when the object is switched off.
    if (auto* volume = GetComponent<engine::Collider>()) volume->SetEnabled(false);
    if (Footsteps* steps = footsteps.Get()) steps->inWater = false;
    playerInside = false;
    engine::Transform* parent = transform().Parent();
    GameObject& water = isParent && parent ? parent->gameObject() : gameObject();
    water.SetActive(false);
}
