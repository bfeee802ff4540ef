/*
 * Holds the shared display state and steps the effects that move with time. Display() fills the
 * state from the project settings on first use, checking values and logging what it rejects, with
 * defaults standing in. Emitters and trails register through Track, and AfterLateUpdate advances
 * them each frame. They are held by handle, so one that is gone is noticed and dropped without
 * having to unregister.
 */
#include "engine/render/render_system.h"

#include "engine/core/data_json.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace engine {

namespace {
// Initialising this constant registers the factory, so the system can be built without other code
// naming this class.
[[maybe_unused]] const bool registered =
    SystemRegistry::Register({"render", 300, [](Runtime&) -> std::unique_ptr<EngineSystem> {
                                  return std::make_unique<RenderSystem>();
                              }});

constexpr int kMaxScreenSide = 16384;

// A whole number from `lo` to `hi` under `key`; anything else is logged and `fallback` is used.
int IntIn(const Json& j, const char* section, const char* key, int lo, int hi, int fallback) {
    auto it = j.find(key);
    // A missing key is normal and takes the fallback without a log line.
    if (it == j.end()) return fallback;
    int v = 0;
    std::string error;
    if (codec::ReadInteger(*it, v, error) && v >= lo && v <= hi) return v;
    Log::ErrorF("Project settings, {}: {} must be a whole number from {} to {}, found {}; {} is used",
                section, key, lo, hi, DataJson::Quote(*it), fallback);
    return fallback;
}

// Each value is checked on its own, and the fallback is what `d` already holds, so one bad entry
// costs only itself.
void LoadScreen(DisplayState& d, const Json& s) {
    if (!s.is_object()) return;
    d.width = IntIn(s, "screen", "width", 1, kMaxScreenSide, d.width);
    d.height = IntIn(s, "screen", "height", 1, kMaxScreenSide, d.height);
    if (auto it = s.find("fullScreen"); it != s.end()) {
        if (it->is_boolean())
            d.fullScreen = it->get<bool>();
        else
            Log::ErrorF("Project settings, screen: fullScreen must be true or false, found {}",
                        DataJson::Quote(*it));
    }
    if (auto it = s.find("resolutions"); it != s.end() && it->is_array()) {
        for (const Json& r : *it) {
            int w = 0, h = 0;
            std::string error;
            // The array and size tests come first so that r[0] and r[1] exist; elements after the
            // second are ignored. A pair such as [-5, 10] fails on w > 0 and is logged.
            if (r.is_array() && r.size() >= 2 && codec::ReadInteger(r[0], w, error) &&
                codec::ReadInteger(r[1], h, error) && w > 0 && h > 0 && w <= kMaxScreenSide &&
                h <= kMaxScreenSide)
                d.resolutions.push_back({w, h, 60});
            else
                Log::ErrorF(
                    "Project settings, screen: a resolution must be [width, height] from 1 to {}, found {}; "
                    "it is left out",
                    kMaxScreenSide, DataJson::Quote(r));
        }
    }
}

// Leaves at least one level in the list and a currentLevel within it, so the copy into `active`
// has a preset to read.
void LoadQuality(DisplayState& d, const Json& q) {
    if (q.is_object()) {
        if (auto it = q.find("levels"); it != q.end() && it->is_array()) {
            for (std::size_t i = 0; i < it->size(); ++i) {
                QualityLevel level;
                std::string error;
                // A preset that fails is left out and those after it move down, so "current"
                // counts the kept presets while the error shows the position in the JSON.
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
    const int last = static_cast<int>(d.levels.size()) - 1;
    // Without a "current" entry the last preset is taken.
    int current = last;
    if (q.is_object() && q.contains("current")) {
        std::string error;
        // With one preset, last is 0, so 9 is refused and 0 used.
        if (!codec::ReadInteger(q["current"], current, error) || current < 0 || current > last) {
            Log::ErrorF("Project settings, quality: no level {}; level 0 is used",
                        DataJson::Quote(q["current"]));
            current = 0;
        }
    }
    d.currentLevel = current;
    d.active = d.levels[static_cast<std::size_t>(current)];
}

void LoadDisplay(DisplayState& d) {
    // Set before the work, so a call to Display() made while loading would not start a second
    // load.
    d.loaded = true;
    Runtime* rt = Runtime::CurrentOrNull();
    // Without a runtime a null Json goes in; both loaders test is_object() and keep the defaults.
    LoadScreen(d, rt ? rt->Settings().Section("screen") : Json());
    // Uses the width and height that LoadScreen settles, so it must come after it. It leaves the
    // list with at least one entry.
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

// The static state serves calls made while there is no render system. Otherwise the state belongs
// to the system, so do not keep the reference beyond its life.
DisplayState& RenderSystem::Display() {
    static DisplayState fallback;
    RenderSystem* s = Get();
    DisplayState& d = s ? s->display : fallback;
    if (!d.loaded) LoadDisplay(d);
    return d;
}

// Nothing checks for repeats, so an emitter tracked twice would be stepped twice a frame;
// ParticleSystem calls this from Awake.
void RenderSystem::Track(ParticleSystem* p) {
    particles.emplace_back(p);
}

void RenderSystem::Track(TrailRenderer* t) {
    trails.emplace_back(t);
}

void RenderSystem::AfterLateUpdate() {
    float dt = Time::DeltaTime();
    // Dead handles are only noted in the loops and erased after both, so no index shifts while
    // stepping.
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

// These names are the keys a preset uses in the project settings.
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
// One lambda registers these enums during static initialisation; the strings are the spellings
// used in data, such as "Disable" for shadows.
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
