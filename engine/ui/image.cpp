/*
 * Registers the image's fields and the names of its two enums for reflection, and bounds the fill
 * amount.
 */
#include "engine/ui/image.h"

#include "engine/core/reflect.h"

#include <algorithm>

namespace engine {

// Initialising this constant is what runs the registrations; nothing reads its value, hence the
// attribute. The && registers the fill methods only if the image types registered successfully.
[[maybe_unused]] static const bool imageEnums =
    RegisterEnum<ImageType>({{"Simple", ImageType::Simple},
                             {"Sliced", ImageType::Sliced},
                             {"Tiled", ImageType::Tiled},
                             {"Filled", ImageType::Filled}}) &&
    RegisterEnum<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                              {"Vertical", FillMethod::Vertical},
                              {"Radial90", FillMethod::Radial90},
                              {"Radial180", FillMethod::Radial180},
                              {"Radial360", FillMethod::Radial360}});

VREX_REFLECT(engine::Image) {
    t.Base<Graphic>();
    t.Field("sprite", &Image::sprite);
    t.Field("type", &Image::type);
    t.Field("fillMethod", &Image::fillMethod);
    t.Field("fillAmount", &Image::fillAmount);
    t.Field("preserveAspect", &Image::preserveAspect);
}

// Out-of-range amounts are pulled to the nearest end: 1.3 becomes 1 and -0.2 becomes 0.
void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

} // namespace engine
