#pragma once
// The held flashlight: its lamp is switched by its clips' event, its light level follows the
// battery in steps of 5 %, and a battery reloads it. Its own key ("Flashlight") draws and puts
// it away.

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "framework/i_saveable.h"
#include "player/i_reloadable.h"
#include "player/i_switcher.h"

#include <string>

namespace engine {
class Animation;
class AudioSource;
class Light;
} // namespace engine
class InputController;
class Inventory;
class ItemSwitcher;
class ScriptManager;
class Vrex_GameManager;

class FlashlightScript : public engine::Behaviour,
                         public ISwitcher,
                         public ISaveableArmsItem,
                         public IReloadable {
public:
    engine::Handle<ScriptManager> scriptManager;
    engine::Handle<InputController> inputManager;
    engine::Handle<Inventory> inventory;
    engine::Handle<ItemSwitcher> switcher;
    engine::Handle<Vrex_GameManager> gameManager;
    engine::Handle<engine::Animation> AnimationComp;
    int switcherID = -1;
    int FlashlightInventoryID = -1;
    engine::Handle<engine::Light> LightObject;
    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<engine::AudioClip> ClickSound;
    float batteryPercentage = 100;
    float canReloadPercent = 0;
    engine::Handle<engine::GameObject> FlashlightGO;
    std::string DrawAnim, HideAnim, ReloadAnim, IdleAnim, ScareAnim, NoPowerAnim;
    float DrawSpeed = 1, HideSpeed = 1, ReloadSpeed = 1, ScareAnimSpeed = 1, NoPowerAnimSpeed = 1;
    engine::KeyCode UseItemKey = engine::KeyCode::None;
    // Read by the inventory by name before it sends "Reload": true only when a reload would be
    // accepted, so that no battery is spent on a light that would ignore it.
    bool CanReload = false;
    bool isOn = false, isSelected = false, isReloading = false, isPressed = false, isBlocked = false;
    bool noPower = false, scare = false;
    float defaultLightPercentagle = 100;
    float batteryLifeInSec = 300;

    void Select() override;
    void Deselect() override;
    void Disable() override;
    void EnableItem() override;
    void OnItemBlock(bool blocked) override { isBlocked = blocked; }
    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;
    void Reload() override;
    bool ReadyToReload() const override { return CanReload; }
    void Event_FlashlightOn();
    void Event_Scare();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool Shown() const;
    void KeyStep();
    void BatteryStep();
    void Click();
    void HideMeter();
    engine::Routine PutAway();
    engine::Routine ReloadRoutine();
};
