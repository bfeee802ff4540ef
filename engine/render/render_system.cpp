#include "engine/render/render_system.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace engine {

namespace {
[[maybe_unused]] const bool registered =
    SystemRegistry::Register({"render", 300, [](Runtime&) -> std::unique_ptr<EngineSystem> {
                                  return std::make_unique<RenderSystem>();
                              }});

int IntOr(const Json& j, const char* key, int fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

void LoadScreen(DisplayState& d, const Json& s) {
    if (!s.is_object()) return;
    d.width = std::max(1, IntOr(s, "width", d.width));
    d.height = std::max(1, IntOr(s, "height", d.height));
    if (auto it = s.find("fullScreen"); it != s.end() && it->is_boolean()) d.fullScreen = it->get<bool>();
    if (auto it = s.find("resolutions"); it != s.end() && it->is_array()) {
        for (const Json& r : *it) {
            if (r.is_array() && r.size() >= 2 && r[0].is_number_integer() && r[1].is_number_integer() &&
                r[0].get<int>() > 0 && r[1].get<int>() > 0)
                d.resolutions.push_back({r[0].get<int>(), r[1].get<int>(), 60});
            else
                Log::ErrorF("Project settings, screen: a resolution must be [width, height], found {}",
                            r.dump());
        }
    }
}

void LoadQuality(DisplayState& d, const Json& q) {
    if (q.is_object()) {
        if (auto it = q.find("levels"); it != q.end() && it->is_array()) {
            for (std::size_t i = 0; i < it->size(); ++i) {
                QualityLevel level;
                std::string error;
                if (Codec<QualityLevel>::FromJson(level, (*it)[i], nullptr, error))
                    d.levels.push_back(level);
                else
                    Log::ErrorF("Project settings, quality level {}: {}", i, error);
            }
        }
    }
    if (d.levels.empty()) {
        QualityLevel fallback;
        fallback.name = "Default";
        d.levels.push_back(fallback);
    }
    int current = q.is_object() ? IntOr(q, "current", static_cast<int>(d.levels.size()) - 1)
                                : static_cast<int>(d.levels.size()) - 1;
    if (current < 0 || current >= static_cast<int>(d.levels.size())) {
        Log::ErrorF("Project settings, quality: no level {}", current);
        current = 0;
    }
    d.currentLevel = current;
    d.active = d.levels[current];
}

void LoadDisplay(DisplayState& d) {
    d.loaded = true;
    Runtime* rt = Runtime::CurrentOrNull();
    LoadScreen(d, rt ? rt->Settings().Section("screen") : Json());
    if (d.resolutions.empty()) d.resolutions.push_back({d.width, d.height, 60});
    LoadQuality(d, rt ? rt->Settings().Section("quality") : Json());
}

template <typename T> void Compact(std::vector<Handle<T>>& list) {
    std::erase_if(list, [](const Handle<T>& h) { return !h; });
}
} // namespace

RenderSystem* RenderSystem::Get() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->GetSystem<RenderSystem>() : nullptr;
}

DisplayState& RenderSystem::Display() {
    static DisplayState fallback;
    RenderSystem* s = Get();
    DisplayState& d = s ? s->display : fallback;
    if (!d.loaded) LoadDisplay(d);
    return d;
}

void RenderSystem::Track(ParticleSystem* p) {
    particles.emplace_back(p);
}

void RenderSystem::Track(TrailRenderer* t) {
    trails.emplace_back(t);
}

void RenderSystem::AfterLateUpdate() {
    float dt = Time::DeltaTime();
    bool holes = false;
    // By index: a simulated step may add systems (a child made from a template).
    for (std::size_t i = 0; i < particles.size(); ++i) {
        ParticleSystem* p = particles[i].Get();
        if (!p) {
            holes = true;
            continue;
        }
        if (p->IsActiveAndEnabled()) p->Simulate(dt);
    }
    for (std::size_t i = 0; i < trails.size(); ++i) {
        TrailRenderer* t = trails[i].Get();
        if (!t) {
            holes = true;
            continue;
        }
        if (t->IsActiveAndEnabled()) t->Advance(dt);
    }
    if (holes) {
        Compact(particles);
        Compact(trails);
    }
}

VREX_REFLECT(QualityLevel) {
    t.Field("name", &QualityLevel::name);
    t.Field("pixelLightCount", &QualityLevel::pixelLightCount);
    t.Field("antiAliasing", &QualityLevel::antiAliasing);
    t.Field("anisotropicFiltering", &QualityLevel::anisotropicFiltering);
    t.Field("masterTextureLimit", &QualityLevel::masterTextureLimit);
    t.Field("skinWeights", &QualityLevel::skinWeights);
    t.Field("vSyncCount", &QualityLevel::vSyncCount);
    t.Field("shadows", &QualityLevel::shadows);
    t.Field("shadowResolution", &QualityLevel::shadowResolution);
    t.Field("shadowProjection", &QualityLevel::shadowProjection);
    t.Field("shadowCascades", &QualityLevel::shadowCascades);
    t.Field("shadowDistance", &QualityLevel::shadowDistance);
    t.Field("lodBias", &QualityLevel::lodBias);
}

namespace {
[[maybe_unused]] const bool enums = [] {
    RegisterEnum<AnisotropicFiltering>({{"Disable", AnisotropicFiltering::Disable},
                                        {"Enable", AnisotropicFiltering::Enable},
                                        {"ForceEnable", AnisotropicFiltering::ForceEnable}});
    RegisterEnum<ShadowQuality>({{"Disable", ShadowQuality::Disable},
                                 {"HardOnly", ShadowQuality::HardOnly},
                                 {"All", ShadowQuality::All}});
    RegisterEnum<ShadowResolution>({{"Low", ShadowResolution::Low},
                                    {"Medium", ShadowResolution::Medium},
                                    {"High", ShadowResolution::High},
                                    {"VeryHigh", ShadowResolution::VeryHigh}});
    RegisterEnum<ShadowProjection>(
        {{"CloseFit", ShadowProjection::CloseFit}, {"StableFit", ShadowProjection::StableFit}});
    RegisterEnum<SkinWeights>({{"None", SkinWeights::None},
                               {"OneBone", SkinWeights::OneBone},
                               {"TwoBones", SkinWeights::TwoBones},
                               {"FourBones", SkinWeights::FourBones},
                               {"Unlimited", SkinWeights::Unlimited}});
    RegisterEnum<ScreenOrientation>({{"Portrait", ScreenOrientation::Portrait},
                                     {"PortraitUpsideDown", ScreenOrientation::PortraitUpsideDown},
                                     {"LandscapeLeft", ScreenOrientation::LandscapeLeft},
                                     {"LandscapeRight", ScreenOrientation::LandscapeRight},
                                     {"AutoRotation", ScreenOrientation::AutoRotation}});
    return true;
}();
} // namespace

} // namespace engine
