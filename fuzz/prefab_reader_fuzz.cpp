// Any prefab file builds without harm, as a template, inside a scene and as copies of either.
#include "data_fuzz_support.h"
#include "engine/core/runtime.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Write("prefabs/Fuzz.json", data, size);
    engine::Runtime rt(engine::RuntimeOptions{.dataFolder = fuzzing::DataFolder().string()});
    auto scene = engine::Json::parse(R"({"objects": [{"id": "a", "name": "A", "prefab": "Fuzz"},
        {"name": "B", "prefab": "Fuzz", "children": [{"prefab": "Fuzz"}]}]})");
    if (!rt.LoadSceneFromJson(scene, "S", "fuzz scene")) std::abort();
    if (engine::GameObject* templ = rt.Assets().LoadPrefab("Fuzz", false)) rt.Instantiate(*templ);
    if (engine::GameObject* a = rt.Find("A")) rt.Instantiate(*a, &a->transform());
    rt.StepFrames(1, 0.02f);
    return 0;
}
