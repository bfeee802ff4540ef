/*
 * Plain data for an asset: a list of named presets, each with one choice per graphics setting. The
 * enumerators carry explicit numbers, so reordering them in the source changes no value.
 */
#pragma once
// The graphics quality presets the options menu offers.
#include "engine/core/assets.h"

#include <string>
#include <vector>

class GraphicScriptable : public engine::Asset {
public:
    // The numbers are powers of two, not sample counts: m_8x is 3, and 1 << 3 is 8.
    enum class AntialiasingEnum { Disabled = 0, m_2x = 1, m_4x = 2, m_8x = 3 };
    enum class AnisotropicFilteringEnum { Disable = 0, Enable = 1, ForceEnable = 2 };
    // Each step up doubles the resolution: EightRes is 3 steps below FullRes, so 1/8.
    enum class TextureQualityEnum { EightRes = 0, QuarterRes = 1, HalfRes = 2, FullRes = 3 };
    enum class SkinWeightsEnum { OneBone = 0, TwoBones = 1, FourBones = 2, Unlimited = 3 };
    enum class vSyncEnum { DontSync = 0, EveryVBank = 1, EverySecondVBank = 2 };
    enum class ShadowResolutionEnum { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };
    enum class ShadowQualityEnum { Disable = 0, HardOnly = 1, All = 2 };
    enum class ShadowProjectionEnum { CloseFit = 0, StableFit = 1 };
    enum class ShadowCascadesEnum { NoCascades = 0, TwoCascades = 1, FourCascades = 2 };

    struct QualityLevels {
        std::string QualityName;
        // An entry that sets nothing gets the highest antialiasing and texture values, yet no
        // cascades and a distance of 0.
        AntialiasingEnum m_Antialiasing = AntialiasingEnum::m_8x;
        AnisotropicFilteringEnum m_AnisotropicFiltering = AnisotropicFilteringEnum::ForceEnable;
        TextureQualityEnum m_TextureQuality = TextureQualityEnum::FullRes;
        SkinWeightsEnum m_SkinWeights = SkinWeightsEnum::FourBones;
        vSyncEnum m_VSync = vSyncEnum::DontSync;
        ShadowResolutionEnum m_ShadowResolution = ShadowResolutionEnum::VeryHigh;
        ShadowQualityEnum m_ShadowQuality = ShadowQualityEnum::All;
        ShadowProjectionEnum m_ShadowProjection = ShadowProjectionEnum::StableFit;
        ShadowCascadesEnum m_ShadowCascades = ShadowCascadesEnum::NoCascades;
        int m_ShadowDistance = 0;
    };

    std::vector<QualityLevels> qualityLevels;
};
