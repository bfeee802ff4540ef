#pragma once
// A part of an examined object that animates when clicked (a lid, a drawer of a box).

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>

namespace engine {
class Animation;
}

class ExamineObjectAnimation : public engine::Behaviour {
public:
    enum class AnimationMode { Normal = 0, Once = 1 };

    bool isEnabled = true;
    AnimationMode mode = AnimationMode::Normal;
    engine::Handle<engine::Animation> m_Animation;
    std::string useAnim;
    std::string backAnim;
    // The use animation played last (the next click plays the back animation).
    bool isUsed = false;
    bool isPlayed = false;

    void PlayAnimation();

    void Awake() override;
};
