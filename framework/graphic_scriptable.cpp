/*
 * Makes the quality settings known to reflection: first the names of their enum values, then the
 * fields of one quality level, then the outer type with its qualityLevels field. The enum names go
 * in during static initialisation, through a helper variable, so no function here has to be called
 * for them. The nested level type has a registration block of its own, apart from that of the type
 * around it.
 */
#include "framework/graphic_scriptable.h"

#include "engine/core/reflect.h"

namespace {
using G = GraphicScriptable;
// The lambda is called on the spot, and its registrations run when the variable is initialised.
// Nothing reads the variable, hence maybe_unused.
[[maybe_unused]] const bool enumNames = [] {
    // The strings repeat the enumerator names exactly, and a value added to an enum needs an entry
    // in its table here to have a name.
    engine::RegisterEnum<G::AntialiasingEnum>({{"Disabled", G::AntialiasingEnum::Disabled},
                                               {"m_2x", G::AntialiasingEnum::m_2x},
                                               {"m_4x", G::AntialiasingEnum::m_4x},
                                               {"m_8x", G::AntialiasingEnum::m_8x}});
    engine::RegisterEnum<G::AnisotropicFilteringEnum>(
        {{"Disable", G::AnisotropicFilteringEnum::Disable},
         {"Enable", G::AnisotropicFilteringEnum::Enable},
         {"ForceEnable", G::AnisotropicFilteringEnum::ForceEnable}});
    engine::RegisterEnum<G::TextureQualityEnum>({{"EightRes", G::TextureQualityEnum::EightRes},
                                                 {"QuarterRes", G::TextureQualityEnum::QuarterRes},
                                                 {"HalfRes", G::TextureQualityEnum::HalfRes},
                                                 {"FullRes", G::TextureQualityEnum::FullRes}});
    engine::RegisterEnum<G::SkinWeightsEnum>({{"OneBone", G::SkinWeightsEnum::OneBone},
                                              {"TwoBones", G::SkinWeightsEnum::TwoBones},
                                              {"FourBones", G::SkinWeightsEnum::FourBones},
                                              {"Unlimited", G::SkinWeightsEnum::Unlimited}});
    // "VBank" is the spelling of both the enumerators and the strings; changing one side alone
    // makes the registered name and the code differ.
    engine::RegisterEnum<G::vSyncEnum>({{"DontSync", G::vSyncEnum::DontSync},
                                        {"EveryVBank", G::vSyncEnum::EveryVBank},
                                        {"EverySecondVBank", G::vSyncEnum::EverySecondVBank}});
    engine::RegisterEnum<G::ShadowResolutionEnum>({{"Low", G::ShadowResolutionEnum::Low},
                                                   {"Medium", G::ShadowResolutionEnum::Medium},
                                                   {"High", G::ShadowResolutionEnum::High},
                                                   {"VeryHigh", G::ShadowResolutionEnum::VeryHigh}});
    engine::RegisterEnum<G::ShadowQualityEnum>({{"Disable", G::ShadowQualityEnum::Disable},
                                                {"HardOnly", G::ShadowQualityEnum::HardOnly},
                                                {"All", G::ShadowQualityEnum::All}});
    engine::RegisterEnum<G::ShadowProjectionEnum>(
        {{"CloseFit", G::ShadowProjectionEnum::CloseFit}, {"StableFit", G::ShadowProjectionEnum::StableFit}});
    engine::RegisterEnum<G::ShadowCascadesEnum>({{"NoCascades", G::ShadowCascadesEnum::NoCascades},
                                                 {"TwoCascades", G::ShadowCascadesEnum::TwoCascades},
                                                 {"FourCascades", G::ShadowCascadesEnum::FourCascades}});
    // The value carries no result; it merely gives the variable something to be initialised with.
    return true;
}();
} // namespace

// Field names are strings separate from the members, so a renamed member keeps its registered name
// until the string changes too.
VREX_REFLECT(GraphicScriptable::QualityLevels) {
    using Q = GraphicScriptable::QualityLevels;
    t.Field("QualityName", &Q::QualityName);
    t.Field("m_Antialiasing", &Q::m_Antialiasing);
    t.Field("m_AnisotropicFiltering", &Q::m_AnisotropicFiltering);
    t.Field("m_TextureQuality", &Q::m_TextureQuality);
    t.Field("m_SkinWeights", &Q::m_SkinWeights);
    t.Field("m_VSync", &Q::m_VSync);
    t.Field("m_ShadowResolution", &Q::m_ShadowResolution);
    t.Field("m_ShadowQuality", &Q::m_ShadowQuality);
    t.Field("m_ShadowProjection", &Q::m_ShadowProjection);
    t.Field("m_ShadowCascades", &Q::m_ShadowCascades);
    t.Field("m_ShadowDistance", &Q::m_ShadowDistance);
}

// No base is registered here, unlike the components that name engine::Behaviour.
VREX_REFLECT(GraphicScriptable) {
    t.Field("qualityLevels", &GraphicScriptable::qualityLevels);
}
