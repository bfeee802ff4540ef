#pragma once
// Runs the animation step of the frame (after routines and delayed calls, before the
// after-updates steps) for every animator and clip player, in game time.

#include "engine/core/object.h"
#include "engine/core/system.h"

#include <vector>

namespace engine {

class Animator;
class Animation;

class AnimationSystem : public EngineSystem {
public:
    static AnimationSystem* Get();

    void Animate(float deltaTime) override;
    void Track(Animator* a);
    void Track(Animation* a);

private:
    std::vector<Handle<Animator>> animators;
    std::vector<Handle<Animation>> animations;
};

} // namespace engine
