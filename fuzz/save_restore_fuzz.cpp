// Any save text restored into a play scene, as a slot or as a between-scene file, restores what
// it can and logs the rest: never a crash, a hang or an exception out of the restore.
// The first byte chooses the kind of restore.
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "flow/objective_manager.h"
#include "framework/json_manager.h"
#include "framework/save_game_handler.h"
#include "framework/save_object.h"

#include <cstdint>
#include <memory>
#include <string>

using Brackwell::JsonManager::JsonManager;

namespace {
// One scene serves the whole run, so what one input restores is still there for the next; only the
// objective cache is emptied in between. The raw pointers stay valid because the runtime that made
// their objects lives beside them.
struct Scene {
    engine::Runtime rt{engine::RuntimeOptions{}};
    SaveGameHandler* handler = nullptr;
    ObjectiveManager* objectives = nullptr;
    Scene() {
        rt.SetActiveScene(rt.CreateScene("House"));
        engine::GameObject* player = rt.CreateObject("Player");
        engine::GameObject* gm = rt.CreateObject("GameManager");
        objectives = gm->AddComponent<ObjectiveManager>();
        // The id is the list's size before the push, so the two objectives get 0 and 1.
        for (const char* text : {"Find the key", "Open the cellar"})
            objectives->objectives.push_back(std::make_shared<ObjectiveModel>(
                static_cast<int>(objectives->objectives.size()), 1, text, "", false));
        handler = gm->AddComponent<SaveGameHandler>();
        handler->player = player;
        handler->objectives = objectives;
        using B = SaveableDataPair::DataBlockType;
        int n = 0;
        // One crate for each of three save types, so a single save text can reach three ways of
        // restoring. The objects share a name and differ by their pair's key: crate0, crate1,
        // crate2.
        for (auto type : {SaveObject::SaveType::TransformRigidbody, SaveObject::SaveType::RendererActive,
                          SaveObject::SaveType::ObjectActive}) {
            engine::GameObject* o = rt.CreateObject("Crate");
            o->AddComponent<engine::MeshRenderer>();
            o->AddComponent<engine::Rigidbody>();
            auto* save = o->AddComponent<SaveObject>();
            save->saveType = type;
            handler->saveableDataPairs.emplace_back(B::ISaveable, "crate" + std::to_string(n++), save,
                                                    std::vector<std::string>{});
        }
        // The crates' designer fields through an Attribute pair.
        handler->saveableDataPairs.emplace_back(B::Attribute, "fields",
                                                handler->saveableDataPairs[0].Instance.Get(),
                                                std::vector<std::string>{"saveType", "enabled", "nothing"});
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    static Scene* scene = new Scene();
    // Must come before the text is cut out, since size - 1 would wrap round to a huge length.
    if (size == 0) return 0;
    // With the cipher off the fuzzed bytes go in as plain text, and LoadText has to take whatever
    // they are; a refusal ends the run.
    JsonManager::enableEncryption = false;
    if (!JsonManager::LoadText(std::string(reinterpret_cast<const char*>(data + 1), size - 1))) std::abort();
    scene->objectives->objectiveCache.clear();
    // The lowest bit picks the kind: a first byte of 3 passes true, 2 passes false.
    scene->handler->LoadSavedSceneData((data[0] & 1) != 0);
    scene->rt.StepFrames(1, 0.02f);
    return 0;
}
