/*
 * Casts a ray from the centre of the view each frame and stores whether it rests on a valid target
 * and which of two throws that target calls for. ThrowAbilityObject later uses the stored ray and
 * choice instead of aiming anew. A throw needs a charge, a valid aim and a finished cooldown,
 * which a delayed ResetThrow ends. The aim display finds its timer through throwAbilityButton, the
 * throw through the game manager's throwButton.
 */
#include "antagonists/throwable_ability.h"

#include "antagonists/ability_timer.h"
#include "antagonists/zombie_behaviour.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "framework/constants.h"
#include "framework/tools.h"
#include "framework/vrex_game_manager.h"
#include "player/health_manager.h"

VREX_REFLECT(ThrowableAbility) {
    using T = ThrowableAbility;
    t.Base<engine::Behaviour>();
    t.Field("throwableObjectStun", &T::throwableObjectStun);
    t.Field("throwableObjectFart", &T::throwableObjectFart);
    t.Field("raycastRange", &T::raycastRange);
    t.Field("aiLayerMask", &T::aiLayerMask);
    t.Field("throwAbilityButton", &T::throwAbilityButton);
    t.Field("isPointingToBrumlok", &T::isPointingToBrumlok);
    t.Field("canThrow", &T::canThrow);
    t.Field("abilityNumber", &T::abilityNumber);
    t.Method("ThrowAbilityObject", &T::ThrowAbilityObject);
    // Invoke and CancelInvoke refer to this method by its name as a string, so the two must stay
    // the same.
    t.Method("ResetThrow", &T::ResetThrow);
}

using Kind = ZombieBehaviour::NpcType;

void ThrowableAbility::Awake() {
    // The first one to wake keeps the slot, yet each one that wakes sets the three counts back to
    // 1.
    if (!instance) instance.Reset(this);
    Constants::SetThrowAbilityCount(1);
    Constants::SetLaughAbilityCount(1);
    Constants::SetShockAbilityCount(1);
}

namespace {
// Looked up quietly: a scene without a game manager has no throw to aim.
Vrex_GameManager* GameManager() {
    if (Vrex_GameManager::IsInitialized()) return Vrex_GameManager::Instance();
    auto found = engine::FindObjectsOfType<Vrex_GameManager>();
    return found.empty() ? nullptr : found.front();
}
} // namespace

void ThrowableAbility::Update() {
    Vrex_GameManager* gm = GameManager();
    // Aim() uses the camera without a check, so it may run only after this test.
    if (!gm || !Brackwell::Utility::Tools::MainCamera()) return;
    if (HealthManager* health = gm->healthManager.Get(); health && health->isDead) return;
    Aim();
}

void ThrowableAbility::Aim() {
    ray = Brackwell::Utility::Tools::MainCamera()->ViewportPointToRay(engine::Vector3(0.5f, 0.5f, 0));
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, raycastRange, aiLayerMask)) {
        SetAimed(false);
        return;
    }
    engine::Collider* collider = hit.collider();
    // Looked up on the struck collider's own object, so a hit on a separate bone finds no
    // antagonist and clears the aim.
    ZombieBehaviour* npc = collider ? collider->gameObject().GetComponent<ZombieBehaviour>() : nullptr;
    // A target that cannot be hit clears the aim: a stale aim would throw at whatever the
    // centre rests on next, a Hagwen included.
    if (!npc) {
        SetAimed(false);
        return;
    }
    // Number 0 picks the fart object and an 18 second wait, 1 the stun object and 12 seconds. A
    // Brumlok whose DetectionComplete is set falls through to the last branch and is no target.
    if (npc->npcTYpe == Kind::Brumlok && !npc->DetectionComplete) {
        abilityNumber = 0;
    } else if (npc->npcTYpe == Kind::Bull) {
        abilityNumber = 1;
    } else {
        SetAimed(false);
        return;
    }
    SetAimed(true);
}

void ThrowableAbility::SetAimed(bool aimed) {
    // Stored before the button is looked up, so the aim is right even when there is no button,
    // timer or image to update.
    isPointingToBrumlok = aimed;
    engine::Button* button = throwAbilityButton.Get();
    AbilityTimer* timer = button ? button->GetComponent<AbilityTimer>() : nullptr;
    engine::GameObject* disabled = timer ? timer->disabledImage.Get() : nullptr;
    if (!disabled) return;
    // An empty button keeps looking empty, whatever the aim rests on.
    disabled->SetActive(!aimed || timer->abilityCount <= 0);
}

AbilityTimer* ThrowableAbility::ThrowButtonTimer() const {
    Vrex_GameManager* gm = GameManager();
    engine::GameObject* button = gm ? gm->throwButton.Get() : nullptr;
    return button ? button->GetComponent<AbilityTimer>() : nullptr;
}

void ThrowableAbility::ThrowAbilityObject() {
    AbilityTimer* timer = ThrowButtonTimer();
    if (!timer) {
        engine::Log::Error("The throw button carries no AbilityTimer; nothing is thrown");
        return;
    }
    // Tested before the aim, so an empty button opens the reward panel wherever the player looks.
    if (timer->abilityCount <= 0) {
        engine::Log::Info("open reward panel THROW");
        if (engine::GameObject* panel = timer->rewardPanel.Get()) panel->SetActive(true);
        return;
    }
    if (!isPointingToBrumlok || !canThrow || Constants::ThrowAbilityCount() <= 0) return;
    canThrow = false;
    timer->StartCooldown();
    bool stun = abilityNumber == 1;
    // Drops a reset still pending from before, which would otherwise end the new wait early.
    CancelInvoke("ResetThrow");
    Invoke("ResetThrow", stun ? 12.0f : 18.0f);
    engine::GameObject* thrown = (stun ? throwableObjectStun : throwableObjectFart).Get();
    if (!thrown) {
        engine::Log::Error("The throw object is not set; the charge is spent on nothing");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(*thrown, ray.origin, engine::Quaternion(1, 0, 0, 0));
    copy->SetActive(true);
    // The push is an impulse, so a heavier object leaves more slowly; without a Rigidbody the copy
    // gets no push at all.
    if (auto* body = copy->GetComponent<engine::Rigidbody>())
        body->AddForce(ray.direction, engine::ForceMode::Impulse);
}

void ThrowableAbility::ResetThrow() {
    canThrow = true;
}
