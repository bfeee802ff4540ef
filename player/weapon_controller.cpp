/*
 * Runs a held firearm: Update copies key bindings and ammo counts, then turns keys into shots,
 * reloads, aiming and mode changes, and LateUpdate settles spread and scope picture from what the
 * frame did. The firing modes share FireOnePellet, which casts from the centre of the view and
 * leaves force, damage and marks. Timed actions are coroutines that steer Update through flags:
 * draw and reloading hold fire back, selected opens the controls, and nextFireTime spaces the
 * shots. Awake finds the registry from which Start takes the inventory and player functions.
 */
#include "player/weapon_controller.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/input_controller.h"
#include "framework/script_manager.h"
#include "framework/vrex_game_manager.h"
#include "player/custom_tag.h"
#include "player/held_inventory.h"
#include "player/held_item.h"
#include "player/held_item_save.h"
#include "player/inventory.h"
#include "player/player_controller.h"
#include "player/player_functions.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

using engine::Vector3;
using W = WeaponController;

// The variable exists for its initialiser, which registers the enum's names during static
// initialisation; the attribute silences the unused warning.
[[maybe_unused]] static const bool registeredFireMode =
    engine::RegisterEnum<fireMode>({{"None", fireMode::None},
                                    {"Semi", fireMode::Semi},
                                    {"Auto", fireMode::Auto},
                                    {"Burst", fireMode::Burst},
                                    {"Shotgun", fireMode::Shotgun}});
[[maybe_unused]] static const bool registeredAim =
    engine::RegisterEnum<Aim>({{"Simple", Aim::Simple}, {"Sniper", Aim::Sniper}});
[[maybe_unused]] static const bool registeredAxis =
    engine::RegisterEnum<W::Axis>({{"X", W::Axis::X}, {"Y", W::Axis::Y}, {"Z", W::Axis::Z}});

VREX_REFLECT(WeaponController::m_bulletmarks) {
    t.Field("Tag", &W::m_bulletmarks::Tag);
    t.Field("BulletHole", &W::m_bulletmarks::BulletHole);
    t.Field("isFlesh", &W::m_bulletmarks::isFlesh);
}

VREX_REFLECT(WeaponController) {
    t.Base<engine::Behaviour>();
    t.Field("currentMode", &W::currentMode);
    t.Field("firstMode", &W::firstMode);
    t.Field("secondMode", &W::secondMode);
    t.Field("aimMode", &W::aimMode);
    t.Field("fireRateFirstMode", &W::fireRateFirstMode);
    t.Field("fireRateSecondMode", &W::fireRateSecondMode);
    t.Field("fireRate", &W::fireRate);
    t.Field("canSwicthMode", &W::canSwicthMode);
    t.Field("scriptManager", &W::scriptManager);
    t.Field("weaponID", &W::weaponID);
    t.Field("bulletsID", &W::bulletsID);
    t.Field("bulletsRemaining", &W::bulletsRemaining);
    t.Field("bulletsPerMag", &W::bulletsPerMag);
    t.Field("bullets", &W::bullets);
    t.Field("layerMask", &W::layerMask);
    t.Field("damage", &W::damage);
    t.Field("range", &W::range);
    t.Field("hitforce", &W::hitforce);
    t.Field("shotsPerBurst", &W::shotsPerBurst);
    t.Field("burstTime", &W::burstTime);
    t.Field("pelletsPerShot", &W::pelletsPerShot);
    t.Field("aimPosition", &W::aimPosition);
    t.Field("aimSpeed", &W::aimSpeed);
    t.Field("zoomSpeed", &W::zoomSpeed);
    t.Field("FOV", &W::FOV);
    t.Field("camFOV", &W::camFOV);
    t.Field("scopeTexture", &W::scopeTexture);
    t.Field("inScope", &W::inScope);
    t.Field("triggerTime", &W::triggerTime);
    t.Field("baseInaccuracy", &W::baseInaccuracy);
    t.Field("maximumInaccuracy", &W::maximumInaccuracy);
    t.Field("baseInaccuracyAIM", &W::baseInaccuracyAIM);
    t.Field("maxInaccuracyAIM", &W::maxInaccuracyAIM);
    t.Field("baseInaccuracyHIP", &W::baseInaccuracyHIP);
    t.Field("maxInaccuracyHIP", &W::maxInaccuracyHIP);
    t.Field("inaccuracyIncreaseOverTime", &W::inaccuracyIncreaseOverTime);
    t.Field("inaccuracyDecreaseOverTime", &W::inaccuracyDecreaseOverTime);
    t.Field("isFiring", &W::isFiring);
    t.Field("aiming", &W::aiming);
    t.Field("kickGO", &W::kickGO);
    t.Field("kickUp", &W::kickUp);
    t.Field("kickSideways", &W::kickSideways);
    t.Field("Bulletmarks", &W::Bulletmarks);
    t.Field("aSource", &W::aSource);
    t.Field("soundDraw", &W::soundDraw);
    t.Field("soundFire", &W::soundFire);
    t.Field("soundEmpty", &W::soundEmpty);
    t.Field("switchModeSound", &W::switchModeSound);
    t.Field("fireAnim", &W::fireAnim);
    t.Field("fireAnimSpeed", &W::fireAnimSpeed);
    t.Field("drawAnim", &W::drawAnim);
    t.Field("drawAnimSpeed", &W::drawAnimSpeed);
    t.Field("hideAnim", &W::hideAnim);
    t.Field("hideAnimSpeed", &W::hideAnimSpeed);
    t.Field("switchAnim", &W::switchAnim);
    t.Field("idleAnim", &W::idleAnim);
    t.Field("muzzleRot", &W::muzzleRot);
    t.Field("muzzleFlash", &W::muzzleFlash);
    t.Field("muzzleLight", &W::muzzleLight);
    t.Field("Injection", &W::Injection);
    t.Field("reloading", &W::reloading);
    t.Field("selected", &W::selected);
    t.Field("uiShown", &W::uiShown);
    t.Field("nextFireTime", &W::nextFireTime);
    t.Field("SwitchFireModeKey", &W::SwitchFireModeKey);
    t.Field("ShotBtn", &W::ShotBtn);
    t.Field("AmmoUI", &W::AmmoUI);
    t.Field("BulletsText", &W::BulletsText);
    t.Field("MagazinesText", &W::MagazinesText);
}

namespace {
// Made and seeded on first use, then shared by all firearms. The seed differs between runs, so
// tests cannot count on exact values.
std::mt19937& Random() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
// Needs lo <= hi, so kickSideways must not be negative when Kick passes it as both bounds.
float Uniform(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(Random());
}
void Show(const engine::Handle<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(on);
}
// The first child is the visible model. Putting a firearm away hides that child and leaves this
// object active, so its coroutines can finish. Null without children.
engine::Transform* Model(const engine::Component& c) {
    return c.transform().ChildCount() > 0 ? c.transform().GetChild(0) : nullptr;
}
float Now() {
    return engine::Time::GameTime();
}
} // namespace

// Cameras come from the global registry first. The registry set on the component, or else found
// under the root, fills the camera handles that are still empty and supplies input and game
// manager.
void WeaponController::Awake() {
    if (ScriptManager* registry = ScriptManager::Instance()) {
        mainCamera = registry->MainCamera;
        wepCamera = registry->ArmsCamera;
    }
    ScriptManager* registry = scriptManager.Get();
    if (!registry) registry = transform().Root().gameObject().GetComponentInChildren<ScriptManager>(true);
    if (registry) {
        if (!scriptManager) scriptManager.Reset(registry);
        if (!mainCamera) mainCamera = registry->MainCamera;
        if (!wepCamera) wepCamera = registry->ArmsCamera;
        inputManager = registry->m_InputController;
        gameManager = registry->m_GameManager;
    }
    playerController.Reset(transform().Root().gameObject().GetComponent<PlayerController>());
    if (engine::Transform* model = Model(*this))
        weaponAnim.Reset(model->gameObject().GetComponent<engine::Animation>());
}

void WeaponController::Start() {
    if (ScriptManager* registry = scriptManager.Get()) {
        inventory.Reset(registry->GetScript<Inventory>());
        playerFunctions.Reset(registry->GetScript<PlayerFunctions>());
    }
    // Searches the scene when the registry gave no inventory.
    if (!inventory) inventory.Reset(engine::FindObjectOfType<Inventory>());
    // The player's normal field of view replaces the value set on this component, so lowering the
    // firearm returns to it.
    if (PlayerFunctions* pf = playerFunctions.Get()) camFOV = pf->NormalFOV;
    if (engine::Renderer* flash = muzzleFlash.Get()) flash->SetEnabled(false);
    if (engine::Light* light = muzzleLight.Get()) light->SetEnabled(false);
    // Taken before any aiming moves the model; every return to the hip goes back to this position.
    if (engine::Transform* model = Model(*this)) hipPosition = model->LocalPosition();
    currentMode = firstMode;
    fireRate = fireRateFirstMode;
    aiming = false;
    // BulletMark uses this list to tell whether a surface has a mark of its own.
    tags.clear();
    for (const m_bulletmarks& mark : Bulletmarks)
        tags.push_back(mark.Tag);
}

bool WeaponController::ModelShown() const {
    engine::Transform* model = Model(*this);
    return model && model->gameObject().ActiveSelf();
}

// Rewinds first so that a shot during the previous shot's animation starts it afresh. A missing
// clip state just skips the speed.
void WeaponController::PlayAnimationName(const std::string& name, float speed) {
    engine::Animation* anim = weaponAnim.Get();
    if (!anim) return;
    if (engine::AnimationState* state = anim->State(name)) state->speed = speed;
    anim->Rewind(name);
    anim->Play(name);
}

// Gives 0 when the model has no animation or no clip of that name.
float WeaponController::GetAnimationLenght(const std::string& name) {
    engine::Animation* anim = weaponAnim.Get();
    engine::AnimationState* state = anim ? anim->State(name) : nullptr;
    return state ? state->Length() : 0;
}

// The ammo exchange and the counters come before the early returns, so they stay current even
// while the model is hidden or the firearm is blocked.
void WeaponController::Update() {
    InputController* input = inputManager.Get();
    if (input && input->HasInputs()) {
        // Read every frame, so a changed binding works at once.
        FireKey = input->GetInput("Fire");
        ZoomKey = input->GetInput("Zoom");
    }
    Inventory* inv = inventory.Get();
    // An id of -1 means the firearm is not tied to the inventory; bullets then keeps its own
    // value.
    if (inv && weaponID != -1 && bulletsID != -1) {
        // The firearm's inventory amount is its magazine.
        if (HeldInventory::Has(inv, weaponID)) HeldInventory::SetAmount(inv, weaponID, bulletsRemaining);
        bullets = HeldInventory::Amount(inv, bulletsID);
    }
    if (gameManager && uiShown) {
        if (engine::Text* text = BulletsText.Get()) text->SetText(fmt::format("{}", bulletsRemaining));
        if (engine::Text* text = MagazinesText.Get()) text->SetText(fmt::format("{}", bullets));
    }
    ScriptManager* registry = scriptManager.Get();
    if (!ModelShown() || (registry && !registry->ScriptEnabledGlobal) || wallHit || isBlocked) return;
    if (selected) {
        // With the cursor free, as in a menu, this leaves the whole method: aiming and the muzzle
        // flash pause as well.
        if (engine::Cursor::LockState() != engine::CursorLockMode::Locked) return;
        // Semi, Burst and Shotgun react to the press itself; Auto goes through the branch below
        // while the key is held.
        if (FireKey != engine::KeyCode::None && engine::Input::GetKeyDown(FireKey)) {
            if (currentMode == fireMode::Shotgun)
                FireShotgun();
            else if (currentMode == fireMode::Burst)
                StartCoroutine(FireBurst());
            else if (currentMode == fireMode::Semi)
                FireSemi();
        } else if (FireKey != engine::KeyCode::None && engine::Input::GetKey(FireKey) &&
                   currentMode == fireMode::Auto) {
            FireSemi();
        }
        // Reloads by itself once the magazine is empty and the reserve is not. This is true for
        // many frames in a row, and Reload's own guard drops the repeats.
        if (bullets > 0 && bulletsRemaining <= 0) StartCoroutine(Reload());
    }
    AimStep();
    // Passes true to go back to the first mode when the second is active. A firearm whose second
    // mode is None has nothing to switch to.
    if (engine::Input::GetKeyDown(SwitchFireModeKey) && secondMode != fireMode::None && canSwicthMode)
        StartCoroutine(ModeRoutine(currentMode != firstMode));
    MuzzleStep();
}

// Runs after Update so that SpreadStep sees the shots of the same frame.
void WeaponController::LateUpdate() {
    SpreadStep();
    ScopeStep();
}

// The picture belongs to the firearm in hand: it goes when the firearm does.
void WeaponController::OnDisable() {
    if (engine::GameObject* picture = scopePicture.Get()) picture->SetActive(false);
}

void WeaponController::OnDestroy() {
    // The picture has no parent, so it would outlive the firearm.
    if (engine::GameObject* picture = scopePicture.Get()) engine::Destroy(picture);
}

// Moves triggerTime one step per frame within the limits for aiming or hip fire. Running and
// firing both raise it, and together they add both steps; it falls when neither happens.
void WeaponController::SpreadStep() {
    baseInaccuracy = aiming ? baseInaccuracyAIM : baseInaccuracyHIP;
    maximumInaccuracy = aiming ? maxInaccuracyAIM : maxInaccuracyHIP;
    const PlayerController* player = playerController.Get();
    const bool running = player && player->velMagnitude > 3;
    if (running) triggerTime += inaccuracyDecreaseOverTime;
    if (isFiring)
        triggerTime += inaccuracyIncreaseOverTime;
    else if (!running)
        triggerTime -= inaccuracyDecreaseOverTime;
    // std::clamp needs its upper bound at or above the lower one, hence the max: base 1 with
    // maximum 0.5 gives the range 1 to 1.
    triggerTime = std::clamp(triggerTime, baseInaccuracy, std::max(baseInaccuracy, maximumInaccuracy));
    // Cleared after use, so a shot raises the spread for one frame.
    isFiring = false;
}

void WeaponController::ScopeStep() {
    const bool shown = selected && inScope && scopeTexture;
    // Built the first time the scope is used and then kept; later changes just switch it on and
    // off.
    if (shown && !scopePicture) {
        engine::GameObject* picture = engine::GameObject::Create("ScopePicture");
        // A high order draws the picture over canvases with lower ones.
        picture->AddComponent<engine::Canvas>()->sortingOrder = 1000;
        engine::GameObject* image = engine::GameObject::Create("Scope");
        image->transform().SetParent(&picture->transform(), false);
        auto* rect = image->AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the image over the whole canvas.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        image->AddComponent<engine::RawImage>()->SetTexture(scopeTexture.Get());
        scopePicture.Reset(picture);
    }
    if (engine::GameObject* picture = scopePicture.Get(); picture && picture->ActiveSelf() != shown)
        picture->SetActive(shown);
}

// Closes a share of the gap per call: from 60 towards 40 with factor 0.25 gives 55, then 51.25.
// Callers cap the factor at 1 so a long frame cannot overshoot.
void WeaponController::StepFov(float target, float factor) {
    for (engine::Camera* cam : {mainCamera.Get(), wepCamera.Get()})
        if (cam) cam->fieldOfView += (target - cam->fieldOfView) * factor;
}

// Slides the model between hip and aim position and blends the field of view along with it. Losing
// selected or starting a reload lowers the firearm even while the key is held.
void WeaponController::AimStep() {
    engine::Transform* model = Model(*this);
    if (!model) return;
    float dt = engine::Time::DeltaTime();
    bool zoomHeld = ZoomKey != engine::KeyCode::None && engine::Input::GetKey(ZoomKey);
    if (zoomHeld && !reloading && selected) {
        if (!aiming) {
            aiming = true;
            // The whole distance is measured once, at the start, so the speed stays constant and
            // aimSpeed is the duration in seconds. For 0.2 units and aimSpeed 0.25 the model moves
            // 0.016 in a 0.02 s frame. aimSpeed must not be 0.
            curVect = aimPosition - model->LocalPosition();
            scopeTime = Now() + aimSpeed;
        }
        model->SetLocalPosition(
            engine::MoveTowards(model->LocalPosition(), aimPosition, glm::length(curVect) / aimSpeed * dt));
        // The scope opens when the model has had time to arrive. The renderers are hidden once, on
        // that change, so the model does not stand in the picture.
        if (aimMode == Aim::Sniper && Now() >= scopeTime && !inScope) {
            inScope = true;
            for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true))
                r->SetEnabled(false);
        }
    } else {
        if (aiming) {
            aiming = inScope = false;
            // Measured from where the model is now, so an aim broken off halfway also takes
            // aimSpeed seconds to come back.
            curVect = hipPosition - model->LocalPosition();
            if (aimMode == Aim::Sniper)
                for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true))
                    if (r->Name() != "muzzle_flash") r->SetEnabled(true);
        }
        model->SetLocalPosition(
            engine::MoveTowards(model->LocalPosition(), hipPosition, glm::length(curVect) / aimSpeed * dt));
    }
    if (!model->gameObject().ActiveSelf()) return;
    Vrex_GameManager* gm = gameManager.Get();
    engine::Image* crosshair = gm ? gm->Crosshair.Get() : nullptr;
    if (aiming) {
        if (crosshair) crosshair->SetEnabled(false);
        StepFov(static_cast<float>(FOV), std::min(zoomSpeed * dt, 1.0f));
    } else {
        if (crosshair) crosshair->SetEnabled(true);
        StepFov(camFOV, std::min(dt * 3, 1.0f));
    }
}

// A shot sets muzzleShow; the next call lights flash and light and starts the timer, and later
// calls put them out. With 0.02 s frames they stay lit for two frames: the second call takes the
// timer to 0.02 and the third finds it above 0.01.
void WeaponController::MuzzleStep() {
    if (muzzleShow) {
        if (engine::Renderer* flash = muzzleFlash.Get()) {
            Vector3 e = flash->transform().LocalEulerAngles();
            // A random turn about the chosen axis makes successive flashes look different.
            e[static_cast<int>(muzzleRot)] = Uniform(0, 360);
            flash->transform().SetLocalEulerAngles(e);
            flash->SetEnabled(true);
        }
        if (engine::Light* light = muzzleLight.Get()) light->SetEnabled(true);
        muzzleTime = 0;
        muzzleShow = false;
        // Reload shows this object again after its wait.
        Show(Injection, false);
        return;
    }
    if (muzzleTime <= 0.01f) {
        muzzleTime += engine::Time::DeltaTime();
        return;
    }
    if (engine::Renderer* flash = muzzleFlash.Get()) flash->SetEnabled(false);
    if (engine::Light* light = muzzleLight.Get()) light->SetEnabled(false);
}

// Keeps idle time from counting as owed shots. With fireRate 0.1 at time 10, a nextFireTime of 2
// lies before 9.9 and moves to 9.98 for a 0.02 s frame, just enough to allow a shot now. A time
// within the last interval is left alone.
void WeaponController::CatchUp() {
    if (nextFireTime < Now() - fireRate) nextFireTime = Now() - engine::Time::DeltaTime();
}

// Serves both Semi and Auto; the difference lies in how Update calls it.
void WeaponController::FireSemi() {
    if (reloading || bulletsRemaining <= 0) {
        if (bulletsRemaining == 0) StartCoroutine(OutOfAmmo());
        return;
    }
    CatchUp();
    // Now does not advance inside the loop, so setting nextFireTime ends it after one shot, even
    // with a fireRate of 0.
    while (nextFireTime < Now()) {
        FireOneBullet();
        nextFireTime = Now() + fireRate;
    }
}

// Writes direction even when the ray hits nothing; without a camera it returns false and writes
// neither output.
bool WeaponController::CenterRay(engine::RaycastHit& out, Vector3& direction) const {
    engine::Camera* cam = mainCamera.Get();
    if (!cam) return false;
    engine::Ray ray = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    direction = ray.direction;
    return engine::Physics::Raycast(ray, out, range, layerMask);
}

// A ray that hits nothing within range on the chosen layers leaves no trace, though the caller
// still spends the round.
void WeaponController::FireOnePellet() {
    Vector3 direction;
    if (!CenterRay(hit, direction)) return;
    engine::Quaternion rotation = HeldItem::UpTo(hit.normal);
    // Pushed at the point of impact, so a hit off centre also spins the body.
    if (engine::Rigidbody* body = hit.rigidbody()) body->AddForceAtPosition(direction * hitforce, hit.point);
    BulletMark(hit, hit.point, rotation);
}

// Does not set nextFireTime; the caller does. FireBurst relies on this, since its later shots
// would otherwise fail the test below.
bool WeaponController::FireOneBullet() {
    if (nextFireTime > Now() || draw) {
        if (bulletsRemaining <= 0) StartCoroutine(OutOfAmmo());
        return false;
    }
    FireOnePellet();
    isFiring = true;
    if (engine::AudioSource* source = aSource.Get()) source->PlayOneShot(soundFire.Get());
    PlayAnimationName(fireAnim, fireAnimSpeed);
    muzzleShow = true;
    Kick();
    bulletsRemaining -= 1;
    return true;
}

// Adds to the present rotation, so quick shots pile up until something turns the transform back,
// as StabilizeKickback does for its target. The sideways part goes either way at random.
void WeaponController::Kick() {
    engine::Transform* kick = kickGO.Get();
    if (!kick) return;
    Vector3 e = kick->LocalEulerAngles();
    kick->SetLocalEulerAngles({e.x - kickUp, e.y - Uniform(-kickSideways, kickSideways), e.z});
}

void WeaponController::FireShotgun() {
    if (reloading || bulletsRemaining <= 0) {
        if (bulletsRemaining == 0) StartCoroutine(OutOfAmmo());
        return;
    }
    if (draw) return;
    CatchUp();
    if (Now() > nextFireTime) {
        // Each pellet casts its own ray with its own push, mark and damage, while the magazine
        // loses a single round.
        for (int i = 0; i < pelletsPerShot; ++i)
            FireOnePellet();
        isFiring = true;
        bulletsRemaining -= 1;
        nextFireTime = Now() + fireRate;
    }
    if (engine::Animation* anim = weaponAnim.Get()) {
        anim->Rewind(fireAnim);
        anim->Play(fireAnim);
    }
    if (engine::AudioSource* source = aSource.Get()) source->PlayOneShot(soundFire.Get(), 1);
    muzzleShow = true;
    Kick();
}

engine::Routine WeaponController::FireBurst() {
    int shotCount = 0;
    // bursting makes a second press during a burst do nothing, so two routines never share the
    // magazine's rounds.
    if (reloading || bursting || bulletsRemaining <= 0) {
        if (bulletsRemaining <= 0) StartCoroutine(OutOfAmmo());
        co_return;
    }
    CatchUp();
    if (!(Now() > nextFireTime)) {
        bursting = false;
        co_return;
    }
    while (true) {
        if (shotCount >= shotsPerBurst) {
            nextFireTime = Now() + fireRate;
            bursting = false;
            co_return;
        }
        bursting = true;
        ++shotCount;
        // If the magazine runs dry midway, the remaining steps pass without a shot and the burst
        // still ends normally.
        if (bulletsRemaining > 0) FireOneBullet();
        co_await engine::WaitForSeconds(burstTime);
    }
}

void WeaponController::PlaceMark(engine::GameObject& mark, const engine::RaycastHit& at, float scale) {
    // Lifted slightly off the surface so that the two do not flicker through each other.
    mark.transform().SetPosition(mark.transform().Position() + at.normal * 0.02f);
    mark.transform().SetLocalScale({scale, scale, scale});
    // Parented last and with its world placement kept, so the mark follows a moving object without
    // inheriting its scale.
    if (engine::Collider* collider = at.collider()) mark.transform().SetParent(&collider->transform(), true);
}

// Picks marks by the surface's tag. A flesh entry sends damage to the object that was hit, while
// other entries place a scaled mark on it.
void WeaponController::BulletMark(const engine::RaycastHit& at, const Vector3& point,
                                  const engine::Quaternion& rotation) {
    if (Bulletmarks.empty()) return;
    float s = Uniform(0.5f, 1.0f);
    engine::Collider* collider = at.collider();
    if (!collider) return;
    std::string tag = collider->Tag();
    // A CustomTag component takes precedence over the object's own tag.
    if (auto* custom = collider->GetComponent<CustomTag>()) tag = custom->Tag;
    for (const m_bulletmarks& entry : Bulletmarks) {
        if (entry.Tag != tag) continue;
        engine::GameObject* templ = entry.BulletHole.Get();
        engine::GameObject* mark = templ ? engine::Instantiate(*templ, point, rotation) : nullptr;
        if (entry.isFlesh) {
            engine::Log::Info("HIT: " + collider->gameObject().Name());
            collider->gameObject().SendMessage("ApplyDamage", damage);
        } else if (mark) {
            PlaceMark(*mark, at, s);
        }
    }
    // A surface with a tag outside the list gets the first entry's hole, so the order of
    // Bulletmarks matters.
    if (std::find(tags.begin(), tags.end(), tag) == tags.end())
        if (engine::GameObject* templ = Bulletmarks.front().BulletHole.Get())
            PlaceMark(*engine::Instantiate(*templ, point, rotation), at, s);
}

// Moves the rounds at the start and then holds fire for a second. With an empty magazine of 30 and
// 12 in reserve, need is 30, 12 are taken and the magazine ends at 12.
engine::Routine WeaponController::Reload() {
    if (reloading) co_return;
    // Set before the first wait, so calls from the following frames stop at the guard above.
    reloading = true;
    canSwicthMode = false;
    int need = bulletsPerMag - bulletsRemaining;
    if (need != 0 && bullets >= 1) {
        // Exactly the rounds taken from the reserve, across every stack of it.
        bulletsRemaining += HeldInventory::Remove(inventory.Get(), bulletsID, need);
        bullets = HeldInventory::Amount(inventory.Get(), bulletsID);
    }
    co_await engine::WaitForSeconds(1);
    Show(Injection, true);
    reloading = false;
    canSwicthMode = true;
}

// Stays silent during a reload. The click plays at the camera, independent of the firearm's own
// source.
engine::Routine WeaponController::OutOfAmmo() {
    if (!reloading && soundEmpty)
        if (engine::Camera* cam = mainCamera.Get())
            engine::AudioSource::PlayClipAtPoint(soundEmpty.Get(), cam->transform().Position(), 0.3f);
    co_return;
}

void WeaponController::Select() {
    StartCoroutine(SelectEvent());
    Show(ShotBtn, true);
    if (Vrex_GameManager* gm = gameManager.Get()) {
        (void)gm;
        Show(AmmoUI, true);
        // From here on Update writes the ammo counters.
        uiShown = true;
    }
}

// Shows the model and plays the draw animation; the controls open when it ends. Until then draw
// blocks shots and canSwicthMode blocks mode changes.
engine::Routine WeaponController::SelectEvent() {
    if (engine::Transform* model = Model(*this)) model->gameObject().SetActive(true);
    // While the firearm is out, the zoom key belongs to its aim; putting it away gives the
    // player's own zoom back.
    if (PlayerFunctions* pf = playerFunctions.Get()) pf->zoomEnabled = false;
    canSwicthMode = false;
    draw = true;
    if (engine::AudioSource* source = aSource.Get()) source->PlayOneShot(soundDraw.Get());
    if (engine::Animation* anim = weaponAnim.Get())
        if (engine::AnimationState* state = anim->State(drawAnim)) state->speed = 1;
    PlayAnimationName(drawAnim, drawAnimSpeed);
    // Without an animation component the condition holds at once, so the firearm still becomes
    // usable.
    co_await engine::WaitUntil([this] { return !weaponAnim || !weaponAnim->IsPlaying(); });
    // Clears what a reload cut short by putting the firearm away may have left set.
    reloading = false;
    selected = true;
    canSwicthMode = true;
    draw = false;
}

void WeaponController::Deselect() {
    StartCoroutine(DeselectEvent());
}

engine::Routine WeaponController::DeselectEvent() {
    // A firearm still being drawn is not selected yet, so it is not put away by this call.
    if (!selected) co_return;
    if (gameManager) {
        Show(AmmoUI, false);
        uiShown = false;
    }
    // Cleared before the wait, so the trigger is dead while the hide animation plays.
    selected = false;
    if (PlayerFunctions* pf = playerFunctions.Get()) pf->zoomEnabled = true;
    engine::Transform* model = Model(*this);
    // Otherwise a firearm put away while aiming would start its next draw from the aim position.
    if (model) model->SetLocalPosition(hipPosition);
    if (ModelShown()) PlayAnimationName(hideAnim, hideAnimSpeed);
    co_await engine::WaitUntil([this] { return !weaponAnim || !weaponAnim->IsPlaying(); });
    if (model) model->gameObject().SetActive(false);
}

// Puts the firearm away without a hide animation. Speed 0 holds the draw animation at its start,
// which is the condition HideWhenFrozen waits for before it hides the model.
void WeaponController::Disable() {
    PlayAnimationName(drawAnim, 0);
    if (PlayerFunctions* pf = playerFunctions.Get()) pf->zoomEnabled = true;
    selected = false;
    if (engine::Transform* model = Model(*this)) model->SetLocalPosition(hipPosition);
    Show(ShotBtn, false);
    StartCoroutine(HideWhenFrozen());
}

engine::Routine WeaponController::HideWhenFrozen() {
    co_await engine::WaitUntil([this] {
        engine::Animation* anim = weaponAnim.Get();
        engine::AnimationState* state = anim ? anim->State(drawAnim) : nullptr;
        // A missing animation or clip also ends the wait, so the model is hidden either way.
        return !state || state->speed == 0;
    });
    if (engine::Transform* model = Model(*this)) model->gameObject().SetActive(false);
}

// Brings the firearm to its usable state at once, with the idle animation and no wait. It sets the
// same flags that SelectEvent sets after its animation.
void WeaponController::EnableItem() {
    if (engine::Transform* model = Model(*this)) model->gameObject().SetActive(true);
    if (PlayerFunctions* pf = playerFunctions.Get()) pf->zoomEnabled = false;
    if (engine::Animation* anim = weaponAnim.Get()) anim->Play(idleAnim);
    reloading = false;
    selected = true;
    canSwicthMode = true;
    draw = false;
}

void WeaponController::OnWallHit(bool Hit) {
    wallHit = Hit;
    // Update returns before AimStep while the firearm is against a wall, so the view is widened
    // here, one step per call.
    if (Hit) StepFov(camFOV, std::min(engine::Time::DeltaTime() * 3, 1.0f));
}

// first names the mode to switch to, not the present one. With selected off for 0.6 s, the trigger
// is dead and AimStep lowers the firearm.
engine::Routine WeaponController::ModeRoutine(bool first) {
    canSwicthMode = selected = false;
    if (engine::AudioSource* source = aSource.Get()) source->PlayOneShot(switchModeSound.Get());
    if (first) PlayAnimationName(switchAnim, 1);
    co_await engine::WaitForSeconds(0.6f);
    selected = true;
    currentMode = first ? firstMode : secondMode;
    fireRate = first ? fireRateFirstMode : fireRateSecondMode;
    canSwicthMode = true;
}

std::optional<engine::Json> WeaponController::OnSave() {
    return engine::Json{{"bulletsInMag", bulletsRemaining}, {"allBullets", bullets}, {"uiShown", uiShown}};
}

void WeaponController::OnLoad(const engine::Json& data) {
    HeldItemSave::Read(data, "WeaponController", "bulletsInMag", bulletsRemaining, 0, 1000000);
    // With both inventory ids set, Update replaces this with the amount the inventory holds.
    HeldItemSave::Read(data, "WeaponController", "allBullets", bullets, 0, 1000000);
    bool shown = false;
    // A saved false leaves the display as it is; only true turns it on, and that needs a game
    // manager.
    if (HeldItemSave::Read(data, "WeaponController", "uiShown", shown) && shown && gameManager) {
        if (engine::Image* crosshair = gameManager->Crosshair.Get()) crosshair->SetEnabled(true);
        Show(AmmoUI, true);
        uiShown = true;
    }
}
