#pragma once
// Plays one clip once with a chosen wrap mode; optionally, once it has finished, tells another
// object to go ("DestroyEvent") or removes its own object.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>

namespace engine {
class Animation;
}

class AnimationPlayEvent : public engine::Behaviour {
public:
    enum class wrapModes { Default = 0, Once = 1, Loop = 2, PingPong = 3, ClampForever = 4 };

    engine::Handle<engine::Animation> m_animation;
    std::string animationName;
    wrapModes wrapMode = wrapModes::Default;
    bool destroyAfterPlay = false;
    bool sendMessageDestroy = false;
    engine::Handle<engine::GameObject> sendMessageObject;
    bool isPlayed = false;

    void PlayAnimation();

private:
    engine::Routine DestroyAfterPlay();
};
