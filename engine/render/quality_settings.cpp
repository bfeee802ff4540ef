/*
 * Forwards the quality and fog calls to the DisplayState that RenderSystem::Display() returns,
 * which loads the project settings on its first use. No state is kept here.
 */
#include "engine/render/quality_settings.h"

#include "engine/core/log.h"
#include "engine/render/render_system.h"

namespace engine {

// Positions match the indexes SetQualityLevel takes.
std::vector<std::string> QualitySettings::Names() {
    std::vector<std::string> out;
    for (const QualityLevel& l : RenderSystem::Display().levels)
        out.push_back(l.name);
    return out;
}

int QualitySettings::GetQualityLevel() {
    return RenderSystem::Display().currentLevel;
}

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    DisplayState& d = RenderSystem::Display();
    if (index < 0 || index >= static_cast<int>(d.levels.size())) {
        Log::ErrorF("QualitySettings.SetQualityLevel: no level {} (there are {})", index, d.levels.size());
        return;
    }
    // Nothing is drawn, so the expensive changes (anti-aliasing buffers) cost nothing here;
    // either way every value of the preset takes effect.
    d.currentLevel = index;
    // A copy, so edits made through Active() do not alter the preset and are lost when a level is
    // applied, even the current one.
    d.active = d.levels[index];
}

QualityLevel& QualitySettings::Active() {
    return RenderSystem::Display().active;
}

bool RenderSettings::Fog() {
    return RenderSystem::Display().fog;
}
void RenderSettings::SetFog(bool on) {
    RenderSystem::Display().fog = on;
}
float RenderSettings::FogDensity() {
    return RenderSystem::Display().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    RenderSystem::Display().fogDensity = density;
}

} // namespace engine
