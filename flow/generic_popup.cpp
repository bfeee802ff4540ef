#include "flow/generic_popup.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"

bool GenericPopup::ShowPopup(const std::string& name, const std::string& heading_,
                             const std::string& description_, bool /*DisablePopup*/) {
    for (PopupEntry& popup : popups) {
        if (popup.name != name) continue;
        heading = heading_;
        description = description_;
        shownName = name;
        if (auto* panel = popup.panel.Get()) panel->SetActive(true);
        return true;
    }
    engine::Log::Error("popup " + name + " not available.");
    return false;
}

VREX_REFLECT(PopupEntry) {
    t.Field("name", &PopupEntry::name);
    t.Field("panel", &PopupEntry::panel);
}

VREX_REFLECT(GenericPopup) {
    t.Base<engine::Behaviour>();
    t.Field("popups", &GenericPopup::popups);
}
