/*
 * Finds the popup by a fresh object search each time; its check returns false.
 */
#include "flow/rate_us_popup.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

VREX_REFLECT(RateUS_Popup) {
    t.Base<engine::Behaviour>();
}

RateUS_Popup* RateUS_Popup::Instance() {
    return engine::FindObjectOfType<RateUS_Popup>();
}

bool RateUS_Popup::CheckRateUS() {
    return false;
}
