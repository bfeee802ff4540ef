/*
 * Turns an antagonist's entry into a timed action on it. OnTriggerEnter passes the entry through a
 * chain of tests (cool-down, random draw, tag, kind, the antagonist's own consent), then Act
 * starts the state that fits the item and StartCoolDown makes the item rest. EndcoolDown, called
 * by name after coolDownTime, makes it ready again. The antagonist is remembered so that OnDisable
 * can end a meal whose food goes away.
 */
#include "antagonists/npc_intraction.h"

#include "antagonists/throwable_ability.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/constants.h"

#include <algorithm>

[[maybe_unused]] static const bool itemTypeNames = engine::RegisterEnum<NPCIntraction::ItemType>({
    {"chair", NPCIntraction::ItemType::chair},
    {"bed", NPCIntraction::ItemType::bed},
    {"food", NPCIntraction::ItemType::food},
    {"stun", NPCIntraction::ItemType::stun},
    {"fart", NPCIntraction::ItemType::fart},
});

VREX_REFLECT(NPCIntraction) {
    using N = NPCIntraction;
    t.Base<engine::Behaviour>();
    t.Field("itemType", &N::itemType);
    t.Field("interactionProbility", &N::interactionProbility);
    t.Field("interactionTime", &N::interactionTime);
    t.Field("coolDownTime", &N::coolDownTime);
    t.Field("npcTransformState", &N::npcTransformState);
    t.Field("FoodItemToShow", &N::FoodItemToShow);
    t.Field("allowedTags", &N::allowedTags);
    t.Field("IntractionForSpecificNPC", &N::IntractionForSpecificNPC);
    t.Field("EaterNpcType", &N::EaterNpcType);
    t.Field("zombieBehaviour", &N::zombieBehaviour);
    t.Field("isOnCoolDown", &N::isOnCoolDown);
    // StartCoolDown names this method by string in Invoke and CancelInvoke, so the two names have
    // to match.
    t.Method("EndcoolDown", &N::EndcoolDown);
}

using State = ZombieBehaviour::npcStates;

void NPCIntraction::OnEnable() {
    // An item switched off while resting comes back ready for use.
    isOnCoolDown = false;
}

bool NPCIntraction::Draw() {
    // 0 and 1 both mean every entry; a uniform draw over an empty range would be undefined.
    if (interactionProbility <= 1) return true;
    // With 4, the draw gives 0 to 3 and only 0 acts: one entry in four on average.
    return std::uniform_int_distribution<int>(0, interactionProbility - 1)(random) == 0;
}

engine::GameObject& NPCIntraction::RootOf(engine::Collider& collider) {
    if (auto* npc = collider.gameObject().GetComponentInParent<ZombieBehaviour>()) return npc->gameObject();
    return collider.transform().Root().gameObject();
}

void NPCIntraction::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& root = RootOf(other);
    engine::Log::Info("triggered object + rootTAG = " + other.gameObject().Name() + " " + root.Tag());
    engine::Log::Info(std::string("isoncooldown = ") + (isOnCoolDown ? "True" : "False"));
    // Any collider spends a draw, the player's too: the draw comes before the tag test.
    if (isOnCoolDown || !Draw()) {
        engine::Log::Info("i am on cool down ");
        return;
    }
    if (std::find(allowedTags.begin(), allowedTags.end(), root.Tag()) == allowedTags.end()) return;
    engine::Log::Info("triggered with npc");
    ZombieBehaviour* npc = root.GetComponentInChildren<ZombieBehaviour>();
    if (!npc) return;
    zombieBehaviour.Reset(npc);
    // With the restriction on, an empty EaterNpcType admits no kind at all.
    if (IntractionForSpecificNPC &&
        std::find(EaterNpcType.begin(), EaterNpcType.end(), npc->npcTYpe) == EaterNpcType.end())
        return;
    // A refusal returns before StartCoolDown, so the item stays ready for the next entry.
    if (!npc->CanInteract(static_cast<int>(itemType))) return;
    Act(*npc);
    StartCoolDown();
}

void NPCIntraction::Act(ZombieBehaviour& npc) {
    engine::Transform* pose = npcTransformState.Get();
    switch (itemType) {
    case ItemType::chair:
        npc.StartInteracting(State::sit, interactionTime, pose, nullptr);
        engine::Log::Info("triggerd with chir now sit");
        break;
    case ItemType::bed:
        npc.StartInteracting(State::sleep, interactionTime, pose, nullptr);
        // Cleared again by NPCAnimationsSettingHandler::SleepEnd when the antagonist gets up.
        Constants::isHagwenSleep = true;
        engine::Log::Info("triggerd with chir now lets sleep");
        break;
    case ItemType::food:
        npc.StartInteracting(State::eat, interactionTime, pose, FoodItemToShow.Get());
        engine::Log::Info("triggerd with food now lets eat");
        break;
    case ItemType::stun:
        // Hagwen is not stunned and the object stays active, but the cool-down still starts after
        // Act.
        if (npc.npcTYpe == ZombieBehaviour::NpcType::Hagwen) break;
        npc.StartInteracting(State::stun, interactionTime, pose, nullptr);
        engine::Log::Info("triggered with STUN Item, Now enemy AI Stun Work Start");
        gameObject().SetActive(false);
        break;
    case ItemType::fart:
        npc.StartInteracting(State::fart, interactionTime, pose, nullptr);
        engine::Log::Info("triggered with FART Item, Now enemy AI FART Work Start");
        gameObject().SetActive(false);
        break;
    }
}

void NPCIntraction::StartCoolDown() {
    isOnCoolDown = true;
    // Once the tutorial is complete, throwing pauses with the item: canThrow goes off here and on
    // again in EndcoolDown.
    if (Constants::IsTutorialComplete())
        if (ThrowableAbility* thrower = ThrowableAbility::instance.Get()) thrower->canThrow = false;
    // Drops a call still pending from an earlier rest, which would otherwise end this one too
    // soon.
    CancelInvoke("EndcoolDown");
    Invoke("EndcoolDown", coolDownTime);
}

void NPCIntraction::EndcoolDown() {
    isOnCoolDown = false;
    if (Constants::IsTutorialComplete())
        if (ThrowableAbility* thrower = ThrowableAbility::instance.Get()) thrower->canThrow = true;
}

// Only a meal in progress is cut short. Stun and fart objects switch themselves off inside Act,
// and the item type test keeps that from ending the effect they have just started.
void NPCIntraction::OnDisable() {
    ZombieBehaviour* npc = zombieBehaviour.Get();
    if (!npc || itemType != ItemType::food || !npc->isInteracting || npc->CurrentNpcState != State::eat)
        return;
    engine::Log::Info("------------------Stoped intracting ");
    npc->StopInteractingMethod(0);
}
