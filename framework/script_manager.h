#pragma once
// The player's registry: the player's own scripts, cameras and sound sources are reached here.
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "framework/singleton.h"

#include <type_traits>

namespace engine {
class AudioSource;
class Camera;
} // namespace engine
class Vrex_GameManager;
class InputController;
class ItemSwitcher;
class InteractManager;
class Inventory;
class PlayerFunctions;

class ScriptManager : public Singleton<ScriptManager> {
public:
    engine::Handle<Vrex_GameManager> m_GameManager;
    engine::Handle<InputController> m_InputController;
    engine::Handle<engine::Camera> MainCamera;
    engine::Handle<engine::Camera> ArmsCamera;
    engine::Handle<engine::AudioSource> AmbienceSource;
    engine::Handle<engine::AudioSource> SoundEffects;
    // Found at creation; held loosely so the registry does not depend on the player's headers.
    engine::Handle<engine::Component> bl_ItemSwitcher;
    engine::Handle<engine::Component> bl_InteractManager;
    engine::Handle<engine::Component> bl_Inventory;
    engine::Handle<engine::Component> bl_PlayerFunctions;
    bool ScriptEnabledGlobal = false;
    bool ScriptGlobalState = false;

    void Awake() override;
    void Start() override;

    // The registered script of type T; nothing for a type the registry does not know.
    template <typename T> T* GetScript() const;

private:
    template <typename T> static T* As(const engine::Handle<engine::Component>& h) {
        return dynamic_cast<T*>(h.Get());
    }
};

template <typename T> T* ScriptManager::GetScript() const {
    if constexpr (std::is_same_v<T, ItemSwitcher>)
        return As<T>(bl_ItemSwitcher);
    else if constexpr (std::is_same_v<T, InputController>)
        return m_InputController.Get();
    else if constexpr (std::is_same_v<T, Vrex_GameManager>)
        return m_GameManager.Get();
    else if constexpr (std::is_same_v<T, InteractManager>)
        return As<T>(bl_InteractManager);
    else if constexpr (std::is_same_v<T, Inventory>)
        return As<T>(bl_Inventory);
    else if constexpr (std::is_same_v<T, PlayerFunctions>)
        return As<T>(bl_PlayerFunctions);
    else
        return nullptr;
}
