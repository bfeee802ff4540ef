/*
 * Runs a hand lantern whose light and flame fade in and out and grow weaker as its oil burns.
 * Select and Deselect start coroutines that move the light's intensity over several frames, while
 * Update handles the key, the reload state and the oil. Two flags tie them together: isSelecting
 * covers the time from the start of a draw, and isSelected lasts from the end of the draw to the
 * end of the put-away. OilStep burns oil while isSelected is set and hides the model when both
 * flags are clear. Flame changes collect in FlameTint and reach the material once per update.
 */
#include "player/lantern_item.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "framework/input_controller.h"
#include "framework/vrex_game_manager.h"
#include "player/held_inventory.h"
#include "player/held_item.h"
#include "player/held_item_save.h"
#include "player/inventory.h"
#include "player/item_switcher.h"
#include "player/light_key.h"

#include <algorithm>

VREX_REFLECT(LanternItem::HingeData) {
    t.Field("Position", &LanternItem::HingeData::Position);
    t.Field("Rotation", &LanternItem::HingeData::Rotation);
}

VREX_REFLECT(LanternItem) {
    using L = LanternItem;
    t.Base<engine::Behaviour>();
    t.Field("scriptManager", &L::scriptManager);
    t.Field("LanternLight", &L::LanternLight);
    t.Field("oilLifeInSec", &L::oilLifeInSec);
    t.Field("oilPercentage", &L::oilPercentage);
    t.Field("lightReductionRate", &L::lightReductionRate);
    t.Field("canReloadPercent", &L::canReloadPercent);
    t.Field("hideIntensitySpeed", &L::hideIntensitySpeed);
    t.Field("oilReloadSpeed", &L::oilReloadSpeed);
    t.Field("timeWaitToReload", &L::timeWaitToReload);
    t.Field("lanternInventoryID", &L::lanternInventoryID);
    t.Field("useHingeJoint", &L::useHingeJoint);
    t.Field("hingeLantern", &L::hingeLantern);
    t.Field("secondDrawDiff", &L::secondDrawDiff);
    t.Field("defaultHinge", &L::defaultHinge);
    t.Field("LanternGO", &L::LanternGO);
    t.Field("DrawAnim", &L::DrawAnim);
    t.Field("HideAnim", &L::HideAnim);
    t.Field("ReloadAnim", &L::ReloadAnim);
    t.Field("IdleAnim", &L::IdleAnim);
    t.Field("DrawSpeed", &L::DrawSpeed);
    t.Field("HideSpeed", &L::HideSpeed);
    t.Field("ReloadSpeed", &L::ReloadSpeed);
    t.Field("ShowSound", &L::ShowSound);
    t.Field("ShowVolume", &L::ShowVolume);
    t.Field("HideSound", &L::HideSound);
    t.Field("HideVolume", &L::HideVolume);
    t.Field("ReloadOilSound", &L::ReloadOilSound);
    t.Field("ReloadVolume", &L::ReloadVolume);
    t.Field("isSelected", &L::isSelected);
    t.Field("isReloading", &L::isReloading);
    t.Field("reductionFactor", &L::reductionFactor);
    t.Field("reduceIntensity", &L::reduceIntensity);
    t.Field("oldIntensity", &L::oldIntensity);
    t.Field("fullIntnesity", &L::fullIntnesity);
    t.Field("FlameTint", &L::FlameTint);
    t.Field("CanReload", &L::CanReload);
    t.Method("Reload", &L::Reload);
}

namespace {
// The flame is the first material on the renderer of the light's first child. A gap anywhere in
// that chain gives null, and the flame is then left alone.
engine::Material* FlameMaterial(const engine::Handle<engine::Light>& light) {
    engine::Light* l = light.Get();
    if (!l || l->transform().ChildCount() == 0) return nullptr;
    auto* renderer = l->transform().GetChild(0)->gameObject().GetComponent<engine::Renderer>();
    return renderer && !renderer->materials.empty() ? renderer->materials.front().Get() : nullptr;
}
} // namespace

void LanternItem::Awake() {
    ScriptManager* registry = HeldItem::Registry(*this);
    if (registry && !scriptManager) scriptManager.Reset(registry);
    if (!switcher) switcher.Reset(transform().Root().gameObject().GetComponentInChildren<ItemSwitcher>(true));
    // The model must be settled before the next lines, which take the animation and the audio
    // source from it.
    if (!LanternGO) LanternGO.Reset(HeldItem::Model(*this));
    anim.Reset(HeldItem::Clips(*this, LanternGO.Get()));
    if (engine::GameObject* model = LanternGO.Get())
        audioSource.Reset(model->GetComponent<engine::AudioSource>());
    // The designer's intensity has to be read before SetIntensity(0) below, or each later fade
    // would aim at darkness. The three copies then part ways: fullIntnesity is the level after a
    // refill, oldIntensity the level a draw returns to, and reduceIntensity the level dimming has
    // come down to.
    fullIntnesity = oldIntensity = reduceIntensity = Intensity();
    if (engine::Material* flame = FlameMaterial(LanternLight)) FlameTint = flame->GetColor("_TintColor");
    FlameTint.a = 0;
    SetIntensity(0);
    // Taken before any loaded value can replace oilPercentage, so a refill brings back the
    // designer's amount.
    defaultOilPercentagle = oilPercentage;
    // The oil level at which the next dimming step is due. With 100 percent oil and a rate of 5,
    // that is 95.
    reductionFactor = oilPercentage - lightReductionRate;
}

void LanternItem::Start() {
    if (ScriptManager* registry = scriptManager.Get()) {
        inputManager = registry->m_InputController;
        inventory.Reset(registry->GetScript<Inventory>());
    }
    gameManager.Reset(Vrex_GameManager::Instance());
    if (!inventory) inventory.Reset(engine::FindObjectOfType<Inventory>());
    // The lantern's own index in the switcher's ItemList, or -1 if it is not listed there.
    if (ItemSwitcher* s = switcher.Get()) switcherID = s->GetIDByObject(&gameObject());
    HeldItem::SetSpeed(anim, DrawAnim, DrawSpeed);
    HeldItem::SetSpeed(anim, HideAnim, HideSpeed);
    HeldItem::SetSpeed(anim, ReloadAnim, ReloadSpeed);
}

float LanternItem::Intensity() const {
    engine::Light* l = LanternLight.Get();
    return l ? l->intensity : 0;
}

void LanternItem::SetIntensity(float value) {
    if (engine::Light* l = LanternLight.Get()) l->intensity = value;
}

// Changes the stored tint alone; ApplyFlame writes it to the material at the end of OilStep.
void LanternItem::SetFlameAlpha(float alpha) {
    FlameTint.a = alpha;
}

void LanternItem::ApplyFlame() {
    if (engine::Material* flame = FlameMaterial(LanternLight)) flame->SetColor("_TintColor", FlameTint);
}

bool LanternItem::Shown() const {
    return HeldItem::Shown(LanternGO.Get());
}

void LanternItem::Sound(const engine::Handle<engine::AudioClip>& clip, float volume) {
    HeldItem::PlayOneShot(audioSource, clip, volume);
}

// Keeps the hinge's first resting pose. hingeDataSet makes this happen once, so a later call
// cannot overwrite it with a pose the lantern has swung into.
void LanternItem::RecordHinge() {
    engine::HingeJoint* hinge = hingeLantern.Get();
    if (!useHingeJoint || hingeDataSet || !hinge) return;
    defaultHinge.Position = hinge->transform().LocalPosition();
    defaultHinge.Rotation = hinge->transform().LocalEulerAngles();
    hingeDataSet = true;
}

// isSelecting is set before the model is shown because OilStep would otherwise hide it again:
// isSelected does not become true until the fade ends. On the first draw no hinge pose is recorded
// yet, so the hinge block is skipped; later draws start from the recorded pose.
void LanternItem::Select() {
    isSelecting = true;
    if (engine::HingeJoint* hinge = hingeLantern.Get(); hinge && hingeDataSet && useHingeJoint) {
        hinge->transform().SetLocalPosition(defaultHinge.Position);
        hinge->transform().SetLocalEulerAngles(defaultHinge.Rotation);
        // The shift is applied a single time, as the limits would otherwise drift with every draw.
        // With secondDrawDiff 10, limits of -45 to 45 become -55 to 35 and stay there.
        if (!limitsFixed) {
            engine::JointLimits limits = hinge->limits;
            limits.min -= secondDrawDiff;
            limits.max -= secondDrawDiff;
            hinge->SetLimits(limits);
            limitsFixed = true;
        }
    }
    HeldItem::SetShown(LanternGO, true);
    if (engine::Light* l = LanternLight.Get()) l->gameObject().SetActive(true);
    HeldItem::Play(anim, DrawAnim);
    Sound(ShowSound, ShowVolume);
    if (Vrex_GameManager* gm = gameManager.Get()) gm->ShowLightPercentagle(oilPercentage, true, nullptr);
    StartCoroutine(DrawRoutine());
}

engine::Routine LanternItem::DrawRoutine() {
    RecordHinge();
    // Raises light and flame by hideIntensitySpeed units per second: at speed 2, a target of 1
    // takes about half a second. The loop ends past the target, so both are then set to it
    // exactly.
    while (Intensity() <= oldIntensity) {
        float step = engine::Time::DeltaTime() * hideIntensitySpeed;
        SetIntensity(Intensity() + step);
        SetFlameAlpha(FlameTint.a + step);
        co_await engine::WaitForNextFrame();
    }
    SetIntensity(oldIntensity);
    SetFlameAlpha(oldIntensity);
    isSelected = true;
}

void LanternItem::Deselect() {
    isSelecting = false;
    // The level at this moment is what the next draw fades up to, so dimming survives a put-away.
    // It must be read before PutAway starts lowering it.
    oldIntensity = Intensity();
    Sound(HideSound, HideVolume);
    if (!Shown()) return;
    if (Vrex_GameManager* gm = gameManager.Get()) gm->ShowLightPercentagle(oilPercentage, false, nullptr);
    StartCoroutine(PutAway());
}

// isSelected stays true until the fade and the hide clip are both done. Clearing it earlier would
// let OilStep hide the model in the middle of the clip. Until then the oil goes on burning.
engine::Routine LanternItem::PutAway() {
    HeldItem::Play(anim, HideAnim);
    while (Intensity() >= 0.01f) {
        float step = engine::Time::DeltaTime() * hideIntensitySpeed;
        SetIntensity(Intensity() - step);
        SetFlameAlpha(FlameTint.a - step);
        co_await engine::WaitForNextFrame();
    }
    SetIntensity(0);
    co_await engine::WaitUntil([this] { return !HeldItem::Playing(anim); });
    isSelected = false;
}

// Puts the lantern out without a clip or fade; with both flags clear, the next OilStep hides the
// model. oldIntensity is untouched, so a later draw returns to the same brightness.
void LanternItem::Disable() {
    SetIntensity(0);
    if (Vrex_GameManager* gm = gameManager.Get()) gm->ShowLightPercentagle(oilPercentage, false, nullptr);
    isSelected = isSelecting = false;
}

void LanternItem::EnableItem() {
    isSelected = true;
    HeldItem::SetShown(LanternGO, true);
    // Shown after a load with the flame it had, as the end of a draw leaves it; without this
    // the lantern would burn oil in the dark until its next dimming step.
    if (engine::Light* l = LanternLight.Get()) l->gameObject().SetActive(true);
    SetIntensity(oldIntensity);
    SetFlameAlpha(oldIntensity);
    if (Vrex_GameManager* gm = gameManager.Get()) gm->ShowLightPercentagle(oilPercentage, true, nullptr);
    HeldItem::Play(anim, IdleAnim);
    RecordHinge();
}

// isBlocked is stored before the early return because KeyStep needs it even when the lantern is
// not in hand. The lowering itself applies to a selected lantern with a hinge.
void LanternItem::OnItemBlock(bool blocked) {
    isBlocked = blocked;
    if (!useHingeJoint || !isSelected) return;
    if (HeldItem::LowerWhileBlocked(anim, HideAnim, blocked, blockPlayed)) StartCoroutine(RaiseAfterBlock());
}

// Waits for the running clip to end, so the draw clip does not cut it off.
engine::Routine LanternItem::RaiseAfterBlock() {
    co_await engine::WaitUntil([this] { return !HeldItem::Playing(anim); });
    HeldItem::Play(anim, DrawAnim);
}

// The limit is strict: with canReloadPercent 90, a lantern at exactly 90 is refused and one at 89
// is accepted. isReloading is set before the coroutine starts, so a second call cannot begin
// another refill.
void LanternItem::Reload() {
    if (!Shown() || !(oilPercentage < canReloadPercent) || isReloading) return;
    isReloading = true;
    StartCoroutine(Refill());
}

engine::Routine LanternItem::Refill() {
    HeldItem::Play(anim, ReloadAnim);
    co_await engine::WaitForSeconds(timeWaitToReload);
    Sound(ReloadOilSound, ReloadVolume);
    while (Intensity() <= fullIntnesity) {
        SetIntensity(Intensity() + engine::Time::DeltaTime() * oilReloadSpeed);
        co_await engine::WaitForNextFrame();
    }
    // Oil, threshold and light levels are reset together. If reductionFactor stayed at 20 while
    // the oil went back to 100, no dimming would occur until the oil fell to 20 again.
    oilPercentage = defaultOilPercentagle;
    reductionFactor = oilPercentage - lightReductionRate;
    SetIntensity(fullIntnesity);
    reduceIntensity = fullIntnesity;
    SetFlameAlpha(fullIntnesity);
    isReloading = false;
}

void LanternItem::Update() {
    KeyStep();
    // The same conditions that Reload tests, published each frame; Reload still checks them
    // itself.
    CanReload = Shown() && !isReloading && oilPercentage < canReloadPercent;
    OilStep();
}

void LanternItem::KeyStep() {
    HeldItem::LightKeyStep(*this, lanternInventoryID, !isBlocked, anim);
}

void LanternItem::OilStep() {
    if (isSelected) {
        // Dims only while there is oil to burn: with none left every frame would otherwise
        // start one more dimming step, and the light would fall without end.
        if (oilPercentage > 0) {
            // A full 100 percent lasts oilLifeInSec seconds: with 300, a third of a percent burns
            // each second.
            oilPercentage -= engine::Time::DeltaTime() * 100 / oilLifeInSec;
            // One step per threshold. With a rate of 5, reaching 95 percent lowers the target
            // intensity by 0.05 and moves the threshold to 90. The target stops at 0.
            if (reductionFactor >= oilPercentage) {
                reduceIntensity = std::max(reduceIntensity - lightReductionRate / 100, 0.0f);
                reductionFactor -= lightReductionRate;
                StartCoroutine(Dim());
            }
        }
        // The oil may have just dropped below 0 and is not clamped until further down, hence the
        // limit here.
        if (Vrex_GameManager* gm = gameManager.Get()) gm->UpdateLightPercent(std::max(oilPercentage, 0.0f));
    } else if (!isSelecting) {
        if (engine::Light* l = LanternLight.Get()) l->gameObject().SetActive(false);
        HeldItem::SetShown(LanternGO, false);
    }
    oilPercentage = std::clamp(oilPercentage, 0.0f, 100.0f);
    reductionFactor = std::clamp(reductionFactor, 0.0f, 100.0f);
    ApplyFlame();
}

// Lowers light and flame by 0.15 per second, so a step of 0.05 takes about a third of a second.
// The closing line removes the overshoot and rounds to two decimals, so 0.9499 becomes 0.95.
engine::Routine LanternItem::Dim() {
    while (Intensity() >= reduceIntensity) {
        float step = engine::Time::DeltaTime() * 0.15f;
        SetIntensity(Intensity() - step);
        SetFlameAlpha(FlameTint.a - step);
        co_await engine::WaitForNextFrame();
    }
    SetIntensity(engine::RoundHalfToEven(reduceIntensity * 100) / 100);
}

// Saves oldIntensity, the level a draw fades up to, because the light's own intensity is 0 while
// the lantern is put away.
std::optional<engine::Json> LanternItem::OnSave() {
    return engine::Json{
        {"lightPercentage", oilPercentage}, {"lightIntensity", oldIntensity}, {"flameAlpha", FlameTint.a}};
}

void LanternItem::OnLoad(const engine::Json& data) {
    // The fades subtract from the alpha without a floor, so the accepted range includes negative
    // values.
    HeldItemSave::Read(data, "LanternItem", "flameAlpha", FlameTint.a, -1000, 1000);
    HeldItemSave::Read(data, "LanternItem", "lightPercentage", oilPercentage, 0, 100);
    if (HeldItemSave::Read(data, "LanternItem", "lightIntensity", oldIntensity, 0, 1000))
        reduceIntensity = oldIntensity;
    // The threshold is not saved, so it is worked out from the oil and must come after the oil is
    // read: 42 percent with a rate of 5 gives 37.
    reductionFactor = oilPercentage - lightReductionRate;
}
