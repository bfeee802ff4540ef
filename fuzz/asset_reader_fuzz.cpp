// Any data asset file, single or a table, loads without harm; every entry it names is read.
#include "data_fuzz_support.h"
#include "engine/core/data_json.h"
#include "engine/core/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Write("assets/fuzz.json", data, size);
    engine::Runtime rt(
        engine::RuntimeOptions{.dataFolder = fuzzing::DataFolder().string(), .makeSystems = false});
    rt.Assets().Load("fuzz", false);
    auto json = engine::DataJson::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (json && json.Value().is_object() && json.Value().contains("assets") &&
        json.Value()["assets"].is_array())
        for (const auto& entry : json.Value()["assets"])
            if (entry.is_object() && entry.contains("name") && entry["name"].is_string())
                rt.Assets().Load("fuzz/" + entry["name"].get<std::string>(), false);
    return 0;
}
