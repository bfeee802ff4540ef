#pragma once
// Colour feedback for a menu button, driven by the button's pointer events (bound in data):
// hover, pressed and held colours for its image and its label, back to normal on leaving.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"

#include <string>

class MenuEvents : public engine::Behaviour {
public:
    engine::Handle<engine::Button> btn;
    engine::Color TxtNormalColor = engine::Color::White();
    engine::Color BtnNormalColor = engine::Color::White();
    engine::Color HoverColor = engine::Color::White();
    engine::Color PressedColor = engine::Color::White();
    engine::Color HoldColor = engine::Color::White();
    engine::Color DisabledColor = engine::Color::Black();
    engine::Color ButtonHover = engine::Color::White();
    engine::Color ButtonPressed = engine::Color::White();
    engine::Color ButtonHold = engine::Color::White();
    bool isPressed = false;
    bool hover = false;
    bool pressed = false;

    void Start() override;
    void ButtonHoverEvent();
    void ButtonPressedEvent();
    void ButtonNormalEvent();
    void ButtonHoldEvent(bool hold);
    void ChangeTextColor(const std::string& colour);
    void ChangeImageColor(const std::string& colour);

private:
    void Paint(const engine::Color& image, const engine::Color& label);
    bool ParseOrKeep(const std::string& colour, engine::Color& out) const;
};
