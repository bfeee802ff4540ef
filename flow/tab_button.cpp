/*
 * Paints a tab's image and label in response to pointer events. The holdColor flag decides: while
 * it is set, hover, press and exit change nothing until Release clears it. A click sets it,
 * releases the tabs listed in tabButtons and paints the hold colours.
 */
#include "flow/tab_button.h"

#include "engine/core/reflect.h"
#include "engine/core/transform.h"

VREX_REFLECT(TabButton) {
    t.Base<engine::Behaviour>();
    t.Field("tabButtons", &TabButton::tabButtons);
    t.Field("holdColor", &TabButton::holdColor);
    t.Field("NormalColor", &TabButton::NormalColor);
    t.Field("HoverColor", &TabButton::HoverColor);
    t.Field("PressedColor", &TabButton::PressedColor);
    t.Field("HoldColor", &TabButton::HoldColor);
    t.Field("TextNormalColor", &TabButton::TextNormalColor);
    t.Field("TextHoverColor", &TabButton::TextHoverColor);
    t.Field("TextPressedColor", &TabButton::TextPressedColor);
    t.Field("TextHoldColor", &TabButton::TextHoldColor);
}

void TabButton::Awake() {
    btnImg = engine::Handle<engine::Image>(GetComponent<engine::Image>());
    // The label is looked for on the first child only; with no child btnTxt is not set here, and
    // Paint skips an empty handle.
    if (transform().ChildCount() > 0)
        btnTxt =
            engine::Handle<engine::Text>(transform().GetChild(0)->gameObject().GetComponent<engine::Text>());
    if (holdColor)
        Paint(HoldColor, TextHoldColor);
    else
        Paint(NormalColor, TextNormalColor);
}

void TabButton::Paint(const engine::Color& image, const engine::Color& label) {
    if (engine::Image* img = btnImg.Get()) img->color = image;
    if (engine::Text* txt = btnTxt.Get()) txt->color = label;
}

void TabButton::OnPointerDown(engine::PointerEventData&) {
    if (!holdColor) Paint(PressedColor, TextPressedColor);
}

void TabButton::OnPointerEnter(engine::PointerEventData&) {
    if (!holdColor) Paint(HoverColor, TextHoverColor);
}

void TabButton::OnPointerExit(engine::PointerEventData&) {
    if (!holdColor) Paint(NormalColor, TextNormalColor);
}

void TabButton::Release() {
    holdColor = false;
    Paint(NormalColor, TextNormalColor);
}

void TabButton::OnPointerClick(engine::PointerEventData&) {
    holdColor = true;
    // The list may include this tab, which is skipped so it keeps its hold. A tab that is not
    // listed is not released, so each tab needs the others in its own list.
    for (auto& other : tabButtons)
        if (TabButton* tab = other.Get(); tab && tab != this) tab->Release();
    Paint(HoldColor, TextHoldColor);
}
