#pragma once
// A tab of a tab group: coloured by the pointer while it is not the chosen one, and held in its
// hold colours once clicked, which releases the group's other tabs.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <vector>

class TabButton : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IPointerClickHandler,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler {
public:
    std::vector<engine::Handle<TabButton>> tabButtons;
    bool holdColor = false;
    engine::Color NormalColor = engine::Color::White();
    engine::Color HoverColor = engine::Color::White();
    engine::Color PressedColor = engine::Color::White();
    engine::Color HoldColor = engine::Color::White();
    engine::Color TextNormalColor = engine::Color::White();
    engine::Color TextHoverColor = engine::Color::White();
    engine::Color TextPressedColor = engine::Color::White();
    engine::Color TextHoldColor = engine::Color::White();
    engine::Handle<engine::Image> btnImg;
    engine::Handle<engine::Text> btnTxt;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    // Back to the normal colours, no longer held.
    void Release();

private:
    void Paint(const engine::Color& image, const engine::Color& label);
};
