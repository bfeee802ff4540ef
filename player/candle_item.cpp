/*
 * Runs a candle's life in the hand as a small state machine driven by Update, animation clips and
 * coroutines. Select or EnableItem shows the model, lights the flame and may start Burn, which
 * shrinks the wax. Putting it away plays a clip and raises IsPressed, which Update reads as a
 * request to hide the model once no clip is playing. The wax object's Y scale is the only record
 * of the burn level; saving and the inventory value both convert from it.
 */
#include "player/candle_item.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/input_controller.h"
#include "framework/parser.h"
#include "framework/tools.h"
#include "player/held_inventory.h"
#include "player/held_item.h"
#include "player/held_item_save.h"
#include "player/inventory.h"
#include "player/item_switcher.h"

#include <fmt/format.h>

#include <cmath>

VREX_REFLECT(CandleItem) {
    using C = CandleItem;
    t.Base<engine::Behaviour>();
    t.Field("scriptManager", &C::scriptManager);
    t.Field("BlowOut", &C::BlowOut);
    t.Field("Candle", &C::Candle);
    t.Field("CandleFlame", &C::CandleFlame);
    t.Field("CandleLight", &C::CandleLight);
    t.Field("FlamePosition", &C::FlamePosition);
    t.Field("InventoryID", &C::InventoryID);
    t.Field("blowOutKeepCandle", &C::blowOutKeepCandle);
    t.Field("scaleKeepCandle", &C::scaleKeepCandle);
    t.Field("CandleGO", &C::CandleGO);
    t.Field("DrawAnimation", &C::DrawAnimation);
    t.Field("HideAnimation", &C::HideAnimation);
    t.Field("BlowOutAnimation", &C::BlowOutAnimation);
    t.Field("IdleAnimation", &C::IdleAnimation);
    t.Field("candleReduction", &C::candleReduction);
    t.Field("reductionRate", &C::reductionRate);
    t.Field("maxScale", &C::maxScale);
    t.Field("minScale", &C::minScale);
    t.Field("isSelected", &C::isSelected);
    t.Method("BlowOut_Event", &C::BlowOut_Event);
    t.Method("DeselectHide", &C::DeselectHide);
    t.Method("FlameBurnOut", &C::FlameBurnOut);
}

// Scene references that are already set win; only empty ones are looked up. The clips are resolved
// last because they are searched from CandleGO.
void CandleItem::Awake() {
    ScriptManager* registry = HeldItem::Registry(*this);
    if (registry && !scriptManager) scriptManager.Reset(registry);
    if (!CandleGO) CandleGO.Reset(HeldItem::Model(*this));
    anim.Reset(HeldItem::Clips(*this, CandleGO.Get()));
}

void CandleItem::Start() {
    if (ScriptManager* registry = scriptManager.Get()) {
        inputManager = registry->m_InputController;
        inventory.Reset(registry->GetScript<Inventory>());
    }
    if (!inventory) inventory.Reset(engine::FindObjectOfType<Inventory>());
    // The switcher sits two levels above in the designer's layout; the nearest one above
    // holds for any depth.
    switcher.Reset(GetComponentInParent<ItemSwitcher>());
}

bool CandleItem::Shown() const {
    return HeldItem::Shown(CandleGO.Get());
}

bool CandleItem::Playing() const {
    return HeldItem::Playing(anim);
}

// Without a wax object the level reads as 0, which ends Burn at once when minScale is above 0.
float CandleItem::WaxScale() const {
    engine::GameObject* wax = Candle.Get();
    return wax ? wax->transform().LocalScale().y : 0;
}

void CandleItem::SetWaxScale(float y) {
    if (engine::GameObject* wax = Candle.Get()) {
        engine::Vector3 s = wax->transform().LocalScale();
        wax->transform().SetLocalScale({s.x, y, s.z});
    }
}

void CandleItem::Flame(bool on) {
    HeldItem::SetShown(CandleFlame, on);
    HeldItem::SetShown(CandleLight, on);
}

void CandleItem::FlameBurnOut() {
    Flame(false);
}

void CandleItem::Select() {
    isSelected = true;
    // Drawn from the inventory, the candle is in hand and no longer in the bag; the blow-out
    // puts it back with its burn level. Left there, every draw and blow-out would add one.
    if (HeldInventory::Has(inventory.Get(), InventoryID))
        HeldInventory::RemoveUnit(inventory.Get(), InventoryID, drawnValue);
    // The value names one particular unit, so it is used up by this draw and cannot steer the next
    // one.
    drawnValue.clear();
    HeldItem::SetShown(CandleGO, true);
    HeldItem::Play(anim, DrawAnimation);
    Flame(true);
    if (ItemSwitcher* items = switcher.Get()) items->currentLightObject = items->GetIDByObject(&gameObject());
    if (candleReduction) StartCoroutine(Burn());
}

// Each frame removes a share of what is left, so the wax shrinks more slowly as it gets shorter:
// at scale 1, rate 0.1 and a 0.02 s frame it drops to 0.998. Below minScale the flame goes out,
// and a second later the hide clip plays.
engine::Routine CandleItem::Burn() {
    while (minScale <= WaxScale()) {
        float y = WaxScale();
        SetWaxScale(y - y * engine::Time::DeltaTime() * reductionRate);
        co_await engine::WaitForNextFrame();
    }
    FlameBurnOut();
    co_await engine::WaitForSeconds(1);
    HeldItem::Play(anim, HideAnimation);
    co_await engine::WaitUntil([this] { return !Playing(); });
    // Hands over to Update, which hides the model and clears the flag.
    IsPressed = true;
}

void CandleItem::Update() {
    if (InputController* input = inputManager.Get(); input && input->HasInputs())
        BlowOutKey = input->GetInput("Flashlight");
    // The flame is moved to the marker every frame, so it stays at the marker's place as the wax
    // shrinks.
    if (engine::Transform* top = FlamePosition.Get())
        if (engine::GameObject* flame = CandleFlame.Get()) flame->transform().SetPosition(top->Position());
    // A press counts only for a selected, unblocked candle with no clip running and no hide
    // already pending.
    if (BlowOutKey != engine::KeyCode::None && engine::Input::GetKeyDown(BlowOutKey) && !IsPressed &&
        isSelected && !Playing() && !IsBlocked) {
        HeldItem::Play(anim, BlowOutAnimation);
        // Ends Burn, so the wax keeps its present level for BlowOut_Event to judge and store.
        StopAllCoroutines();
        IsPressed = true;
    }
    if (IsPressed && !Playing()) {
        HeldItem::SetShown(CandleGO, false);
        IsPressed = false;
    }
}

// Puts out the flame and returns one unit to the inventory if that is enabled, the wax is still
// above scaleKeepCandle and there is space. The burn level travels along as the unit's stored
// value. It is registered by name for callers that look methods up through reflection.
void CandleItem::BlowOut_Event() {
    if (engine::Camera* cam = Brackwell::Utility::Tools::MainCamera())
        engine::AudioSource::PlayClipAtPoint(BlowOut.Get(), cam->transform().Position(), 0.35f);
    Flame(false);
    if (blowOutKeepCandle && WaxScale() > scaleKeepCandle && HeldInventory::HasSpace(inventory.Get()))
        HeldInventory::Add(inventory.Get(), InventoryID, 1, OnGetValue());
}

// Does nothing when the model is already hidden, so a second call cannot restart the clip or store
// another candle.
void CandleItem::Deselect() {
    if (!Shown()) return;
    if (ItemSwitcher* items = switcher.Get()) items->currentLightObject = -1;
    StopAllCoroutines();
    StartCoroutine(BlowOutRoutine());
    IsPressed = true;
}

engine::Routine CandleItem::BlowOutRoutine() {
    HeldItem::Play(anim, BlowOutAnimation);
    co_await engine::WaitUntil([this] { return !Playing(); });
    IsPressed = true;
}

// Puts the candle away with the hide clip in place of the blow-out clip; Update hides the model
// afterwards.
void CandleItem::DeselectHide() {
    if (!Shown()) return;
    if (ItemSwitcher* items = switcher.Get()) items->currentLightObject = -1;
    StopAllCoroutines();
    HeldItem::Play(anim, HideAnimation);
    IsPressed = true;
}

// Hides everything at once, with no clip to wait for and nothing returned to the inventory.
void CandleItem::Disable() {
    StopAllCoroutines();
    isSelected = false;
    Flame(false);
    HeldItem::SetShown(CandleGO, false);
}

// Brings the candle back already in hand: idle clip instead of the draw clip, and no unit is taken
// from the inventory.
void CandleItem::EnableItem() {
    isSelected = true;
    HeldItem::SetShown(CandleGO, true);
    HeldItem::Play(anim, IdleAnimation);
    Flame(true);
    if (candleReduction) StartCoroutine(Burn());
}

// Burn level as a percentage of the usable range: with minScale 0.2 and maxScale 1, a wax scale of
// 0.6 gives about 50.
std::string CandleItem::OnGetValue() {
    return fmt::format("{}", (WaxScale() - minScale) * 100 / (maxScale - minScale));
}

// Inverse of OnGetValue: with limits 0.2 and 1, "50" sets the scale to 0.6. Text that does not
// parse, or parses to infinity or NaN, leaves both the wax and drawnValue unchanged.
void CandleItem::OnSetValue(const std::string& value) {
    auto percent = Brackwell::Helpers::Parser::Convert<float>(value);
    if (!percent || !std::isfinite(percent.Value())) {
        engine::Log::Error(
            fmt::format("[CandleItem] stored burn level \"{}\" is not a number; the wax stays", value));
        return;
    }
    SetWaxScale(minScale + percent.Value() * (maxScale - minScale) / 100);
    drawnValue = value;
}

std::optional<engine::Json> CandleItem::OnSave() {
    return engine::Json{{"candleScale", WaxScale()}};
}

void CandleItem::OnLoad(const engine::Json& data) {
    // Starts from the present scale, which stays in force when the read fails.
    float y = WaxScale();
    if (HeldItemSave::Read(data, "CandleItem", "candleScale", y, 0, 1000)) SetWaxScale(y);
}
