/*
 * Plays the two slide states of an animator, either on trigger contacts or on request through
 * OpenDoor, which first shows a wait image for two seconds. The trigger path needs an Animator on
 * the door's own object, while OpenDoor moves the one it is handed.
 */
#include "world/door.h"

#include "engine/animation/animator.h"
#include "engine/core/reflect.h"
#include "engine/physics/collider.h"
#include "framework/vrex_game_manager.h"

VREX_REFLECT(Level::Door) {
    t.Base<engine::Behaviour>();
    t.Method("OpenDoor", &Level::Door::OpenDoor);
}

namespace Level {

bool Door::Opens(const engine::Collider& other) {
    return other.gameObject().CompareTag("Player") || other.gameObject().CompareTag("Flesh");
}

void Door::Slide(const char* state) {
    if (engine::Animator* animator = GetComponent<engine::Animator>())
        animator->Play(state);
    else
        engine::Log::Error("Door '" + gameObject().Name() + "' has no animator to slide it");
}

void Door::OnTriggerEnter(engine::Collider& other) {
    if (Opens(other)) Slide("Open Slide");
}

void Door::OnTriggerExit(engine::Collider& other) {
    if (Opens(other)) Slide("Close Slide");
}

void Door::OpenDoor(engine::Animator* animator) {
    gameObject().SetLayer(0);
    StartCoroutine(OpenDoorRoutine(engine::Handle<engine::Animator>(animator)));
}

engine::Routine Door::OpenDoorRoutine(engine::Handle<engine::Animator> animator) {
    Vrex_GameManager* manager = Vrex_GameManager::Instance();
    // Held by handle and looked up again after the wait, since the image may be destroyed in those
    // two seconds. With no manager the handle stays empty and only the delay remains.
    engine::Handle<engine::GameObject> wait =
        manager ? manager->waitImg : engine::Handle<engine::GameObject>();
    if (engine::GameObject* image = wait.Get()) image->SetActive(true);
    co_await engine::WaitForSeconds(2);
    if (engine::GameObject* image = wait.Get()) image->SetActive(false);
    if (engine::Animator* target = animator.Get())
        target->Play("Open Slide");
    else
        engine::Log::Error("Door '" + gameObject().Name() + "': OpenDoor was given no animator");
}

} // namespace Level
