/*
 * Runs a held flashlight through a set of flags, with clips setting the pace. Update handles the
 * item's key, works out whether a reload would be accepted, copies isOn to the lamp and then fits
 * the brightness to the battery. Code that switches the light therefore changes only isOn, and the
 * lamp follows at the next Update. Putting away and reloading are coroutines that finish once no
 * clip is playing, and a running reload blocks both Deselect and a second reload.
 */
#include "player/flashlight_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/light.h"
#include "framework/input_controller.h"
#include "framework/vrex_game_manager.h"
#include "player/held_inventory.h"
#include "player/held_item.h"
#include "player/held_item_save.h"
#include "player/inventory.h"
#include "player/item_switcher.h"
#include "player/light_key.h"

#include <algorithm>
#include <cmath>

VREX_REFLECT(FlashlightScript) {
    using F = FlashlightScript;
    t.Base<engine::Behaviour>();
    t.Field("scriptManager", &F::scriptManager);
    t.Field("FlashlightInventoryID", &F::FlashlightInventoryID);
    t.Field("LightObject", &F::LightObject);
    t.Field("audioSource", &F::audioSource);
    t.Field("ClickSound", &F::ClickSound);
    t.Field("batteryPercentage", &F::batteryPercentage);
    t.Field("canReloadPercent", &F::canReloadPercent);
    t.Field("FlashlightGO", &F::FlashlightGO);
    t.Field("DrawAnim", &F::DrawAnim);
    t.Field("HideAnim", &F::HideAnim);
    t.Field("ReloadAnim", &F::ReloadAnim);
    t.Field("IdleAnim", &F::IdleAnim);
    t.Field("ScareAnim", &F::ScareAnim);
    t.Field("NoPowerAnim", &F::NoPowerAnim);
    t.Field("DrawSpeed", &F::DrawSpeed);
    t.Field("HideSpeed", &F::HideSpeed);
    t.Field("ReloadSpeed", &F::ReloadSpeed);
    t.Field("ScareAnimSpeed", &F::ScareAnimSpeed);
    t.Field("NoPowerAnimSpeed", &F::NoPowerAnimSpeed);
    t.Field("CanReload", &F::CanReload);
    t.Field("isOn", &F::isOn);
    t.Field("isSelected", &F::isSelected);
    t.Field("isReloading", &F::isReloading);
    t.Field("noPower", &F::noPower);
    t.Field("batteryLifeInSec", &F::batteryLifeInSec);
    // The inventory sends "Reload" by name, so this string must stay as it is even if the method
    // is renamed.
    t.Method("Reload", &F::Reload);
    t.Method("Event_FlashlightOn", &F::Event_FlashlightOn);
    t.Method("Event_Scare", &F::Event_Scare);
}

// References that are already set are kept; the lookups only fill gaps. The model has to be
// settled before the clips are fetched, because Clips takes it as an argument. It stays hidden
// until Select or EnableItem shows it.
void FlashlightScript::Awake() {
    ScriptManager* registry = HeldItem::Registry(*this);
    if (registry && !scriptManager) scriptManager.Reset(registry);
    if (!FlashlightGO) FlashlightGO.Reset(HeldItem::Model(*this));
    if (!switcher) switcher.Reset(transform().Root().gameObject().GetComponentInChildren<ItemSwitcher>(true));
    AnimationComp.Reset(HeldItem::Clips(*this, FlashlightGO.Get()));
    HeldItem::SetShown(FlashlightGO, false);
}

void FlashlightScript::Start() {
    if (ScriptManager* registry = scriptManager.Get()) {
        gameManager = registry->m_GameManager;
        inputManager = registry->m_InputController;
        inventory.Reset(registry->GetScript<Inventory>());
    }
    // Covers both a missing registry and a registry that yields no Inventory.
    if (!inventory) inventory.Reset(engine::FindObjectOfType<Inventory>());
    if (ItemSwitcher* s = switcher.Get()) switcherID = s->GetIDByObject(&gameObject());
    HeldItem::SetSpeed(AnimationComp, DrawAnim, DrawSpeed);
    HeldItem::SetSpeed(AnimationComp, HideAnim, HideSpeed);
    HeldItem::SetSpeed(AnimationComp, ReloadAnim, ReloadSpeed);
    HeldItem::SetSpeed(AnimationComp, ScareAnim, ScareAnimSpeed);
    HeldItem::SetSpeed(AnimationComp, NoPowerAnim, NoPowerAnimSpeed);
    // A reload restores this starting charge, not a fixed 100: a light that starts at 80 goes back
    // to 80.
    defaultLightPercentagle = batteryPercentage;
}

bool FlashlightScript::Shown() const {
    return HeldItem::Shown(FlashlightGO.Get());
}

void FlashlightScript::Click() {
    if (engine::AudioSource* source = audioSource.Get(); source && ClickSound)
        source->PlayOneShot(ClickSound.Get());
}

void FlashlightScript::HideMeter() {
    if (Vrex_GameManager* gm = gameManager.Get()) gm->ShowLightPercentagle(batteryPercentage, false, nullptr);
}

void FlashlightScript::Update() {
    KeyStep();
    // Mirrors the test in Reload and comes after the key step, so it sees what that step changed.
    // The limit is strict: with canReloadPercent at 20, a charge of 20 is refused and 19.9 is
    // accepted.
    CanReload = Shown() && !isReloading && batteryPercentage < canReloadPercent;
    // Any playing clip keeps the scare alive, not just the scare clip.
    if (scare && !HeldItem::Playing(AnimationComp)) scare = false;
    if (engine::Light* lamp = LightObject.Get()) lamp->SetEnabled(isOn);
    BatteryStep();
}

void FlashlightScript::KeyStep() {
    HeldItem::LightKeyStep(*this, FlashlightInventoryID, !isBlocked && !isReloading, AnimationComp);
}

void FlashlightScript::BatteryStep() {
    engine::Light* lamp = LightObject.Get();
    if (batteryPercentage < 0) batteryPercentage = 0;
    batteryPercentage = std::min(batteryPercentage, 100.0f);
    if (batteryPercentage > 1) {
        // Rounds the charge up to the next 5 % step, with 100 % giving intensity 1. A charge of 52
        // gives ceil(10.4) = 11 and so 0.55.
        float target = 0.05f * std::ceil(batteryPercentage / 5);
        // Closes a fraction of the gap each frame, so the brightness glides between steps. The cap
        // at 1 keeps a frame longer than a second from overshooting the target.
        if (lamp) lamp->intensity += (target - lamp->intensity) * std::min(engine::Time::DeltaTime(), 1.0f);
        return;
    }
    // Reached at a charge of 1 or less. It waits for the current clip to end, and noPower then
    // makes this happen once until a reload clears it.
    if (!HeldItem::Playing(AnimationComp) && !noPower) {
        if (lamp) lamp->intensity = 0;
        HeldItem::Play(AnimationComp, NoPowerAnim);
        noPower = true;
    }
}

void FlashlightScript::Select() {
    HeldItem::SetShown(FlashlightGO, true);
    HeldItem::Play(AnimationComp, DrawAnim);
    isSelected = true;
}

void FlashlightScript::Deselect() {
    // During a reload the hide clip would start over the clip that ReloadRoutine is waiting on.
    if (!Shown() || isReloading) return;
    HideMeter();
    StartCoroutine(PutAway());
}

engine::Routine FlashlightScript::PutAway() {
    HeldItem::Play(AnimationComp, HideAnim);
    isOn = false;
    Click();
    // The light is already off here, but the model stays visible and isSelected stays true until
    // the hide clip ends.
    co_await engine::WaitUntil([this] { return !HeldItem::Playing(AnimationComp); });
    HeldItem::SetShown(FlashlightGO, false);
    isSelected = false;
}

void FlashlightScript::Disable() {
    isOn = isSelected = false;
    HideMeter();
    HeldItem::SetShown(FlashlightGO, false);
}

// Unlike Select, this skips the draw clip and switches the lamp on at once.
void FlashlightScript::EnableItem() {
    HeldItem::SetShown(FlashlightGO, true);
    HeldItem::Play(AnimationComp, IdleAnim);
    isOn = isSelected = true;
}

void FlashlightScript::Reload() {
    // A reload already under way takes no second battery.
    if (!Shown() || isReloading || !(batteryPercentage < canReloadPercent)) return;
    // Set before the coroutine starts, so a further call in the same frame is already refused.
    isReloading = true;
    StartCoroutine(ReloadRoutine());
}

engine::Routine FlashlightScript::ReloadRoutine() {
    HeldItem::Play(AnimationComp, ReloadAnim);
    isOn = false;
    Click();
    // The old charge stays until the clip ends. Clearing noPower lets the no-power clip play again
    // the next time the battery is flat.
    co_await engine::WaitUntil([this] { return !HeldItem::Playing(AnimationComp); });
    noPower = false;
    isReloading = false;
    batteryPercentage = defaultLightPercentagle;
}

// A toggle, so the result depends on the current state: two events in a row leave the lamp as it
// was.
void FlashlightScript::Event_FlashlightOn() {
    isOn = !isOn;
    Click();
}

void FlashlightScript::Event_Scare() {
    if (engine::Animation* anim = AnimationComp.Get(); anim && !ScareAnim.empty()) anim->Play(ScareAnim);
    scare = true;
}

std::optional<engine::Json> FlashlightScript::OnSave() {
    return engine::Json{{"batteryPercentage", batteryPercentage}};
}

// The bounds 0 and 100 match the range that BatteryStep keeps.
void FlashlightScript::OnLoad(const engine::Json& data) {
    HeldItemSave::Read(data, "FlashlightScript", "batteryPercentage", batteryPercentage, 0, 100);
}
