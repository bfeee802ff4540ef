#pragma once
// A part of an examined object that animates when tapped (a lid, a box's drawer).

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "framework/i_saveable.h"

#include <string>

namespace engine {
class Animation;
}

class ExamineObjectAnimation : public engine::Behaviour, public ISaveable {
public:
    enum class animMode { Once = 0, Normal = 1 };

    engine::Handle<engine::Animation> m_animation;
    animMode animModes = animMode::Normal;
    bool isEnabled = true;
    std::string useAnimation;
    std::string backAnimation;
    bool isPlayed = false;

    void EnableScript(bool state);
    void PlayAnimation();

    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;

    void Awake() override;
};

// A component without state that a scene can carry as an example of a saved one.
class ExampleSaveable : public engine::Behaviour {};
