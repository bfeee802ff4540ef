#pragma once
// The designer-listed message popups ("complete", "fail"...).
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

#include <string>
#include <vector>

struct PopupEntry {
    std::string name;
    engine::Handle<engine::GameObject> panel;
};

class GenericPopup : public engine::Behaviour {
public:
    static GenericPopup* Instance() { return instance.Get(); }

    std::vector<PopupEntry> popups;
    // What the last popup shown says.
    std::string heading;
    std::string description;
    std::string shownName;

    void Awake() override { instance.Reset(this); }
    bool ShowPopup(const std::string& name, const std::string& heading, const std::string& description,
                   bool DisablePopup);

private:
    static inline engine::Handle<GenericPopup> instance;
};
