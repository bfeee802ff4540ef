#include "flow/slider_value.h"

#include "engine/core/reflect.h"
#include "engine/ui/slider.h"

#include <cmath>
#include <fmt/format.h>
#include <string>

VREX_REFLECT(SliderValue) {
    t.Base<engine::Behaviour>();
    t.Field("ValueText", &SliderValue::ValueText);
}

namespace {
// Two decimals, a tie going to the even digit (0.125 -> 0.12, 0.135 -> 0.14). The tie is judged
// on the decimal text of the float, as the player reads it, not on its binary value.
float RoundTwoDecimals(float v) {
    const double scaled = std::stod(fmt::format("{}", v)) * 100.0;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    double rounded = std::round(scaled);
    if (std::fabs(fraction - 0.5) < 1e-9) rounded = std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
    return static_cast<float>(rounded / 100.0);
}
} // namespace

void SliderValue::Update() {
    auto* slider = GetComponent<engine::Slider>();
    if (!slider) return;
    value = RoundTwoDecimals(slider->Value());
    if (auto* text = ValueText.Get()) text->text = fmt::format("{}", value);
    slider->SetValueWithoutNotify(value);
}
