/*
 * Runs the wait as a coroutine, so that it can be stopped halfway. Entering the trigger starts it
 * and shows the manager's wait image; leaving before the 2 s are up stops it and hides the image
 * again. isDoorOpen keeps a later entry from starting another wait.
 */
#include "world/wait_to_open_door.h"

#include "engine/animation/animator.h"
#include "engine/core/reflect.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "framework/vrex_game_manager.h"

using W = WaitToOpenDoor;

VREX_REFLECT(WaitToOpenDoor) {
    t.Base<engine::Behaviour>();
    t.Field("isCompleteObjective", &W::isCompleteObjective);
    t.Field("tag", &W::tag);
    t.Field("door", &W::door);
    t.Field("completeCutScene", &W::completeCutScene);
    t.Field("_OnComplete", &W::_OnComplete);
    t.Field("w8tingComplete", &W::w8tingComplete);
    t.Field("isDoorOpen", &W::isDoorOpen);
    t.Method("CompleteObjective", &W::CompleteObjective);
}

void WaitToOpenDoor::ShowWait(bool show) {
    if (Vrex_GameManager* manager = Vrex_GameManager::Instance())
        if (engine::GameObject* image = manager->waitImg.Get()) image->SetActive(show);
}

void WaitToOpenDoor::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(tag) && !isDoorOpen) StartCoroutine(WaitRoutine());
}

void WaitToOpenDoor::OnTriggerExit(engine::Collider& other) {
    // Once the wait is over, leaving must not stop the routine: the event and the cut scene still
    // follow 0.5 s after the door opens.
    if (!other.gameObject().CompareTag(tag) || w8tingComplete) return;
    StopAllCoroutines();
    ShowWait(false);
}

void WaitToOpenDoor::CompleteObjective(int /*index*/) {
    if (engine::GameObject* scene = completeCutScene.Get()) scene->SetActive(true);
}

engine::Routine WaitToOpenDoor::WaitRoutine() {
    w8tingComplete = false;
    ShowWait(true);
    co_await engine::WaitForSeconds(2);
    w8tingComplete = true;
    ShowWait(false);
    if (engine::Animator* animator = door.Get()) {
        animator->Play("Open Slide");
        if (auto* box = animator->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    } else {
        engine::Log::Error("WaitToOpenDoor '" + gameObject().Name() + "' has no door animator");
    }
    // Set even when the door has no animator, so the event still fires and a later entry does not
    // repeat it.
    isDoorOpen = true;
    co_await engine::WaitForSeconds(0.5f);
    _OnComplete.Invoke();
    if (isCompleteObjective) CompleteObjective(0);
}
