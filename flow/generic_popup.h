#pragma once
// The persistent registry of named message popups ("complete", "fail") through which the
// reward road reports.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

class GenericPopup : public engine::Behaviour {
public:
    struct Popup {
        std::string popupName = "null";
        engine::Handle<engine::GameObject> panel;
        engine::Handle<engine::Text> heading;
        engine::Handle<engine::Text> description;
        std::string audio; // clip name
        engine::Handle<engine::Button> btn_ok;
        std::vector<engine::Handle<engine::GameObject>> additionalObjs;
    };

    static GenericPopup* Instance() { return instance.Get(); }

    engine::Handle<engine::Component> startAudioSource;
    std::vector<Popup> popups;
    // What the popup shown last says, for the runner's trace and for tests.
    std::string shownName;
    std::string heading;
    std::string description;

    bool ShowPopup(const std::string& name, const std::string& heading, const std::string& description,
                   bool DisablePopup);
    void BtnOkClick(engine::GameObject* ObjectToDisable);

    void Awake() override;

private:
    engine::Routine HideAfter(engine::Handle<engine::GameObject> panel, float seconds);
    engine::Routine HideAllAfter(std::vector<engine::Handle<engine::GameObject>> objects, float seconds);
    static inline engine::Handle<GenericPopup> instance;
};
