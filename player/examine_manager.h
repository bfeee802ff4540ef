#pragma once
// Lifts a world item (or a copy of an inventory item) before the camera to be turned, read,
// taken or clicked part by part, and puts it back exactly as it was.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ray.h"
#include "engine/input/key_code.h"
#include "player/rigidbody_examine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Collider;
class Light;
class Text;
class Transform;
} // namespace engine
class InputController;
class InteractManager;
class InteractiveItem;
class PlayerFunctions;
class DelayEffect;
class FloatingIconManager;
class Vrex_GameManager;

class ExamineManager : public engine::Behaviour {
public:
    using ActionDelegate = std::function<void(ExamineManager&)>;

    engine::Handle<Vrex_GameManager> gameManager;
    engine::Handle<InputController> inputManager;
    engine::Handle<InteractManager> interact;
    engine::Handle<PlayerFunctions> pfunc;
    engine::Handle<FloatingIconManager> floatingItem;
    engine::Handle<DelayEffect> delay;
    // The paper widgets; the game manager carries none yet, so the scene names them here.
    engine::Handle<engine::GameObject> paperUI;
    engine::Handle<engine::Text> paperText;
    std::vector<RigidbodyExamine> ExamineRBs;
    std::vector<ActionDelegate> onDropObject;
    bool isExamining = false;
    int CullLayers = ~0;
    std::string InteractLayer = "Interact";
    float pickupSpeed = 10;
    float rotationDeadzone = 0.1f;
    float rotateSpeed = 10;
    float timeToExamine = 1;
    float spamWaitTime = 0.5f;
    float pickupRange = 3;
    engine::Handle<engine::Light> examineLight;
    int ExamineMainCamMask = -1;
    int ExamineArmsCamMask = -1;
    bool isPressedRead = false, isReading = false, isPaper = false, antiSpam = false, isPressed = false;
    bool isObjectHeld = false, tryExamine = false, otherHeld = false, isInspect = false, cursorShown = false;
    float distance = 0;
    engine::Handle<engine::Camera> ArmsCam;
    engine::Handle<engine::Camera> PlayerCam;
    engine::Ray PlayerAim;
    int DefaultMainCamMask = -1;
    int DefaultArmsCamMask = -1;
    engine::Handle<engine::GameObject> objectRaycast;
    engine::Handle<engine::GameObject> objectHeld;
    engine::Handle<InteractiveItem> firstExamine;
    engine::Handle<InteractiveItem> secondExamine;
    engine::Handle<InteractiveItem> priorityObject;
    engine::Handle<engine::Transform> oldSecondObjT;
    engine::Vector3 oldSecondObjPos{0, 0, 0};
    engine::Quaternion oldSecondRot{1, 0, 0, 0};
    engine::Vector3 objectPosition{0, 0, 0};
    engine::Quaternion objectRotation{1, 0, 0, 0};
    engine::KeyCode useKey = engine::KeyCode::None;
    engine::KeyCode rotateKey = engine::KeyCode::None;
    engine::KeyCode grabKey = engine::KeyCode::None;

    // Inspects a fresh copy of an inventory item; it is destroyed when put away.
    void ExamineObject(engine::GameObject* object);
    void CancelExamine();

    void Start() override;
    void Update() override;

private:
    struct ColliderState {
        engine::Handle<engine::Collider> collider;
        bool isTrigger = false;
        bool ignoredPlayer = false;
    };

    void FirstPhase();
    void HoldObject();
    void DropObject();
    void TakeObject(bool takeSecond, engine::GameObject* take);
    void EndExamination();
    void ShowExamineUI(bool secondItem);
    void SecondExaminedObject(bool lift);
    void SetFloatingIconsVisible(bool visible);
    void SetLayer(engine::GameObject& root, const std::string& layer, bool shadows);
    void FaceCamera(engine::Transform& item, const InteractiveItem& info);
    void ReadStep();
    void CursorStep();
    void RotateStep(float h, float v);
    void ClickPart();
    engine::Collider* PlayerCollider() const;
    engine::Routine AntiSpam();
    engine::Routine DelayedName(std::string name);
    engine::Routine UnlockAfterPhysics();

    // Every collider of the lifted item as it was before the lift: put back on drop.
    std::vector<ColliderState> colliderStates;
};
