#pragma once
// A generic held object: drawn, put away and lowered; it answers "Reload" with its clip.

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "player/i_reloadable.h"
#include "player/i_switcher.h"

#include <string>

namespace engine {
class Animation;
class AudioSource;
} // namespace engine
class InputController;
class Inventory;
class ItemSwitcher;
class ScriptManager;

class OtherObjects : public engine::Behaviour, public ISwitcher, public IReloadable {
public:
    engine::Handle<ScriptManager> scriptManager;
    engine::Handle<InputController> inputManager;
    engine::Handle<Inventory> inventory;
    engine::Handle<ItemSwitcher> switcher;
    engine::Handle<engine::Animation> anim;
    engine::Handle<engine::AudioSource> audioSource;
    int switcherID = -1;
    engine::Handle<engine::GameObject> Obj_Hold;
    engine::Handle<engine::GameObject> LanternGO;
    int lanternInventoryID = -1;
    float timeWaitToReload = 0;
    std::string DrawAnim, HideAnim, ReloadAnim, IdleAnim;
    float DrawSpeed = 1, HideSpeed = 1, ReloadSpeed = 1;
    engine::Handle<engine::AudioClip> ShowSound, HideSound, ReloadOilSound;
    float ShowVolume = 1, HideVolume = 1, ReloadVolume = 1;
    engine::KeyCode UseItemKey = engine::KeyCode::None;
    bool isSelected = false, isSelecting = false, isReloading = false, isPressed = false, isBlocked = false;
    bool blockPlayed = false;
    // The designer's word on whether the object can be reloaded at all; the inventory reads
    // `CanReload`, which also needs the object in hand and no reload running.
    bool reloadable = false;
    bool CanReload = false;

    void Select() override;
    void Deselect() override;
    void Disable() override;
    void EnableItem() override;
    void OnItemBlock(bool blocked) override;
    void Reload() override;
    bool ReadyToReload() const override { return CanReload; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool Shown() const;
    void Sound(const engine::Handle<engine::AudioClip>& clip, float volume);
    engine::Routine Selecting();
    engine::Routine PutAway();
    engine::Routine ReloadRoutine();
    engine::Routine RaiseAfterBlock();
};
