#pragma once
// The held candle: it burns its wax down while held, is blown out by its own key
// ("Flashlight") or by being put away, and goes back into the inventory with its burn level
// when enough wax is left. A candle left burning goes out by itself.

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "framework/i_saveable.h"
#include "player/i_item_value_provider.h"
#include "player/i_switcher.h"

#include <string>

namespace engine {
class Animation;
class Transform;
} // namespace engine
class InputController;
class Inventory;
class ItemSwitcher;
class ScriptManager;

class CandleItem : public engine::Behaviour,
                   public ISwitcher,
                   public ISaveableArmsItem,
                   public IItemValueProvider {
public:
    engine::Handle<ScriptManager> scriptManager;
    engine::Handle<InputController> inputManager;
    engine::Handle<Inventory> inventory;
    engine::Handle<ItemSwitcher> switcher;
    engine::Handle<engine::AudioClip> BlowOut;
    // The wax body; its local Y scale is the burn level.
    engine::Handle<engine::GameObject> Candle;
    engine::Handle<engine::GameObject> CandleFlame;
    engine::Handle<engine::GameObject> CandleLight;
    engine::Handle<engine::Transform> FlamePosition;
    int InventoryID = -1;
    bool blowOutKeepCandle = false;
    float scaleKeepCandle = 0;
    engine::Handle<engine::GameObject> CandleGO;
    std::string DrawAnimation, HideAnimation, BlowOutAnimation, IdleAnimation;
    bool candleReduction = false;
    float reductionRate = 0;
    float maxScale = 1;
    float minScale = 0;
    engine::KeyCode BlowOutKey = engine::KeyCode::None;
    bool isSelected = false, IsPressed = false, IsBlocked = false;

    void Select() override;
    void Deselect() override;
    void Disable() override;
    void EnableItem() override;
    void OnItemBlock(bool blocked) override { IsBlocked = blocked; }
    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;
    std::string OnGetValue() override;
    void OnSetValue(const std::string& value) override;
    void BlowOut_Event();
    void DeselectHide();
    void FlameBurnOut();

    float WaxScale() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool Shown() const;
    bool Playing() const;
    void SetWaxScale(float y);
    void Flame(bool on);
    engine::Routine Burn();
    engine::Routine BlowOutRoutine();
    engine::Handle<engine::Animation> anim;
    // The stored value of the unit being drawn, so that the draw takes that very unit out of
    // the bag; with two candles carried, taking the other would swap their burn levels.
    std::string drawnValue;
};
