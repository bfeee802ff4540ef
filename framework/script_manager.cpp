/*
 * Fills the player's registry at creation and raises its two state flags on start. Awake takes the
 * inventory from the game manager and finds the other three scripts by type name through the type
 * registry. GetScript later casts these handles to the concrete type, so a script that was not
 * found comes back as null there.
 */
#include "framework/script_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/render/camera.h"
#include "framework/input_controller.h"
#include "framework/vrex_game_manager.h"
#include "player/inventory.h"

namespace {
// The first component registered under `typeName` (or a type derived from it) on `go`.
engine::Component* ComponentByType(const engine::GameObject& go, const char* typeName) {
    // A name the registry lacks yields null, the same result as an absent component.
    const engine::TypeInfo* wanted = engine::TypeRegistry::Get().Find(typeName);
    if (!wanted) return nullptr;
    for (auto& c : go.Components()) {
        const engine::TypeInfo* type = engine::TypeRegistry::Get().Of(*c);
        if (type && type->IsA(wanted)) return c.get();
    }
    return nullptr;
}

// Depth first: the object itself is tried, then each child's whole subtree in order, so a match
// deep under the first child wins over the second child.
engine::Component* ComponentInChildren(const engine::GameObject& go, const char* typeName) {
    if (auto* c = ComponentByType(go, typeName)) return c;
    for (engine::Transform* child : go.transform().Children())
        if (auto* c = ComponentInChildren(child->gameObject(), typeName)) return c;
    return nullptr;
}
} // namespace

void ScriptManager::Awake() {
    // The game manager's creation step runs first (its execution order) and has cached it.
    if (auto* manager = m_GameManager.Get()) bl_Inventory.Reset(manager->inventoryScript.Get());
    // The item switcher may sit on any descendant, while the next two must be on this same object.
    bl_ItemSwitcher.Reset(ComponentInChildren(gameObject(), "ItemSwitcher"));
    bl_InteractManager.Reset(ComponentByType(gameObject(), "InteractManager"));
    bl_PlayerFunctions.Reset(ComponentByType(gameObject(), "PlayerFunctions"));
}

void ScriptManager::Start() {
    ScriptEnabledGlobal = true;
    ScriptGlobalState = true;
}

// The four bl_ handles are not listed, since Awake fills them.
VREX_REFLECT(ScriptManager) {
    t.Base<engine::Behaviour>();
    t.Field("m_GameManager", &ScriptManager::m_GameManager);
    t.Field("m_InputController", &ScriptManager::m_InputController);
    t.Field("MainCamera", &ScriptManager::MainCamera);
    t.Field("ArmsCamera", &ScriptManager::ArmsCamera);
    t.Field("AmbienceSource", &ScriptManager::AmbienceSource);
    t.Field("SoundEffects", &ScriptManager::SoundEffects);
    t.Field("ScriptEnabledGlobal", &ScriptManager::ScriptEnabledGlobal);
    t.Field("ScriptGlobalState", &ScriptManager::ScriptGlobalState);
}
