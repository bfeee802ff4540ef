#include "world/game_manager_hud.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "framework/vrex_game_manager.h"

namespace {

// Catches the object a reference field names instead of writing it out.
class Capture : public engine::DumpContext {
public:
    engine::GameObject* found = nullptr;
    engine::Json ObjectRef(const engine::GameObject* o) override {
        found = const_cast<engine::GameObject*>(o);
        return nullptr;
    }
    engine::Json AssetRef(const engine::Object*) override { return nullptr; }
};

} // namespace

Vrex_GameManager* GameManagerHud::Manager() {
    if (Vrex_GameManager::IsInitialized()) return Vrex_GameManager::Instance();
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    return rt ? rt->FindObjectOfType<Vrex_GameManager>(true) : nullptr;
}

engine::GameObject* GameManagerHud::Object(std::string_view field) {
    Vrex_GameManager* gm = Manager();
    if (!gm) return nullptr;
    for (const engine::TypeInfo* t = engine::TypeRegistry::Get().Of(*gm); t; t = t->Base())
        for (const engine::FieldInfo& f : t->fields)
            if (f.name == field) {
                Capture capture;
                f.toJson(t->cast(gm), &capture);
                return capture.found;
            }
    return nullptr;
}

void GameManagerHud::SetActive(std::string_view field, bool on) {
    if (engine::GameObject* o = Object(field)) o->SetActive(on);
}
