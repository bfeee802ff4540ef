/*
 * Recolours a menu button's image and label as pointer events arrive. Start remembers the colours
 * the scene gave them, the event handlers paint over those, and the hover and pressed flags decide
 * whether leaving the button may bring them back. ChangeTextColor and ChangeImageColor are a
 * separate path: they take a colour as text and leave both flags alone.
 */
#include "flow/menu_events.h"

#include "engine/core/data_json.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

VREX_REFLECT(MenuEvents) {
    t.Base<engine::Behaviour>();
    t.Field("TxtNormalColor", &MenuEvents::TxtNormalColor);
    t.Field("BtnNormalColor", &MenuEvents::BtnNormalColor);
    t.Field("HoverColor", &MenuEvents::HoverColor);
    t.Field("PressedColor", &MenuEvents::PressedColor);
    t.Field("HoldColor", &MenuEvents::HoldColor);
    t.Field("DisabledColor", &MenuEvents::DisabledColor);
    t.Field("ButtonHover", &MenuEvents::ButtonHover);
    t.Field("ButtonPressed", &MenuEvents::ButtonPressed);
    t.Field("ButtonHold", &MenuEvents::ButtonHold);
    t.Field("isPressed", &MenuEvents::isPressed);
    t.Method("ButtonHoverEvent", &MenuEvents::ButtonHoverEvent);
    t.Method("ButtonPressedEvent", &MenuEvents::ButtonPressedEvent);
    t.Method("ButtonNormalEvent", &MenuEvents::ButtonNormalEvent);
    t.Method("ButtonHoldEvent", &MenuEvents::ButtonHoldEvent);
    t.Method("ChangeTextColor", &MenuEvents::ChangeTextColor);
    t.Method("ChangeImageColor", &MenuEvents::ChangeImageColor);
}

namespace {
// Looks only at the first child, so the label has to come first under this object; without a child
// or a Text on it the result is null and callers skip the label.
engine::Text* Label(engine::Transform& t) {
    return t.ChildCount() > 0 ? t.GetChild(0)->gameObject().GetComponent<engine::Text>() : nullptr;
}
} // namespace

void MenuEvents::Start() {
    if (engine::Transform* parent = transform().Parent())
        btn = engine::Handle<engine::Button>(parent->gameObject().GetComponent<engine::Button>());
    if (engine::Text* label = Label(transform())) TxtNormalColor = label->color;
    if (auto* image = GetComponent<engine::Image>()) BtnNormalColor = image->color;
    // Comes after the two reads above: painting the held look first would store the hold colours
    // as the normal ones.
    if (isPressed) ButtonHoldEvent(true);
}

void MenuEvents::Paint(const engine::Color& image, const engine::Color& label) {
    if (auto* img = GetComponent<engine::Image>()) img->color = image;
    if (engine::Text* txt = Label(transform())) txt->color = label;
}

void MenuEvents::ButtonHoverEvent() {
    Paint(ButtonHover, HoverColor);
    hover = true;
}

void MenuEvents::ButtonPressedEvent() {
    Paint(ButtonPressed, PressedColor);
    pressed = true;
}

void MenuEvents::ButtonNormalEvent() {
    // Hover then leave restores the normal colours; hover, press, leave stops here because pressed
    // is still set, and ButtonHoldEvent(false) has to do the restoring.
    if (!hover || pressed) return;
    Paint(BtnNormalColor, TxtNormalColor);
    hover = false;
}

// Clearing hover means a later leave event finds nothing to undo, so it cannot paint over the
// state chosen here.
void MenuEvents::ButtonHoldEvent(bool hold) {
    hover = false;
    pressed = hold;
    if (hold)
        Paint(ButtonHold, HoldColor);
    else
        Paint(BtnNormalColor, TxtNormalColor);
}

// A colour text that does not parse leaves the widget as it is: painting it with whatever a
// failed parse left behind would make the label unreadable.
bool MenuEvents::ParseOrKeep(const std::string& colour, engine::Color& out) const {
    if (engine::codec::ParseHtmlColor(colour, out)) return true;
    engine::Log::Error("[Menu] " + engine::DataJson::Quote(colour) +
                       " is not a colour; the button keeps its own");
    return false;
}

// Acts on a Text on this same object, not on the child label that Paint colours. With a parent
// button that is not interactable, the given colour is not even parsed; with no parent button, the
// colour applies.
void MenuEvents::ChangeTextColor(const std::string& colour) {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    engine::Button* button = btn.Get();
    if (button && !button->Interactable()) {
        text->color = engine::Color::Black();
        return;
    }
    engine::Color parsed;
    if (ParseOrKeep(colour, parsed)) text->color = parsed;
}

void MenuEvents::ChangeImageColor(const std::string& colour) {
    auto* image = GetComponent<engine::Image>();
    if (!image) return;
    engine::Button* button = btn.Get();
    if (button && !button->Interactable()) {
        image->color = engine::Color::Black();
        return;
    }
    engine::Color parsed;
    if (ParseOrKeep(colour, parsed)) image->color = parsed;
}
