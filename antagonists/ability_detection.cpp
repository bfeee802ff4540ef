/*
 * Opens a trigger sphere for a moment on each valid press and applies the pressed ability to a
 * free Brumlok it touches. ApplyAbility records the ability and enables the sphere; OnTriggerEnter
 * checks the target and the charge and hands over to Hit. Hit starts the interaction, swaps the
 * controls for the focus view and schedules ResetFocus after 3 seconds and ResetAbility after the
 * interaction's own duration. The charge is spent in ResetFocus through the button's AbilityTimer,
 * and the focused queue tells it which button pays.
 */
#include "antagonists/ability_detection.h"

#include "antagonists/ability_timer.h"
#include "antagonists/zombie_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/canvas.h"
#include "flow/ads_manager.h"
#include "framework/vrex_game_manager.h"

VREX_REFLECT(AbilityDetection) {
    using A = AbilityDetection;
    t.Base<engine::Behaviour>();
    t.Field("sphereCollider", &A::sphereCollider);
    t.Field("AIFethced", &A::AIFethced);
    t.Field("ability", &A::ability);
    t.Field("interactionTimeLaugh", &A::interactionTimeLaugh);
    t.Field("interactionTimeFreeze", &A::interactionTimeFreeze);
    t.Field("interactionTimeShock", &A::interactionTimeShock);
    t.Field("manager", &A::manager);
    t.Field("invisibilityTime", &A::invisibilityTime);
    t.Field("laughingAi", &A::laughingAi);
    // Invoke refers to DisableCollider, ResetFocus and ResetAbility by string, so a renamed method
    // needs its name changed here and in those calls.
    t.Method("ApplyAbility", &A::ApplyAbility);
    t.Method("DisableCollider", &A::DisableCollider);
    t.Method("ResetFocus", &A::ResetFocus);
    t.Method("ResetAbility", &A::ResetAbility);
}

namespace {
using State = ZombieBehaviour::npcStates;

// An unset handle is skipped, so Hit can ask for both brumlokCam and act4brumlokCam and show
// whichever is assigned.
void Show(const engine::Handle<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(on);
}
// The on-screen controls are a canvas switched off and on; an object without one is hidden.
void SwitchControls(const engine::Handle<engine::GameObject>& obj, bool on) {
    engine::GameObject* o = obj.Get();
    if (!o) return;
    if (auto* canvas = o->GetComponent<engine::Canvas>())
        canvas->SetEnabled(on);
    else
        o->SetActive(on);
}
} // namespace

void AbilityDetection::Awake() {
    if (!sphereCollider) sphereCollider.Reset(GetComponent<engine::SphereCollider>());
}

void AbilityDetection::Start() {
    if (!manager) manager.Reset(Vrex_GameManager::Instance());
    // The sphere must be closed until a press: with ability at its default of 0, a Brumlok walking
    // into an open one would be made to laugh.
    SetSphere(false);
}

void AbilityDetection::SetSphere(bool on) {
    if (engine::SphereCollider* sphere = sphereCollider.Get()) sphere->SetEnabled(on);
}

AbilityTimer* AbilityDetection::Button(int which) const {
    const Vrex_GameManager* gm = manager.Get();
    if (!gm) return nullptr;
    const engine::Handle<engine::GameObject>* buttons[] = {&gm->laughButton, &gm->freezeButton,
                                                           &gm->shockButton};
    if (which < 0 || which > 2) return nullptr;
    engine::GameObject* button = buttons[which]->Get();
    return button ? button->GetComponent<AbilityTimer>() : nullptr;
}

void AbilityDetection::ApplyAbility(int which) {
    // Rejected before ability is overwritten, because Hit uses that value as an index into arrays
    // of three without checking it again.
    if (which < 0 || which > 2) return;
    ability = which;
    // Enabling the sphere also reports bodies already inside it, so a Brumlok that stands still
    // within reach is hit.
    SetSphere(true);
    Invoke("DisableCollider", 0.1f);
    // An empty press offers the reward at once, without the abilityEmpty step that StartCooldown
    // uses. The sphere opens all the same, but OnTriggerEnter turns every contact away while the
    // count is 0.
    if (AbilityTimer* button = Button(which); button && button->abilityCount < 1)
        Show(button->rewardPanel, true);
}

void AbilityDetection::DisableCollider() {
    SetSphere(false);
}

void AbilityDetection::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& body = other.gameObject();
    if (!body.CompareTag("Flesh")) return;
    // Only the root carries the brain; the bones are "Flesh" too.
    ZombieBehaviour* npc = body.GetComponent<ZombieBehaviour>();
    if (!npc || npc->npcTYpe != ZombieBehaviour::NpcType::Brumlok || npc->isInteracting ||
        npc->DetectionComplete)
        return;
    AbilityTimer* button = Button(ability);
    // The charge is checked here and not yet spent, so the count stays as it is until the focus
    // ends.
    if (!button || button->abilityCount <= 0) return;
    Hit(*npc, ability);
}

void AbilityDetection::Hit(ZombieBehaviour& npc, int which) {
    static constexpr const char* events[] = {"Laugh_Ability_Used", "Freeze_Ability_Used",
                                             "Shock_Ability_Used"};
    if (AdsManager::Instance()) AdsManager::LogEvent(events[which]);
    Vrex_GameManager* gm = manager.Get();
    switch (which) {
    case 1:
        npc.StartInteracting(State::freeze, static_cast<float>(interactionTimeFreeze), nullptr, nullptr);
        break;
    case 2:
        npc.StartInteracting(State::shock, static_cast<float>(interactionTimeShock), nullptr, nullptr);
        break;
    default:
        npc.StartInteracting(State::laugh, static_cast<float>(interactionTimeLaugh), nullptr, nullptr);
        if (engine::Animator* animator = npc._Animator.Get()) {
            animator->SetBool("isCoughing", true);
            animator->SetLayerWeight(2, 1);
        }
        // Remembered so that ResetFocus can lower the animation layer raised above.
        laughingAi.Reset(&npc);
        break;
    }
    if (gm) {
        Show(gm->brumlokCam, true);
        const engine::Handle<engine::GameObject>* effects[] = {
            &gm->brumlok_LaughEffect, &gm->brumlok_freezeEffect, &gm->brumlok_shockEffect};
        const engine::Handle<engine::GameObject>* act4Effects[] = {
            &gm->act4brumlok_LaughEffect, &gm->act4brumlok_freezeEffect, &gm->act4brumlok_shockEffect};
        Show(*effects[which], true);
        Show(gm->act4brumlokCam, true);
        Show(*act4Effects[which], true);
        SwitchControls(gm->gameplayControls, false);
        Show(gm->hudCanvas, false);
        gm->MakePlayerInvisible(invisibilityTime);
    }
    // The hit's own button pays when its focus ends, whichever button is pressed meanwhile.
    focused.push_back(which);
    // The delay is the same for all abilities, so focuses end in the order of their hits and the
    // front of the queue is the right one to pay: hits at 0 and 1 seconds are paid at 3 and 4.
    Invoke("ResetFocus", 3);
    const int times[] = {interactionTimeLaugh, interactionTimeFreeze, interactionTimeShock};
    Invoke("ResetAbility", static_cast<float>(times[which]));
}

void AbilityDetection::ResetFocus() {
    if (ZombieBehaviour* npc = laughingAi.Get())
        if (engine::Animator* animator = npc->_Animator.Get()) animator->SetLayerWeight(2, 0);
    if (Vrex_GameManager* gm = manager.Get()) {
        Show(gm->hagwenCam, false);
        Show(gm->brumlokCam, false);
        Show(gm->act4brumlokCam, false);
        SwitchControls(gm->gameplayControls, true);
        Show(gm->hudCanvas, true);
    }
    // Reading the front of an empty deque is undefined, and this method can also be called by name
    // with no hit waiting.
    if (focused.empty()) return;
    int paid = focused.front();
    focused.pop_front();
    if (AbilityTimer* button = Button(paid)) button->StartCooldown();
}

void AbilityDetection::ResetAbility() {
    Vrex_GameManager* gm = manager.Get();
    if (!gm) return;
    // Hides the cameras and effects of all three abilities, so it need not know which one has
    // ended.
    for (auto* obj : {&gm->hagwenCam, &gm->brumlokCam, &gm->act4brumlokCam, &gm->hagwen_freezeEffect,
                      &gm->hagwen_shockEffect, &gm->hagwen_LaughEffect, &gm->brumlok_freezeEffect,
                      &gm->brumlok_shockEffect, &gm->brumlok_LaughEffect, &gm->act4brumlok_freezeEffect,
                      &gm->act4brumlok_shockEffect, &gm->act4brumlok_LaughEffect})
        Show(*obj, false);
    // After a 10-second interaction ResetFocus has already done this; with one set below 3
    // seconds, this call brings the controls back first.
    SwitchControls(gm->gameplayControls, true);
    Show(gm->hudCanvas, true);
}
