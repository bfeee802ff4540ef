#include "flow/generic_popup.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

VREX_REFLECT(GenericPopup) {
    t.Base<engine::Behaviour>();
}

GenericPopup* GenericPopup::Instance() {
    return engine::FindObjectOfType<GenericPopup>();
}

bool GenericPopup::ShowPopup(const std::string& name, const std::string&, const std::string&, bool) {
    engine::Log::Error("popup " + name + " not available.");
    return false;
}
