#pragma once
// Plays the fade clips of a panel's animation: in before the loader scene hands over, out after.
#include "engine/core/behaviour.h"

#include <string>

namespace engine {
class Animation;
class Image;
} // namespace engine

class FadePanelControl : public engine::Behaviour {
public:
    engine::Handle<engine::Image> fadePanel;
    std::string FadeIn;
    std::string FadeOut;
    float speed = 1;
    engine::Handle<engine::Animation> anim;

    void Awake() override;
    void FadeInPanel();
    void FadeOutPanel();
    bool isFading() const;

private:
    void PlayClip(const std::string& clip);
};
