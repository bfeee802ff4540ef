/*
 * Steps the animators first and the clip players after them, each in the order they were tracked.
 * The lists hold handles, so a destroyed component leaves an empty entry that the next step
 * removes. A disabled one stays listed and is passed over until it is enabled again.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
// Runs during static initialisation, so the system is known by name before a runtime asks for it.
[[maybe_unused]] const bool registered =
    SystemRegistry::Register({"animation", 200, [](Runtime&) -> std::unique_ptr<EngineSystem> {
                                  return std::make_unique<AnimationSystem>();
                              }});

// By index: an animation event may create animated objects.
template <typename T> void StepAll(std::vector<Handle<T>>& list, float dt) {
    bool holes = false;
    // The size is read again on each pass, so a component tracked during the loop is stepped in
    // the same frame.
    for (std::size_t i = 0; i < list.size(); ++i) {
        T* a = list[i].Get();
        if (!a) {
            holes = true;
            continue;
        }
        if (a->IsActiveAndEnabled()) {
            Runtime::Current().Guard(*a, "animation step", [&] { a->Advance(dt); });
        }
    }
    // Removal waits until the loop is over, since erasing inside it would shift the indexes.
    if (holes) std::erase_if(list, [](const Handle<T>& h) { return !h; });
}
} // namespace

AnimationSystem* AnimationSystem::Get() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->GetSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Track(Animator* a) {
    animators.emplace_back(a);
}

void AnimationSystem::Track(Animation* a) {
    animations.emplace_back(a);
}

void AnimationSystem::Animate(float deltaTime) {
    StepAll(animators, deltaTime);
    StepAll(animations, deltaTime);
}

} // namespace engine
