#pragma once
// One HUD icon over a world object: it glides after the object's screen point, fades in when
// the object comes into view and out when it leaves the screen or the keep distance.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "framework/ui_fader.h"

namespace engine {
class Image;
}

class FloatingIcon : public engine::Behaviour {
public:
    UIFader fader;
    engine::Handle<engine::Image> icon;
    // The screen: x, y, width, height in pixels.
    engine::Vector4 rect{0, 0, 0, 0};
    engine::Handle<engine::GameObject> FollowObject;
    float smooth = 8;
    bool outOfDistance = false;
    bool isVisible = true;
    bool fadeOut = true;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void SetIconVisible(bool state) { isVisible = state; }
    void OutOfDIstance(bool isOut);

    // Where the icon sits on the screen, in pixels from the bottom left.
    engine::Vector2 ScreenPosition() const;
    void SetScreenPosition(engine::Vector2 point);

private:
    void RequestFadeOut();
    engine::Routine FadeOutWait();
    bool OnScreen(engine::Vector2 point) const;
    engine::RoutineHandle fadeCycle;
    bool waitingForFadeOut = false;
};
