#pragma once
// Quality presets from the project settings' "quality" section:
//   {"levels":[{"name":"Low","antiAliasing":0,...},...], "current": 2}
// The live values are those of the last applied preset, changed freely by the game afterwards.

#include <string>
#include <vector>

namespace engine {

enum class AnisotropicFiltering { Disable, Enable, ForceEnable };
enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };
enum class ShadowProjection { CloseFit, StableFit };
enum class SkinWeights { None, OneBone, TwoBones, FourBones, Unlimited };

struct QualityLevel {
    std::string name;
    int pixelLightCount = 4;
    int antiAliasing = 0;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
    int masterTextureLimit = 0; // 0 full size, 1 half, 2 quarter...
    SkinWeights skinWeights = SkinWeights::FourBones;
    int vSyncCount = 1;
    ShadowQuality shadows = ShadowQuality::All;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    ShadowProjection shadowProjection = ShadowProjection::StableFit;
    int shadowCascades = 2;
    float shadowDistance = 40;
    float lodBias = 1;
};

class QualitySettings {
public:
    static std::vector<std::string> Names();
    static int GetQualityLevel();
    // An index out of range is logged and ignored.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    // The settings in effect; the game may change single values.
    static QualityLevel& Active();
};

// Scene-wide drawing settings the game changes at run time.
class RenderSettings {
public:
    static bool Fog();
    static void SetFog(bool on);
    static float FogDensity();
    static void SetFogDensity(float density);
};

} // namespace engine
