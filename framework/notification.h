#pragma once
// One pop-up message: slides its panel into place and fades in, holds, fades out, and then
// destroys itself.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

#include <string>

class Notification : public engine::Behaviour {
public:
    std::string id;
    // The sliding panel; holds the message text.
    engine::Handle<engine::GameObject> Graphic;
    engine::Handle<engine::Image> IconSprite;
    engine::Vector3 FadeTo{0, 0, 0};
    float FadeSmooth = 10;
    float FadeInSpeed = 2;
    float FadeOutSpeed = 5;
    engine::Vector3 currPos{0, 0, 0};
    bool start = false;
    engine::Vector3 velocity{0, 0, 0};

    // A null icon leaves the icon image as it is.
    void SetMessage(const std::string& message, float time, engine::Sprite* icon, bool upper);
    void ResetGraphicColor();

    void Update() override;
};
