// Any project settings file starts the engine without harm, every section that a folder reads
// included, and the fixed step it leaves is one a frame can run.
#include "data_fuzz_support.h"
#include "engine/core/project_settings.h"
#include "engine/core/runtime.h"
#include "engine/render/render_system.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Write("project.json", data, size);
    engine::Runtime rt(engine::RuntimeOptions{.dataFolder = fuzzing::DataFolder().string()});
    const float step = rt.Settings().fixedStep;
    if (!std::isfinite(step) || step < engine::ProjectSettings::minFixedStep ||
        step > engine::ProjectSettings::maxFixedStep)
        std::abort();
    engine::RenderSystem::Display();
    rt.StepFrames(2, 0.02f);
    return 0;
}
