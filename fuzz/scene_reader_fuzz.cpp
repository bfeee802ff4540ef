// Any scene file loads without harm: bad entries are logged, the rest is built and plays a frame.
#include "data_fuzz_support.h"
#include "engine/core/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Write("scenes/Fuzz.json", data, size);
    engine::Runtime rt(engine::RuntimeOptions{.dataFolder = fuzzing::DataFolder().string()});
    if (rt.LoadSceneNow("Fuzz")) rt.StepFrames(1, 0.02f);
    return 0;
}
