/*
 * Runs a held object through drawing, putting away, lowering and reloading. Awake and Start look
 * up the models, clips and sounds; after that, calls such as Select, Deselect and Reload start
 * clips and coroutines that flip a few shared flags. Update reads those flags each frame and hides
 * both models once isSelected and isSelecting are both false, so a method that wants the object
 * visible must set a flag as well as show the model.
 */
#include "player/other_objects.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/input/input.h"
#include "framework/input_controller.h"
#include "player/held_inventory.h"
#include "player/held_item.h"
#include "player/inventory.h"
#include "player/item_switcher.h"
#include "player/light_key.h"

VREX_REFLECT(OtherObjects) {
    using O = OtherObjects;
    t.Base<engine::Behaviour>();
    t.Field("scriptManager", &O::scriptManager);
    t.Field("Obj_Hold", &O::Obj_Hold);
    t.Field("LanternGO", &O::LanternGO);
    t.Field("lanternInventoryID", &O::lanternInventoryID);
    t.Field("timeWaitToReload", &O::timeWaitToReload);
    t.Field("DrawAnim", &O::DrawAnim);
    t.Field("HideAnim", &O::HideAnim);
    t.Field("ReloadAnim", &O::ReloadAnim);
    t.Field("IdleAnim", &O::IdleAnim);
    t.Field("DrawSpeed", &O::DrawSpeed);
    t.Field("HideSpeed", &O::HideSpeed);
    t.Field("ReloadSpeed", &O::ReloadSpeed);
    t.Field("ShowSound", &O::ShowSound);
    t.Field("ShowVolume", &O::ShowVolume);
    t.Field("HideSound", &O::HideSound);
    t.Field("HideVolume", &O::HideVolume);
    t.Field("ReloadOilSound", &O::ReloadOilSound);
    t.Field("ReloadVolume", &O::ReloadVolume);
    t.Field("isSelected", &O::isSelected);
    t.Field("reloadable", &O::reloadable);
    t.Field("CanReload", &O::CanReload);
    t.Method("Reload", &O::Reload);
}

void OtherObjects::Awake() {
    ScriptManager* registry = HeldItem::Registry(*this);
    if (registry && !scriptManager) scriptManager.Reset(registry);
    if (!switcher) switcher.Reset(transform().Root().gameObject().GetComponentInChildren<ItemSwitcher>(true));
    // The model has to be settled before the next steps, since both the clip lookup and the audio
    // source are taken from it. A model that is already assigned is kept.
    if (!LanternGO) LanternGO.Reset(HeldItem::Model(*this));
    anim.Reset(HeldItem::Clips(*this, LanternGO.Get()));
    if (engine::GameObject* model = LanternGO.Get())
        audioSource.Reset(model->GetComponent<engine::AudioSource>());
}

void OtherObjects::Start() {
    if (ScriptManager* registry = scriptManager.Get()) {
        inputManager = registry->m_InputController;
        inventory.Reset(registry->GetScript<Inventory>());
    }
    if (!inventory) inventory.Reset(engine::FindObjectOfType<Inventory>());
    // Without a switcher the ID keeps its default of -1.
    if (ItemSwitcher* s = switcher.Get()) switcherID = s->GetIDByObject(&gameObject());
    HeldItem::SetSpeed(anim, DrawAnim, DrawSpeed);
    HeldItem::SetSpeed(anim, HideAnim, HideSpeed);
    HeldItem::SetSpeed(anim, ReloadAnim, ReloadSpeed);
}

bool OtherObjects::Shown() const {
    return HeldItem::Shown(LanternGO.Get());
}

void OtherObjects::Sound(const engine::Handle<engine::AudioClip>& clip, float volume) {
    HeldItem::PlayOneShot(audioSource, clip, volume);
}

void OtherObjects::Select() {
    // Raised before the models are shown: isSelected comes only after the short wait in Selecting,
    // and with both flags false Update would hide the object again.
    isSelecting = true;
    HeldItem::SetShown(LanternGO, true);
    HeldItem::SetShown(Obj_Hold, true);
    HeldItem::Play(anim, DrawAnim);
    Sound(ShowSound, ShowVolume);
    StartCoroutine(Selecting());
}

engine::Routine OtherObjects::Selecting() {
    co_await engine::WaitForSeconds(0.01f);
    isSelected = true;
}

void OtherObjects::Deselect() {
    // isSelected stays true here, which keeps the model visible while the hide clip plays; PutAway
    // clears it once the clip has ended.
    isSelecting = false;
    Sound(HideSound, HideVolume);
    if (Shown()) StartCoroutine(PutAway());
}

engine::Routine OtherObjects::PutAway() {
    HeldItem::Play(anim, HideAnim);
    co_await engine::WaitUntil([this] { return !HeldItem::Playing(anim); });
    isSelected = false;
}

void OtherObjects::Disable() {
    // Drops the object without clip or sound; the next Update hides the models.
    isSelected = isSelecting = false;
}

void OtherObjects::EnableItem() {
    // Skips the draw clip, the sound and the wait in Selecting, so the object counts as selected
    // at once.
    isSelected = true;
    HeldItem::SetShown(LanternGO, true);
    HeldItem::Play(anim, IdleAnim);
}

void OtherObjects::OnItemBlock(bool blocked) {
    // Stored even when the object is not selected, because Update passes it to the light key step.
    isBlocked = blocked;
    if (!isSelected) return;
    if (HeldItem::LowerWhileBlocked(anim, HideAnim, blocked, blockPlayed)) StartCoroutine(RaiseAfterBlock());
}

engine::Routine OtherObjects::RaiseAfterBlock() {
    co_await engine::WaitUntil([this] { return !HeldItem::Playing(anim); });
    HeldItem::Play(anim, DrawAnim);
}

void OtherObjects::Reload() {
    // A second call during a reload is dropped, so the clip and its sound do not overlap.
    if (!Shown() || isReloading) return;
    isReloading = true;
    StartCoroutine(ReloadRoutine());
}

engine::Routine OtherObjects::ReloadRoutine() {
    HeldItem::Play(anim, ReloadAnim);
    // The reload ends after this time, not when the clip does; timeWaitToReload therefore also
    // sets how soon another reload may start.
    co_await engine::WaitForSeconds(timeWaitToReload);
    Sound(ReloadOilSound, ReloadVolume);
    isReloading = false;
}

void OtherObjects::Update() {
    HeldItem::LightKeyStep(*this, lanternInventoryID, !isBlocked, anim);
    CanReload = reloadable && Shown() && !isReloading;
    if (!isSelected && !isSelecting) {
        HeldItem::SetShown(Obj_Hold, false);
        HeldItem::SetShown(LanternGO, false);
    }
}
