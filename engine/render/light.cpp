/*
 * Registers a light's fields and the names of its two enums with reflection; there is no other
 * behaviour here.
 */
#include "engine/render/light.h"

#include "engine/core/reflect.h"

namespace engine {

VREX_REFLECT(Light) {
    t.Base<Behaviour>();
    t.Field("type", &Light::type);
    t.Field("color", &Light::color);
    t.Field("intensity", &Light::intensity);
    t.Field("range", &Light::range);
    t.Field("spotAngle", &Light::spotAngle);
    t.Field("shadows", &Light::shadows);
    t.Field("cullingMask", &Light::cullingMask);
}

namespace {
// The lambda is called on the spot, so one constant runs both registrations during static
// initialisation. The names are the text form of the values.
[[maybe_unused]] const bool enums = [] {
    RegisterEnum<LightType>({{"Spot", LightType::Spot},
                             {"Directional", LightType::Directional},
                             {"Point", LightType::Point},
                             {"Area", LightType::Area}});
    RegisterEnum<LightShadows>(
        {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
    return true;
}();
} // namespace

} // namespace engine
