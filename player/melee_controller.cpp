/*
 * Runs a melee weapon from drawing to impact. Awake and Start find the objects it works with;
 * Update then turns a fresh press of the fire key into a sound, a clip, a view tilt and, if the
 * ray from the view's centre meets something, a delayed Hit. Select and Deselect start a clip and
 * leave the change of isSelected to a coroutine that waits for the clip to end. Playing() is the
 * gate they share with Update: while a clip runs, a new draw, hide or swing is dropped, not
 * queued.
 */
#include "player/melee_controller.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "framework/input_controller.h"
#include "player/held_inventory.h"
#include "player/held_item.h"
#include "player/inventory.h"
#include "player/player_controller.h"
#include "world/interactive_item.h"

#include <cmath>
#include <random>

using engine::Vector3;

VREX_REFLECT(MeleeController::Hitmark) {
    using H = MeleeController::Hitmark;
    t.Field("Tag", &H::Tag);
    t.Field("HitMark", &H::HitMark);
    t.Field("HitSound", &H::HitSound);
    t.Field("HitVolume", &H::HitVolume);
}

// The handles to the input, player, inventory, animation and camera are not listed, nor are
// AttackKey, isBlocked and wallHit: they are filled in at run time by Awake, Start, Update and the
// switcher callbacks.
VREX_REFLECT(MeleeController) {
    using M = MeleeController;
    t.Base<engine::Behaviour>();
    t.Field("scriptManager", &M::scriptManager);
    t.Field("hitmarks", &M::hitmarks);
    t.Field("HitLayer", &M::HitLayer);
    t.Field("HitDistance", &M::HitDistance);
    t.Field("HitForce", &M::HitForce);
    t.Field("HitWaitDelay", &M::HitWaitDelay);
    t.Field("AttackDamage", &M::AttackDamage);
    t.Field("ItemInventoryID", &M::ItemInventoryID);
    t.Field("SwayKickback", &M::SwayKickback);
    t.Field("SwaySpeed", &M::SwaySpeed);
    t.Field("MeleeGO", &M::MeleeGO);
    t.Field("DrawAnim", &M::DrawAnim);
    t.Field("HideAnim", &M::HideAnim);
    t.Field("AttackAnim", &M::AttackAnim);
    t.Field("DrawSpeed", &M::DrawSpeed);
    t.Field("HideSpeed", &M::HideSpeed);
    t.Field("AttackSpeed", &M::AttackSpeed);
    t.Field("audioSource", &M::audioSource);
    t.Field("DrawSound", &M::DrawSound);
    t.Field("DrawVolume", &M::DrawVolume);
    t.Field("HideSound", &M::HideSound);
    t.Field("HideVolume", &M::HideVolume);
    t.Field("SwaySound", &M::SwaySound);
    t.Field("SwayVolume", &M::SwayVolume);
    t.Field("isSelected", &M::isSelected);
    t.Field("ShotBtn", &M::ShotBtn);
}

// A scriptManager or MeleeGO that is already set is kept; playerControl is looked up afresh from
// the root object. MeleeGO has to be settled here because Start searches it for the animation.
void MeleeController::Awake() {
    ScriptManager* registry = HeldItem::Registry(*this);
    if (registry && !scriptManager) scriptManager.Reset(registry);
    playerControl.Reset(transform().Root().gameObject().GetComponent<PlayerController>());
    if (!MeleeGO) MeleeGO.Reset(HeldItem::Model(*this));
}

void MeleeController::Start() {
    if (ScriptManager* registry = scriptManager.Get()) inputControl = registry->m_InputController;
    inventory.Reset(engine::FindObjectOfType<Inventory>());
    // The global registry's camera comes first; the weapon's own registry is asked only if that
    // gave none.
    if (ScriptManager* single = ScriptManager::Instance()) cam = single->MainCamera;
    if (!cam)
        if (ScriptManager* registry = scriptManager.Get()) cam = registry->MainCamera;
    anim.Reset(HeldItem::Clips(*this, MeleeGO.Get()));
    HeldItem::SetSpeed(anim, DrawAnim, DrawSpeed);
    HeldItem::SetSpeed(anim, HideAnim, HideSpeed);
    HeldItem::SetSpeed(anim, AttackAnim, AttackSpeed);
}

bool MeleeController::Playing() const {
    return HeldItem::Playing(anim);
}

void MeleeController::PlaySound(engine::AudioClip* clip, float volume) {
    engine::AudioSource* source = audioSource.Get();
    if (!clip || !source) return;
    // The weapon has one source for its draw, hide and swing sounds, so a new sound takes the
    // place of the clip set before.
    source->clip.Reset(clip);
    source->volume = volume;
    source->Play();
}

// The upper bound is exclusive and fractions are cut off: AttackDamage {10, 20} rolls 10 to 19. An
// equal or reversed range returns the lower value, which also keeps the distribution's bounds in
// order. The generator is static, so weapons share one sequence, seeded at the first roll that
// needs it.
int MeleeController::RollDamage() const {
    int lo = static_cast<int>(AttackDamage.x), hi = static_cast<int>(AttackDamage.y);
    if (hi <= lo) return lo;
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(lo, hi - 1)(generator);
}

void MeleeController::Update() {
    if (InputController* input = inputControl.Get(); input && input->HasInputs())
        AttackKey = input->GetInput("Fire");
    ScriptManager* registry = scriptManager.Get();
    // The registry's global state is false while the player is paused, in the inventory,
    // examining or dead: no swing then.
    bool unlocked = registry && registry->ScriptGlobalState;
    // GetKeyDown reports the press only in its own frame, so a press made while one of these
    // conditions blocks it is lost and the player must press again.
    if (!HeldInventory::Has(inventory.Get(), ItemInventoryID) || !unlocked || !isSelected || wallHit ||
        isBlocked || AttackKey == engine::KeyCode::None || !engine::Input::GetKeyDown(AttackKey) || Playing())
        return;
    PlaySound(SwaySound.Get(), SwayVolume);
    HeldItem::Play(anim, AttackAnim);
    StartCoroutine(SwayMelee(SwayKickback, SwaySpeed));
    engine::Camera* view = cam.Get();
    if (!view) return;
    // The target is chosen now, at the start of the swing, though the blow lands after
    // HitWaitDelay. A miss still has its sound, clip and tilt, as those were started above.
    engine::Ray ray = view->ViewportPointToRay({0.5f, 0.5f, 0});
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, hit, HitDistance, HitLayer)) StartCoroutine(Hit(hit, ray.direction));
}

// Turns both effect transforms from where they are to one shared target, the view's rotation
// tilted by pos. With a time of 0.1 and frames of 0.025 s, k runs 0.25, 0.5, 0.75, 1. Nothing in
// this routine turns them back.
engine::Routine MeleeController::SwayMelee(Vector3 pos, float time) {
    PlayerController* pc = playerControl.Get();
    engine::Transform* fall = pc ? pc->fallEffect.Get() : nullptr;
    engine::Transform* weap = pc ? pc->fallEffectWeap.Get() : nullptr;
    if (!fall || !weap) co_return;
    engine::Quaternion s = fall->LocalRotation();
    engine::Quaternion sw = weap->LocalRotation();
    engine::Quaternion e = s * engine::EulerToQuaternion(pos);
    float t = 0;
    while (true) {
        t += engine::Time::DeltaTime() / time;
        // The cap makes the last step land exactly on the target when a long frame carries t past
        // 1.
        float k = std::min(t, 1.0f);
        fall->SetLocalRotation(glm::slerp(s, e, k));
        weap->SetLocalRotation(glm::slerp(sw, e, k));
        if (t >= 1) break;
        co_await engine::WaitForNextFrame();
    }
}

// The hit and direction are taken by value because the routine outlives the locals of the Update
// that started it.
engine::Routine MeleeController::Hit(engine::RaycastHit hit, Vector3 dir) {
    co_await engine::WaitForSeconds(HitWaitDelay);
    engine::Collider* collider = hit.collider();
    if (!collider) co_return; // gone meanwhile
    collider->gameObject().SendMessageUpwards("ApplyDamage", RollDamage());
    if (engine::Rigidbody* body = hit.rigidbody())
        body->AddForceAtPosition(dir * HitForce * 10.0f, hit.point);
    const Hitmark* chosen = nullptr;
    int sameTag = 0;
    for (const Hitmark& mark : hitmarks)
        if (mark.Tag == collider->Tag()) {
            chosen = &mark;
            ++sameTag;
        }
    // One mark with the collider's tag is used, several give no mark, and none falls back to the
    // first entry of the list. Damage and push are already done by now, so they do not depend on
    // the marks.
    if (sameTag > 1) co_return;
    if (!chosen && !hitmarks.empty()) chosen = &hitmarks.front();
    if (chosen) SpawnHitmark(*chosen, hit);
}

void MeleeController::SpawnHitmark(const Hitmark& mark, const engine::RaycastHit& hit) {
    engine::Collider* collider = hit.collider();
    // An item that can be examined gets only the sound, played at the hit point, and no mark
    // object on it.
    if (auto* item = collider->GetComponent<InteractiveItem>();
        item && item->examineType != InteractiveItem::ExamineType::None) {
        if (mark.HitSound)
            engine::AudioSource::PlayClipAtPoint(mark.HitSound.Get(), hit.point, mark.HitVolume);
        return;
    }
    engine::GameObject* templ = mark.HitMark.Get();
    if (!templ) return;
    engine::Quaternion up = HeldItem::UpTo(hit.normal);
    engine::GameObject* made = engine::Instantiate(*templ, hit.point, up);
    // As a child of the collider, the mark follows whatever was hit when that moves.
    made->transform().SetParent(&collider->transform(), true);
    if (engine::Camera* view = cam.Get()) {
        Vector3 local =
            glm::inverse(made->transform().Rotation()) * (view->transform().Position() - hit.point);
        // The viewer's direction in the mark's own axes gives an angle about its y axis, rounded
        // to whole degrees: x = 1 and z = 1 give 45. The turn is about the surface normal, so the
        // mark keeps its tilt to the surface.
        float angle = engine::RoundHalfToEven(glm::degrees(std::atan2(local.x, local.z)));
        made->transform().SetRotation(glm::angleAxis(glm::radians(angle), glm::normalize(hit.normal)) *
                                      made->transform().Rotation());
    }
    if (auto* source = made->GetComponent<engine::AudioSource>(); source && mark.HitSound) {
        source->clip = mark.HitSound;
        source->volume = mark.HitVolume;
        source->Play();
    }
}

void MeleeController::Select() {
    if (Playing()) return;
    HeldItem::SetShown(ShotBtn, true);
    HeldItem::SetShown(MeleeGO, true);
    HeldItem::Play(anim, DrawAnim);
    PlaySound(DrawSound.Get(), DrawVolume);
    StartCoroutine(WhenDrawn());
}

// isSelected waits for the draw clip, so Update accepts no swing until the weapon is fully out.
engine::Routine MeleeController::WhenDrawn() {
    co_await engine::WaitUntil([this] { return !Playing(); });
    isSelected = true;
}

void MeleeController::Deselect() {
    if (Playing()) return;
    HeldItem::Play(anim, HideAnim);
    PlaySound(HideSound.Get(), HideVolume);
    StartCoroutine(WhenPutAway());
}

// The model is hidden only after the clip, or the hide animation would not be seen. isSelected
// stays true until then, and Update's Playing() test holds swings off meanwhile.
engine::Routine MeleeController::WhenPutAway() {
    co_await engine::WaitUntil([this] { return !Playing(); });
    isSelected = false;
    HeldItem::SetShown(MeleeGO, false);
}

// Drops the weapon at once, with no clip, sound or wait, unlike Deselect.
void MeleeController::Disable() {
    isSelected = false;
    HeldItem::SetShown(ShotBtn, false);
    HeldItem::SetShown(MeleeGO, false);
}

// Makes the weapon ready in the same call, without the draw clip that Select waits for.
void MeleeController::EnableItem() {
    HeldItem::SetShown(MeleeGO, true);
    isSelected = true;
}
