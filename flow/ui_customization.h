#pragma once
// The on-screen control layout editor. It edits draggable copies of the touch controls on a
// canvas of their own; saving copies the layout onto the live controls and into stored settings,
// and every play scene loads it again when the editor wakes.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

#include <vector>

class UICustomization : public engine::Behaviour {
public:
    struct UIButtons {
        struct VectorPosition {
            float x = 0;
            float y = 0;
            float z = 0;
        };
        engine::Handle<engine::RectTransform> controllButton;
        engine::Handle<engine::RectTransform> dragableButton;
        // The default position; only x and y are used.
        VectorPosition vectorPosition;
    };

    std::vector<UIButtons> uiButtons;
    engine::Handle<engine::GameObject> drageableUICanvas;
    engine::Handle<engine::GameObject> playerControllCanvas;
    engine::Handle<engine::Slider> buttonSize;
    engine::Handle<engine::Slider> transparency;
    int index = 0;
    engine::Color color = engine::Color::White();
    engine::Handle<engine::ColorPicker> fcp;

    static UICustomization* Instance() { return instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    void CustomizeControll();
    void ButtonSize(float value);
    void SaveData();
    void Exit();
    void ResetData();

private:
    static inline engine::Handle<UICustomization> instance;
    int pickerListener = -1;
    void LoadLayout();
    void OnColourPicked(engine::Color picked);
    void CloseEditor();
};
