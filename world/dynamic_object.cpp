/*
 * Runs doors, drawers, levers, valves and movable objects from one component: Awake prepares the
 * lock and joint, Update watches the angle, position or turn value and raises events, and
 * UseObject answers a use. isLocked is the live state of a lock and useType its kind; once
 * isLocked is cleared on a door or drawer, Update sets useType back to Normal and frees the joint.
 * UseObject moves only objects of the Animation kind. Key unlocking and animated lever events
 * finish in coroutines, so their flags change some time after the call. OnSave and OnLoad carry
 * the state, kind by kind.
 */
#include "world/dynamic_object.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/slider.h"
#include "flow/objective_manager.h"
#include "flow/tutorial_manager.h"
#include "framework/constants.h"
#include "framework/vrex_game_manager.h"
#include "player/inventory.h"
#include "player/player_controller.h"

#include <algorithm>
#include <cmath>

VREX_REFLECT(DynamicObject) {
    using D = DynamicObject;
    t.Base<engine::Behaviour>();
    t.Field("inventory", &D::inventory);
    t.Field("Joint", &D::Joint);
    t.Field("dynamicType", &D::dynamicType);
    t.Field("useType", &D::useType);
    t.Field("interactType", &D::interactType);
    t.Field("keyType", &D::keyType);
    t.Field("m_Animation", &D::m_Animation);
    t.Field("IgnoreColliders", &D::IgnoreColliders);
    t.Field("InteractEvent", &D::InteractEvent);
    t.Field("DisabledEvent", &D::DisabledEvent);
    t.Field("LockedInteractEvent", &D::LockedInteractEvent);
    t.Field("customText", &D::customText);
    t.Field("keyID", &D::keyID);
    t.Field("useAnim", &D::useAnim);
    t.Field("backUseAnim", &D::backUseAnim);
    t.Field("Key", &D::Key);
    t.Field("useJammedPlanks", &D::useJammedPlanks);
    t.Field("Planks", &D::Planks);
    t.Field("knobAnim", &D::knobAnim);
    t.Field("useSR", &D::useSR);
    t.Field("startingRotation", &D::startingRotation);
    t.Field("isOpened", &D::isOpened);
    t.Field("minCloseAngle", &D::minCloseAngle);
    t.Field("maxCloseAngle", &D::maxCloseAngle);
    t.Field("defaultAngle", &D::defaultAngle);
    t.Field("load", &D::load);
    t.Field("moveWithX", &D::moveWithX);
    t.Field("minMaxMove", &D::minMaxMove);
    t.Field("reverseMove", &D::reverseMove);
    t.Field("InteractPos", &D::InteractPos);
    t.Field("stopAngle", &D::stopAngle);
    t.Field("lockOnUp", &D::lockOnUp);
    t.Field("isUp", &D::isUp);
    t.Field("valveTurnSounds", &D::valveTurnSounds);
    t.Field("valveSoundAfter", &D::valveSoundAfter);
    t.Field("valveTurnSpeed", &D::valveTurnSpeed);
    t.Field("valveTurnTime", &D::valveTurnTime);
    t.Field("turnSound", &D::turnSound);
    t.Field("valveInvoked", &D::valveInvoked);
    t.Field("m_Volume", &D::m_Volume);
    t.Field("Open", &D::Open);
    t.Field("Close", &D::Close);
    t.Field("LockedTry", &D::LockedTry);
    t.Field("UnlockSound", &D::UnlockSound);
    t.Field("LeverUpSound", &D::LeverUpSound);
    t.Field("DebugAngle", &D::DebugAngle);
    t.Field("rotateValue", &D::rotateValue);
    t.Field("isHolding", &D::isHolding);
    t.Field("Hold", &D::Hold);
    t.Field("hasKey", &D::hasKey);
    t.Field("isLocked", &D::isLocked);
    t.Field("isInvoked", &D::isInvoked);
    t.Field("Angle", &D::Angle);
    t.Field("invokeUp", &D::invokeUp);
    t.Field("isPlayed", &D::isPlayed);
    t.Field("onceUnlock", &D::onceUnlock);
    t.Field("loadSound", &D::loadSound);
    t.Method("UseObject", &D::UseObject);
    t.Method("UseObject_ForNpc", &D::UseObject_ForNpc);
    t.Method("UnlockDoor", &D::UnlockDoor);
    t.Method("Locked_Door", &D::Locked_Door);
    t.Method("ParseUseType", &D::ParseUseType);
    t.Method("CompleteObjective", &D::CompleteObjective);
    t.Method("DoorCloseEvent", &D::DoorCloseEvent);
    t.Method("LateStart", &D::LateStart);
}

VREX_REFLECT(DynamicKey) {
    t.Base<engine::Behaviour>();
    t.Field("dynamicObject", &DynamicKey::dynamicObject);
    t.Method("DoEvent", &DynamicKey::DoEvent);
    t.Method("UseObject", &DynamicKey::UseObject);
}

// The constant exists for its initialiser, which registers the enum names data can use; the &&
// chain stops at the first registration that returns false.
[[maybe_unused]] static const bool registeredDynamicEnums =
    engine::RegisterEnum<DynamicObject::Type_Dynamic>(
        {{"Door", DynamicObject::Type_Dynamic::Door},
         {"Drawer", DynamicObject::Type_Dynamic::Drawer},
         {"Lever", DynamicObject::Type_Dynamic::Lever},
         {"Valve", DynamicObject::Type_Dynamic::Valve},
         {"MovableInteract", DynamicObject::Type_Dynamic::MovableInteract}}) &&
    engine::RegisterEnum<DynamicObject::Type_Use>({{"Normal", DynamicObject::Type_Use::Normal},
                                                   {"Locked", DynamicObject::Type_Use::Locked},
                                                   {"Jammed", DynamicObject::Type_Use::Jammed}}) &&
    engine::RegisterEnum<DynamicObject::Type_Interact>(
        {{"Mouse", DynamicObject::Type_Interact::Mouse},
         {"Animation", DynamicObject::Type_Interact::Animation}}) &&
    engine::RegisterEnum<DynamicObject::Type_Key>(
        {{"Script", DynamicObject::Type_Key::Script}, {"Inventory", DynamicObject::Type_Key::Inventory}});

using D = DynamicObject;

namespace {
// Brings a finite angle into the range from 0 to 360. fmod keeps the sign, so -30 needs the added
// turn and gives 330, while 390 gives 30.
float WrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}
bool Playing(const engine::Handle<engine::Animation>& a) {
    return a && a->IsPlaying();
}
void Play(const engine::Handle<engine::Animation>& a, const std::string& clip) {
    if (engine::Animation* anim = a.Get()) anim->Play(clip);
}
} // namespace

// A null clip is silent, so callers can pass a sound that was not set.
void DynamicObject::PlayAtObject(engine::AudioClip* clip, float volume) {
    if (clip) engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), volume);
}

// The switch comes before the collision loop because a drawer adds the player's collider to
// IgnoreColliders, and the loop must see it.
void DynamicObject::Awake() {
    if (!m_Animation) m_Animation.Reset(GetComponent<engine::Animation>());
    auto* body = GetComponent<engine::Rigidbody>();
    switch (dynamicType) {
    case Type_Dynamic::Door:
        if (interactType == Type_Interact::Mouse) {
            Joint.Reset(GetComponent<engine::HingeJoint>());
            if (!Joint) {
                engine::Transform* parent = transform().Parent();
                engine::Log::Error((parent ? parent->gameObject().Name() : std::string()) +
                                   " requires Hinge Joint Component!");
                return;
            }
        }
        if (useType == Type_Use::Locked || useType == Type_Use::Jammed) {
            // A locked mouse door is held shut by freezing its body's rotation, with the hinge
            // limits off; SetJointFree later reverses both together. Joint can be used untested
            // here, since the mouse kind has already returned if it was missing.
            isLocked = true;
            if (interactType == Type_Interact::Mouse) {
                if (body) body->SetFreezeRotation(true);
                Joint->SetUseLimits(false);
            }
        } else if (useType == Type_Use::Normal) {
            isLocked = false;
            if (interactType == Type_Interact::Mouse) {
                if (body) body->SetFreezeRotation(false);
                Joint->SetUseLimits(true);
            }
        }
        break;
    case Type_Dynamic::Drawer:
        // With the player's collider ignored, the drawer and the player pass through each other
        // instead of pushing.
        if (auto* pc = engine::Runtime::Current().FindObjectOfType<PlayerController>())
            if (auto* c = pc->GetComponent<engine::Collider>()) IgnoreColliders.emplace_back(c);
        isLocked = useType != Type_Use::Normal;
        break;
    case Type_Dynamic::Lever:
        isLocked = false;
        break;
    case Type_Dynamic::MovableInteract:
        // This kind has neither a lock nor an animation path, so whatever data set for these
        // fields is overruled.
        useType = Type_Use::Normal;
        interactType = Type_Interact::Mouse;
        isLocked = false;
        break;
    case Type_Dynamic::Valve:
        break;
    }
    if (auto* own = GetComponent<engine::Collider>())
        for (auto& other : IgnoreColliders)
            if (engine::Collider* c = other.Get()) engine::Physics::IgnoreCollision(*own, *c);
    // The closed pose is the yaw at this moment, before LateStart can apply startingRotation. A
    // door placed at 90 gets a closing window from 80 to 100.
    defaultAngle = WrapDegrees(transform().EulerAngles().y);
    minCloseAngle = defaultAngle - 10;
    maxCloseAngle = defaultAngle + 10;
    if (Vrex_GameManager* gm = engine::Runtime::Current().FindObjectOfType<Vrex_GameManager>())
        inventory = gm->inventoryScript;
    if (!inventory) inventory.Reset(engine::Runtime::Current().FindObjectOfType<Inventory>());
}

void DynamicObject::Start() {
    // If OnLoad has restored a door by the time the delay ends, it has cleared useSR, and the
    // saved angle is not overwritten by startingRotation.
    Invoke("LateStart", 0.1f);
}

void DynamicObject::LateStart() {
    if (useSR) {
        isOpened = true;
        transform().SetLocalEulerAngles(startingRotation);
    }
    // While load is set, UpdateDoor skips the open and close checks for doors whose lower hinge
    // limit is below -1, so turning one to its saved angle makes no sound.
    load = false;
}

// Free means limits on and rotation unfrozen. Update calls this every frame for an unlocked mouse
// door, so the setters run only on a difference. Without a joint nothing changes, not even the
// body.
void DynamicObject::SetJointFree(bool free) {
    if (engine::HingeJoint* joint = Joint.Get()) {
        if (joint->useLimits != free) joint->SetUseLimits(free);
        if (auto* body = GetComponent<engine::Rigidbody>(); body && body->freezeRotation == free)
            body->SetFreezeRotation(!free);
    }
}

void DynamicObject::Update() {
    // Here an unlock takes effect: WaitUnlock, UnlockDoor and the plank check only clear isLocked,
    // and the next pass through this block does the rest.
    if (CanLockType() && !isLocked) {
        useType = Type_Use::Normal;
        if (interactType == Type_Interact::Mouse) SetJointFree(true);
    }
    switch (dynamicType) {
    case Type_Dynamic::Door:
        UpdateDoor();
        break;
    case Type_Dynamic::MovableInteract:
        UpdateMovable();
        break;
    case Type_Dynamic::Valve:
        UpdateValve();
        break;
    case Type_Dynamic::Lever:
        UpdateLever();
        break;
    case Type_Dynamic::Drawer:
        break;
    }
    // With nobody holding the object the sound is armed again, so the next turn of a valve starts
    // a new ValveSounds loop.
    if (!isHolding) turnSound = true;
}

void DynamicObject::UpdateDoor() {
    // Read before the early returns below, because OnSave stores Angle for animated doors too.
    Angle = WrapDegrees(transform().EulerAngles().y);
    if (GetLockStatus() && useJammedPlanks) {
        // A plank stops counting once it is destroyed or its body is no longer kinematic. When
        // none is left the lock opens, and a list that was empty from the start opens it at the
        // first update.
        std::erase_if(Planks,
                      [](const engine::Handle<engine::Rigidbody>& p) { return !p || !p->isKinematic; });
        if (Planks.empty()) isLocked = false;
    }
    if (interactType != Type_Interact::Mouse) return;
    engine::HingeJoint* joint = Joint.Get();
    if (!joint) return;
    if (joint->useMotor != isHolding) joint->SetUseMotor(isHolding);
    if (Angle <= 1) return;
    // The lower hinge limit tells which way the door swings: -1 or more means it opens towards
    // larger angles. The two thresholds differ so that a door trembling at one of them does not
    // repeat its sounds: closed at 90, it counts as open from 90.5 and as shut again at 90.2.
    if (joint->limits.min >= -1) {
        if (Angle >= defaultAngle + 0.5f && !isOpened) {
            PlayAtObject(Open.Get(), 1);
            isOpened = true;
        }
        if (Angle <= defaultAngle + 0.2f && isOpened) {
            PlayAtObject(Close.Get(), 1);
            isOpened = false;
        }
    } else if (!load) {
        // The other swing direction. A door closed at 90 counts as open at 88 or less, and as shut
        // again from 89.5 up to just under 100.
        if (Angle <= defaultAngle - 2 && !isOpened) {
            PlayAtObject(Open.Get(), 1);
            isOpened = true;
        }
        if (minCloseAngle < Angle && Angle < maxCloseAngle && Angle >= defaultAngle - 0.5f && isOpened) {
            PlayAtObject(Close.Get(), 1);
            isOpened = false;
        }
    }
}

// Fires InteractEvent a single time, when the local position reaches InteractPos: going down on x,
// or going up on z. With InteractPos 0.4 on z, 0.39 still waits and 0.4 fires. A minMaxMove whose
// x is not below its y turns the check off.
void DynamicObject::UpdateMovable() {
    if (isInvoked || !(minMaxMove.x < minMaxMove.y)) return;
    engine::Vector3 local = transform().LocalPosition();
    bool reached = moveWithX ? local.x <= InteractPos : local.z >= InteractPos;
    if (!reached) return;
    InteractEvent.Invoke();
    isInvoked = true;
}

// A rotateValue of 0.3 completes the valve. valveInvoked then blocks a repeat until
// DisbaleValveInvoked resets it a second later. Below that value turnSound lets one sound loop
// start, and it stays false for as long as the valve is held.
void DynamicObject::UpdateValve() {
    if (rotateValue >= 0.3f && !valveInvoked) {
        InteractEvent.Invoke();
        valveInvoked = true;
        StartCoroutine(DisbaleValveInvoked());
    } else if (turnSound) {
        StartCoroutine(ValveSounds());
        turnSound = false;
    }
}

void DynamicObject::UpdateLever() {
    engine::Vector3 local = transform().LocalEulerAngles();
    // reverseMove selects the axis the lever turns on, and OnLoad writes the saved angle back to
    // the same one.
    Angle = reverseMove ? local.x : local.y;
    if (interactType == Type_Interact::Animation) {
        // Settles an animated lever that is up though its event has not fired, as when data starts
        // it that way. Setting isOpened keeps later frames from starting the coroutine again while
        // it waits.
        if (isUp && !isInvoked && !isOpened) {
            StartCoroutine(WaitEventInvoke());
            isOpened = true;
        }
        return;
    }
    // Let go, a lever stops being driven, as a door does: it must not go on swinging itself.
    if (auto* joint = GetComponent<engine::HingeJoint>(); joint && joint->useMotor && !isHolding)
        joint->SetUseMotor(false);
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // Hold means the lever has reached its stop angle. With lockOnUp it is then pinned
        // outright; without it, a lever in the hand only loses gravity and is pinned once let go.
        // Below the stop angle the body falls freely. The result is applied only where it differs
        // from the body's state.
        bool kinematic = false;
        bool gravity = true;
        if (lockOnUp) {
            kinematic = Hold;
            gravity = !Hold;
        } else if (isHolding && Hold) {
            gravity = false;
        } else if (!isHolding && Hold) {
            kinematic = true;
            gravity = false;
        }
        if (body->isKinematic != kinematic) body->SetIsKinematic(kinematic);
        if (body->useGravity != gravity) body->SetUseGravity(gravity);
    }
    // While this flag is on the angle is only logged: the return keeps the events and the up state
    // from changing.
    if (DebugAngle) {
        engine::Log::Info("Angle: " + std::to_string(Angle));
        return;
    }
    // This runs every frame, so InteractEvent is raised again for as long as the lever stays at or
    // past stopAngle, and DisabledEvent for as long as it is below; listeners have to bear
    // repeats. isPlayed limits the sound to one for each rise, and loadSound mutes it for a lever
    // that was loaded in the up position.
    if (Angle >= stopAngle) {
        InteractEvent.Invoke();
        if (!isPlayed && !loadSound && LeverUpSound) {
            PlayAtObject(LeverUpSound.Get(), 1);
            isPlayed = true;
        }
        invokeUp = isInvoked = isUp = Hold = true;
    } else {
        DisabledEvent.Invoke();
        invokeUp = isPlayed = isUp = Hold = false;
        isInvoked = true;
    }
}

// A Script key is a flag that DynamicKey can set, while an Inventory key is looked up by keyID;
// with no inventory the answer is no.
bool DynamicObject::CheckHasKey() {
    if (keyType == Type_Key::Script) return hasKey;
    Inventory* inv = inventory.Get();
    return inv && inv->CheckItemInventory(keyID);
}

// Deals with the lock first and the movement second. The use that turns the key does not also open
// the object, because isLocked stays set until WaitUnlock ends; opening takes another use.
void DynamicObject::UseObject() {
    // onceUnlock shuts this block while the unlock sound is still running, so a second press
    // cannot spend a second key.
    if (CanLockType() && !onceUnlock && isLocked) {
        if (LockedTry && !CheckHasKey()) PlayAtObject(LockedTry.Get(), m_Volume);
        TryUnlock();
        LockedInteractEvent.Invoke();
    }
    // hasKey is read after TryUnlock, which sets it when an inventory key fits, so the use that
    // unlocks the door does not play the knob clip as well.
    if (dynamicType == Type_Dynamic::Door && !knobAnim.empty() && !isOpened && !Playing(m_Animation) &&
        !hasKey && isLocked)
        Play(m_Animation, knobAnim);
    if (interactType != Type_Interact::Animation || isLocked) return;
    if (dynamicType != Type_Dynamic::Door && dynamicType != Type_Dynamic::Drawer &&
        dynamicType != Type_Dynamic::Lever)
        return;
    // A clip still running, or a lever already held up, refuses the use. isOpened flips as the new
    // clip starts, not when it ends.
    if (!Playing(m_Animation) && !Hold) {
        if (isOpened) {
            Play(m_Animation, backUseAnim);
            if (dynamicType == Type_Dynamic::Drawer) PlayAtObject(Close.Get(), m_Volume);
            if (dynamicType == Type_Dynamic::Lever) StartCoroutine(LeverSound());
            isOpened = false;
            DisabledEvent.Invoke();
        } else {
            Play(m_Animation, useAnim);
            PlayAtObject(Open.Get(), m_Volume);
            if (dynamicType == Type_Dynamic::Lever) StartCoroutine(LeverSound());
            isOpened = true;
            InteractEvent.Invoke();
        }
    }
    // The coroutine waits for the clip started above before it raises its event. With lockOnUp,
    // Hold then makes the test above refuse further uses.
    if (dynamicType == Type_Dynamic::Lever && !Hold) {
        StartCoroutine(WaitEventInvoke());
        Hold = lockOnUp;
    }
}

void DynamicObject::TryUnlock() {
    if (keyType == Type_Key::Script) {
        if (!hasKey) return;
        PlayAtObject(UnlockSound.Get(), m_Volume);
        StartCoroutine(WaitUnlock());
        onceUnlock = true;
        return;
    }
    Inventory* inv = inventory.Get();
    if (!inv) {
        engine::Log::Error("Inventory script is not set!");
        return;
    }
    // A keyID of -1 is refused before the inventory is asked, so such a lock does not open by this
    // path.
    if (keyID == -1 || !inv->CheckItemInventory(keyID)) return;
    hasKey = true;
    PlayAtObject(UnlockSound.Get(), m_Volume);
    if (engine::GameObject* key = Key.Get()) key->SetActive(true);
    StartCoroutine(WaitUnlock());
    // One unit of the key leaves the inventory.
    inv->RemoveItem(keyID, false, false);
    onceUnlock = true;
    // Unlocking is what finishes tutorial step 19 and moves on to 20; at another step, or once the
    // tutorial is complete, nothing happens.
    if (!Constants::IsTutorialComplete())
        if (TutorialManager* tutorial = TutorialManager::instance(); tutorial && tutorial->currentIndex == 19)
            tutorial->NextTutorial(20);
}

// Opens but does not close: an object already open is left as it is. Unlike UseObject it tries no
// lock and raises no event itself, so listeners do not take it for the player's use.
void DynamicObject::UseObject_ForNpc() {
    if (interactType != Type_Interact::Animation || isLocked) return;
    if (dynamicType != Type_Dynamic::Door && dynamicType != Type_Dynamic::Drawer &&
        dynamicType != Type_Dynamic::Lever)
        return;
    if (Playing(m_Animation) || Hold || isOpened) return;
    Play(m_Animation, useAnim);
    PlayAtObject(Open.Get(), m_Volume);
    if (dynamicType == Type_Dynamic::Lever) StartCoroutine(LeverSound());
    isOpened = true;
}

// Needs no key and clears isLocked at once instead of waiting for the sound to end. An object that
// is not locked stays silent.
void DynamicObject::UnlockDoor() {
    if (!isLocked) return;
    PlayAtObject(UnlockSound.Get(), m_Volume);
    isLocked = false;
}

void DynamicObject::Locked_Door() {
    // Both fields have to change together: Update would turn the use back to Normal on an unlocked
    // door, and RestoreLock refuses a saved lock whose use is Normal.
    isLocked = true;
    useType = Type_Use::Locked;
}

void DynamicObject::ParseUseType(int type) {
    // Checked before the cast, so a number outside 0 to 2 cannot become a use type. Only useType
    // changes here, not isLocked.
    if (type < 0 || type > 2) {
        engine::Log::Error(fmt::format("[DynamicObject] {}: no use type {}", gameObject().Name(), type));
        return;
    }
    useType = static_cast<Type_Use>(type);
}

void DynamicObject::CompleteObjective(int index) {
    if (isLocked) {
        engine::Log::Info("Couldn't Complete Objective #" + std::to_string(index) + " ,Door LOCKED!");
        return;
    }
    if (auto* objectives = engine::Runtime::Current().FindObjectOfType<ObjectiveManager>())
        objectives->CompleteObjective(index, true, true);
}

void DynamicObject::DoorCloseEvent() {
    PlayAtObject(Close.Get(), m_Volume);
}

bool DynamicObject::GetLockStatus() const {
    return useType == Type_Use::Locked || useType == Type_Use::Jammed;
}

// The kinds whose lock Update and UseObject act on.
bool DynamicObject::CanLockType() const {
    return dynamicType == Type_Dynamic::Door || dynamicType == Type_Dynamic::Drawer;
}

bool DynamicObject::GetJointType() const {
    return dynamicType == Type_Dynamic::Door || dynamicType == Type_Dynamic::Lever;
}

// A body with physics that touches the drawer becomes its child, so it rides along as the drawer
// slides. The parent it had is kept in carried until OnCollisionExit.
void DynamicObject::OnCollisionEnter(const engine::Collision& collision) {
    if (dynamicType != Type_Dynamic::Drawer || !collision.rigidbody()) return;
    engine::Transform* body = collision.transform();
    if (!body || body == &transform()) return;
    // A body already on the list must not be recorded twice, since the second record would name
    // the drawer itself as the former parent.
    for (const Carried& c : carried)
        if (c.body.Get() == body) return;
    carried.push_back(
        {engine::Handle<engine::Transform>(body), engine::Handle<engine::Transform>(body->Parent())});
    collisionObject.Reset(body);
    oldCollisionObjectParent.Reset(body->Parent());
    body->SetParent(&transform());
}

void DynamicObject::OnCollisionExit(const engine::Collision& collision) {
    if (dynamicType != Type_Dynamic::Drawer || !collision.rigidbody()) return;
    engine::Transform* body = collision.transform();
    auto it =
        std::find_if(carried.begin(), carried.end(), [&](const Carried& c) { return c.body.Get() == body; });
    // Bodies that were not taken on, such as those without a record in carried, are left alone.
    if (it == carried.end()) return;
    // Only a body still riding here goes back; one the player has taken elsewhere stays.
    if (body && body->Parent() == &transform()) body->SetParent(it->parent.Get());
    carried.erase(it);
    if (collisionObject.Get() == body) {
        collisionObject.Reset();
        oldCollisionObjectParent.Reset();
    }
}

// The lock opens when the unlock sound ends, or after 0.5 s without one. Until then onceUnlock and
// isLocked are both set, a state OnSave writes as unlocked.
engine::Routine DynamicObject::WaitUnlock() {
    engine::AudioClip* clip = UnlockSound.Get();
    co_await engine::WaitForSeconds(clip ? clip->length : 0.5f);
    isLocked = false;
}

// Once the clip has ended, raises the event opposite to the last one: with invokeUp false it is
// InteractEvent, and the next run gives DisabledEvent. isInvoked is set either way, which tells
// OnLoad that there is an event to replay.
engine::Routine DynamicObject::WaitEventInvoke() {
    co_await engine::WaitWhile([this] { return Playing(m_Animation); });
    if (invokeUp) {
        DisabledEvent.Invoke();
        isUp = false;
        invokeUp = false;
        isInvoked = true;
    } else {
        InteractEvent.Invoke();
        isInvoked = isUp = invokeUp = true;
    }
}

engine::Routine DynamicObject::LeverSound() {
    co_await engine::WaitWhile([this] { return Playing(m_Animation); });
    PlayAtObject(LeverUpSound.Get(), m_Volume);
}

// Plays a random turning sound every valveSoundAfter seconds until the valve is let go or
// completes. An empty list only waits.
engine::Routine DynamicObject::ValveSounds() {
    while (isHolding && !valveInvoked) {
        if (!valveTurnSounds.empty()) {
            int pick = rand.Range(0, static_cast<int>(valveTurnSounds.size()));
            if (pick >= 0 && pick < static_cast<int>(valveTurnSounds.size()))
                PlayAtObject(valveTurnSounds[static_cast<std::size_t>(pick)].Get(), m_Volume);
        }
        // A zero gap would loop without yielding; one frame is the shortest wait.
        if (valveSoundAfter > 0)
            co_await engine::WaitForSeconds(valveSoundAfter);
        else
            co_await engine::WaitForNextFrame{};
    }
}

engine::Routine DynamicObject::DisbaleValveInvoked() {
    co_await engine::WaitForSeconds(1);
    // Both values have to be reset: with rotateValue still at 0.3 or more, clearing valveInvoked
    // would let the next UpdateValve fire the event again.
    rotateValue = 0;
    if (Vrex_GameManager* gm = Vrex_GameManager::Instance())
        if (engine::Slider* slider = gm->ValveSlider.Get()) slider->SetValue(0);
    valveInvoked = false;
}

// ---- the save block

namespace {
// The readers answer nullopt for a missing key or a value of the wrong type, so a damaged save
// leaves the present state alone instead of throwing.
std::optional<bool> ReadBool(const engine::Json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}
std::optional<float> ReadFloat(const engine::Json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || !it->is_number()) return std::nullopt;
    double v = it->get<double>();
    // These numbers go straight into transforms, so infinities, NaN and sizes beyond a million are
    // refused; 1e6 itself still passes.
    if (!std::isfinite(v) || std::abs(v) > 1e6) return std::nullopt;
    return static_cast<float>(v);
}
std::optional<D::Type_Use> ReadUseType(const engine::Json& data) {
    auto it = data.find("use_type");
    if (it == data.end() || !it->is_number_integer()) return std::nullopt;
    auto v = it->get<long long>();
    // The range is tested on the wide integer before the cast, so 3 or -1 is refused rather than
    // turned into a value outside the enum.
    if (v < 0 || v > 2) return std::nullopt;
    return static_cast<D::Type_Use>(v);
}
} // namespace

// Writes only the fields its kind needs, under the keys OnLoad reads back. A valve gives an empty
// object.
std::optional<engine::Json> DynamicObject::OnSave() {
    engine::Json block = engine::Json::object();
    // A lock whose key has already been spent is saved open: restoring it locked would leave a
    // door that no key can open any more.
    bool savedLocked = isLocked && !onceUnlock;
    // Keeps the two fields in step: a Locked door whose key was just used is saved as Normal and
    // unlocked, even while isLocked is still set.
    Type_Use savedUse = !savedLocked && GetLockStatus() ? Type_Use::Normal : useType;
    switch (dynamicType) {
    case Type_Dynamic::Door:
        block["use_type"] = static_cast<int>(savedUse);
        block["door_angle"] = Angle;
        block["is_opened"] = isOpened;
        block["is_locked"] = savedLocked;
        break;
    case Type_Dynamic::Drawer: {
        engine::Vector3 p = transform().Position();
        block["use_type"] = static_cast<int>(savedUse);
        // The saved y holds the world z. The height is not stored, and OnLoad keeps the one the
        // object has.
        block["position"] = {{"x", p.x}, {"y", p.z}};
        block["is_opened"] = isOpened;
        block["is_locked"] = savedLocked;
        break;
    }
    case Type_Dynamic::Lever:
        block["use_type"] = static_cast<int>(useType);
        block["lever_angle"] = Angle;
        block["is_up"] = isUp;
        block["is_holding"] = isHolding;
        block["hold"] = Hold;
        block["invokeUp"] = invokeUp;
        block["isInvoked"] = isInvoked;
        break;
    case Type_Dynamic::Valve:
        break;
    case Type_Dynamic::MovableInteract:
        block["is_invoked"] = isInvoked;
        break;
    }
    return block;
}

// Values are checked one by one, and a bad one keeps the present state, so a partly damaged block
// still restores the rest.
void DynamicObject::OnLoad(const engine::Json& data) {
    if (!data.is_object()) {
        engine::Log::Error("[DynamicObject] " + gameObject().Name() + ": the saved block is not a table");
        return;
    }
    auto bad = [&](const char* key) {
        engine::Log::Error(
            fmt::format("[DynamicObject] {}: saved \"{}\" is missing or out of range; kept as is",
                        gameObject().Name(), key));
    };
    auto useTypeValue = ReadUseType(data);
    switch (dynamicType) {
    case Type_Dynamic::Door: {
        load = true;
        useSR = false;
        if (useTypeValue)
            useType = *useTypeValue;
        else
            bad("use_type");
        if (auto a = ReadFloat(data, "door_angle")) {
            engine::Vector3 e = transform().EulerAngles();
            transform().SetEulerAngles({e.x, *a, e.z});
            Angle = *a;
        } else {
            bad("door_angle");
        }
        if (auto v = ReadBool(data, "is_opened")) isOpened = *v;
        RestoreLock(data);
        break;
    }
    case Type_Dynamic::Drawer: {
        if (useTypeValue)
            useType = *useTypeValue;
        else
            bad("use_type");
        auto it = data.find("position");
        if (it != data.end() && it->is_object()) {
            auto x = ReadFloat(*it, "x");
            auto z = ReadFloat(*it, "y");
            // Both coordinates are needed; with only one of them the drawer would land at a mix of
            // its old and saved places.
            if (x && z)
                transform().SetPosition({*x, transform().Position().y, *z});
            else
                bad("position");
        } else {
            bad("position");
        }
        if (auto v = ReadBool(data, "is_opened")) isOpened = *v;
        RestoreLock(data);
        break;
    }
    case Type_Dynamic::Lever: {
        if (useTypeValue) useType = *useTypeValue;
        if (auto v = ReadBool(data, "is_up")) isUp = *v;
        if (auto v = ReadBool(data, "is_holding")) isHolding = *v;
        if (auto v = ReadBool(data, "hold")) Hold = *v;
        if (auto v = ReadBool(data, "invokeUp")) invokeUp = *v;
        if (auto v = ReadBool(data, "isInvoked")) isInvoked = *v;
        // Keeps UpdateLever from playing the raise sound when it finds the restored lever at its
        // stop angle.
        loadSound = isUp;
        if (auto a = ReadFloat(data, "lever_angle")) {
            // Only the axis the lever turns on is replaced: a saved 45 goes to x with reverseMove
            // and to y without it, and the other two angles stay.
            engine::Vector3 e = transform().LocalEulerAngles();
            transform().SetLocalEulerAngles(reverseMove ? engine::Vector3{*a, e.y, e.z}
                                                        : engine::Vector3{e.x, *a, e.z});
        } else {
            bad("lever_angle");
        }
        // Replays the last event so that its listeners take up the state the lever was saved in. A
        // lever that had raised none stays silent.
        if (isInvoked) {
            if (invokeUp)
                InteractEvent.Invoke();
            else
                DisabledEvent.Invoke();
        }
        break;
    }
    case Type_Dynamic::MovableInteract:
        // The flag alone is restored: it stops UpdateMovable from firing again, and the event is
        // not replayed as it is for a lever.
        if (auto v = ReadBool(data, "is_invoked")) isInvoked = *v;
        break;
    case Type_Dynamic::Valve:
        break;
    }
}

// Has to run after useType is restored, because GetLockStatus reads it: a saved true with a Normal
// use comes out as unlocked.
void DynamicObject::RestoreLock(const engine::Json& data) {
    auto v = ReadBool(data, "is_locked");
    if (!v) {
        engine::Log::Error(fmt::format("[DynamicObject] {}: saved \"is_locked\" is missing; kept as is",
                                       gameObject().Name()));
        return;
    }
    // Only a lock kind can hold the object shut: a block claiming a lock on a plain object
    // would shut it for good, with no key anywhere to open it.
    isLocked = *v && GetLockStatus();
}

// ---- DynamicKey

void DynamicKey::DoEvent() {
    // Only marks the key as owned. A lock of the Script key type then begins to open at the next
    // UseObject on the target.
    if (DynamicObject* target = dynamicObject.Get()) target->hasKey = true;
}

void DynamicKey::UseObject() {
    DoEvent();
}
