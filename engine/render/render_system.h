#pragma once
// The render folder's per-runtime state and its frame work: screen and quality state, and
// the particle systems and trails that advance with time.

#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"

#include <vector>

namespace engine {

class ParticleSystem;
class TrailRenderer;

struct DisplayState {
    bool loaded = false;
    int width = 1920;
    int height = 1080;
    bool fullScreen = true;
    std::vector<Resolution> resolutions;
    int sleepTimeout = SleepTimeout::SystemSetting;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    std::vector<QualityLevel> levels;
    int currentLevel = 0;
    QualityLevel active;
    bool fog = false;
    float fogDensity = 0.01f;
};

class RenderSystem : public EngineSystem {
public:
    static RenderSystem* Get();
    // The current runtime's state (a process-wide one when no runtime has this system); the
    // project settings are read on first use.
    static DisplayState& Display();

    void AfterLateUpdate() override;

    void Track(ParticleSystem* p);
    void Track(TrailRenderer* t);

    DisplayState display;

private:
    std::vector<Handle<ParticleSystem>> particles;
    std::vector<Handle<TrailRenderer>> trails;
};

} // namespace engine
