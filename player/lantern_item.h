/*
 * Declares a held light that outside code drives through three interfaces: ISwitcher takes it out,
 * puts it away or blocks it, ISaveableArmsItem stores and restores it, and IReloadable refills it.
 * The handles, the key and the selection flags are public members, which is what lets the
 * LightKeyStep template read and change them directly. ReadyToReload computes nothing: it returns
 * the stored CanReload flag, so its answer is as fresh as the last write to that flag.
 */
#pragma once
// The held oil lantern: it burns oil while held, dims in steps, drives the HUD light meter and
// is refilled with oil. Its own key ("Flashlight") draws and puts it away.

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/input/key_code.h"
#include "framework/i_saveable.h"
#include "player/i_reloadable.h"
#include "player/i_switcher.h"

#include <string>

namespace engine {
class Animation;
class AudioSource;
class HingeJoint;
class Light;
} // namespace engine
class InputController;
class Inventory;
class ItemSwitcher;
class ScriptManager;
class Vrex_GameManager;

class LanternItem : public engine::Behaviour, public ISwitcher, public ISaveableArmsItem, public IReloadable {
public:
    // A default HingeData equals one filled with zeros, so the struct alone cannot tell whether a
    // pose was stored in it.
    struct HingeData {
        engine::Vector3 Position{0, 0, 0};
        engine::Vector3 Rotation{0, 0, 0};
    };

    engine::Handle<ScriptManager> scriptManager;
    engine::Handle<InputController> inputManager;
    engine::Handle<Inventory> inventory;
    engine::Handle<ItemSwitcher> switcher;
    engine::Handle<Vrex_GameManager> gameManager;
    engine::Handle<engine::Animation> anim;
    engine::Handle<engine::AudioSource> audioSource;
    // LightKeyStep compares this with the switcher's currentLightObject and currentItem and passes
    // it to SelectItem, so it has to be the switcher's own number for this light.
    int switcherID = -1;
    engine::Handle<engine::Light> LanternLight;
    float oilLifeInSec = 300;
    float oilPercentage = 100;
    float lightReductionRate = 5;
    float canReloadPercent = 0;
    float hideIntensitySpeed = 0;
    float oilReloadSpeed = 0;
    float timeWaitToReload = 0;
    int lanternInventoryID = -1;
    bool useHingeJoint = false;
    engine::Handle<engine::HingeJoint> hingeLantern;
    float secondDrawDiff = 0;
    HingeData defaultHinge;
    bool hingeDataSet = false;
    bool limitsFixed = false;
    engine::Handle<engine::GameObject> LanternGO;
    std::string DrawAnim, HideAnim, ReloadAnim, IdleAnim;
    float DrawSpeed = 1, HideSpeed = 1, ReloadSpeed = 1;
    engine::Handle<engine::AudioClip> ShowSound, HideSound, ReloadOilSound;
    float ShowVolume = 1, HideVolume = 1, ReloadVolume = 1;
    // LightKeyStep refreshes this while the input controller has inputs and otherwise keeps the
    // last key. With None it ignores presses.
    engine::KeyCode UseItemKey = engine::KeyCode::None;
    // In LightKeyStep a true isSelected is enough for a press to put the light away. isPressed is
    // set there when a press is acted on, and cleared by a later call that acts on none.
    bool isSelected = false, isSelecting = false, isReloading = false, isPressed = false, isBlocked = false;
    bool blockPlayed = false;
    float reductionFactor = 0;
    float reduceIntensity = 0;
    float oldIntensity = 0;
    float fullIntnesity = 0;
    float defaultOilPercentagle = 100;
    // White with zero alpha at the start.
    engine::Color FlameTint{1, 1, 1, 0};
    // True only when a refill would be accepted (in hand, low, no refill running), so that the
    // inventory spends no oil on a lantern that would ignore it.
    bool CanReload = false;

    void Select() override;
    void Deselect() override;
    void Disable() override;
    void EnableItem() override;
    void OnItemBlock(bool blocked) override;
    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;
    void Reload() override;
    bool ReadyToReload() const override { return CanReload; }

    void Awake() override;
    void Start() override;
    void Update() override;

    float Intensity() const;

private:
    bool Shown() const;
    void SetIntensity(float value);
    void SetFlameAlpha(float alpha);
    void ApplyFlame();
    void RecordHinge();
    void Sound(const engine::Handle<engine::AudioClip>& clip, float volume);
    void KeyStep();
    void OilStep();
    engine::Routine DrawRoutine();
    engine::Routine PutAway();
    engine::Routine Refill();
    engine::Routine Dim();
    engine::Routine RaiseAfterBlock();
};
