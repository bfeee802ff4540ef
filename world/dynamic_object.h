#pragma once
// Every moving part of the house that the player or an antagonist opens: doors, drawers,
// levers, valves and sliding objects. Animated ones play clips on use; dragged ones are moved
// by the hold-to-drag controller and watched here frame by frame.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/i_saveable.h"
#include "framework/random_helper.h"

#include <string>
#include <vector>

namespace engine {
class Animation;
class AudioClip;
class Collider;
class HingeJoint;
class Rigidbody;
class Transform;
} // namespace engine
class Inventory;

class DynamicObject : public engine::Behaviour, public ISaveable {
public:
    enum class Type_Dynamic { Door = 0, Drawer = 1, Lever = 2, Valve = 3, MovableInteract = 4 };
    enum class Type_Use { Normal = 0, Locked = 1, Jammed = 2 };
    enum class Type_Interact { Mouse = 0, Animation = 1 };
    enum class Type_Key { Script = 0, Inventory = 1 };

    Brackwell::Helpers::RandomHelper rand;
    engine::Handle<Inventory> inventory;
    engine::Handle<engine::HingeJoint> Joint;
    Type_Dynamic dynamicType = Type_Dynamic::Door;
    Type_Use useType = Type_Use::Normal;
    Type_Interact interactType = Type_Interact::Animation;
    Type_Key keyType = Type_Key::Script;
    engine::Handle<engine::Animation> m_Animation;
    std::vector<engine::Handle<engine::Collider>> IgnoreColliders;
    engine::EventList InteractEvent;
    engine::EventList DisabledEvent;
    engine::EventList LockedInteractEvent;
    std::string customText;
    int keyID = -1;
    std::string useAnim;
    std::string backUseAnim;
    engine::Handle<engine::GameObject> Key;
    bool useJammedPlanks = false;
    std::vector<engine::Handle<engine::Rigidbody>> Planks;
    std::string knobAnim;
    bool useSR = false;
    engine::Vector3 startingRotation{0, 0, 0};
    bool isOpened = false;
    float minCloseAngle = 0;
    float maxCloseAngle = 0;
    float defaultAngle = 0;
    bool load = false;
    bool moveWithX = false;
    engine::Vector2 minMaxMove{0, 0};
    bool reverseMove = false;
    float InteractPos = 0;
    float stopAngle = 0;
    bool lockOnUp = false;
    bool isUp = false;
    std::vector<engine::Handle<engine::AudioClip>> valveTurnSounds;
    float valveSoundAfter = 0;
    float valveTurnSpeed = 0;
    float valveTurnTime = 0;
    bool turnSound = false;
    bool valveInvoked = false;
    float m_Volume = 1;
    engine::Handle<engine::AudioClip> Open;
    engine::Handle<engine::AudioClip> Close;
    engine::Handle<engine::AudioClip> LockedTry;
    engine::Handle<engine::AudioClip> UnlockSound;
    engine::Handle<engine::AudioClip> LeverUpSound;
    bool DebugAngle = false;
    float rotateValue = 0;
    bool isHolding = false;
    bool Hold = false;
    bool hasKey = false;
    bool isLocked = false;
    bool isInvoked = false;
    float Angle = 0;
    bool invokeUp = false;
    bool isPlayed = false;
    bool onceUnlock = false;
    bool loadSound = false;
    // The body a drawer carries last; each carried body's own parent is kept in `carried`.
    engine::Handle<engine::Transform> collisionObject;
    engine::Handle<engine::Transform> oldCollisionObjectParent;

    void UseObject();
    // An antagonist opening the object: animated doors, drawers and levers only; never closes.
    void UseObject_ForNpc();
    bool CheckHasKey();
    void UnlockDoor();
    void Locked_Door();
    void ParseUseType(int type);
    void CompleteObjective(int index);
    void DoorCloseEvent();
    bool GetLockStatus() const;
    bool CanLockType() const;
    bool GetJointType() const;
    void LateStart();

    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    struct Carried {
        engine::Handle<engine::Transform> body;
        engine::Handle<engine::Transform> parent;
    };
    // Every body riding in a drawer with the parent it came from, so that each goes back to
    // its own parent when its own contact ends.
    std::vector<Carried> carried;

    void TryUnlock();
    void RestoreLock(const engine::Json& data);
    void UpdateDoor();
    void UpdateMovable();
    void UpdateValve();
    void UpdateLever();
    void SetJointFree(bool free);
    void PlayAtObject(engine::AudioClip* clip, float volume);
    engine::Routine WaitUnlock();
    engine::Routine WaitEventInvoke();
    engine::Routine LeverSound();
    engine::Routine ValveSounds();
    engine::Routine DisbaleValveInvoked();
};

// Gives its linked object's script lock the key.
class DynamicKey : public engine::Behaviour {
public:
    engine::Handle<DynamicObject> dynamicObject;

    void DoEvent();
    void UseObject();
};
