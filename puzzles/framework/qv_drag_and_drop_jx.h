/*
 * Declares one behaviour that holds the state of a drag between frames: the piece and slot
 * selected now and last, the parent of the dragged object, and the flags that latch its progress.
 * The puzzle passes its slot sprites and a camera into the public entry point. Separate checks
 * exist for joystick, keyboard and mobile input, while the private steps split pointer work into
 * pick, carry and slot and take a Variant where gamepad and keyboard differ. Letting go is
 * declared as a coroutine, so a drop can stretch over several frames.
 */
#pragma once
// Drag-and-drop of the loose pieces of a gears or logic-pieces puzzle: pick a piece, carry it,
// point at a drop slot and let go. On release the piece snaps onto the slot's pivot, sends home
// any piece already exactly there, waits three physics steps for overlap reports, then stays or,
// overlapping another piece, goes home. The owning puzzle drives it once per frame.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

#include <vector>

namespace engine {
// Forward declarations are enough because these types appear below just as pointers or inside
// handles; a source file that calls into them needs their full headers.
class AudioSource;
class Camera;
class Image;
class SpriteRenderer;
} // namespace engine

class Qv_DragAndDropParent_Jx;
class Qv_GlobalPuzzleManager_Jx;
class Qv_Reticule_Jx;

namespace Qv_ {

class DragAndDrop_Jx : public engine::Behaviour {
public:
    bool SeeInspector = false;
    bool b_ValidationButtonPressed = false;
    bool puzzleObjectIsDetected = false;
    std::vector<engine::Handle<engine::SpriteRenderer>> listOfSelectedPuzzlePosition;
    engine::Handle<engine::Transform> ReticuleJoystick;
    engine::Color DefaultColor{1, 1, 1, 1};
    engine::Color SelectedColor{1, 0, 0, 1};
    engine::Handle<engine::Image> ImageObjDetected;
    engine::Handle<engine::GameObject> Grp_ImageFakeMouse;
    engine::Handle<Qv_Reticule_Jx> s_Reticule;
    int myLayer = 0;
    int myLayer2 = 0;
    bool puzzleObjectDetectionIsActivated = false;
    engine::Handle<engine::GameObject> currentSelectedSceneObject;
    engine::Handle<engine::GameObject> lastSelectedSceneObject;
    engine::Handle<engine::GameObject> currentSelectedPuzzlePosition;
    engine::Handle<engine::GameObject> lastSelectedPuzzlePosition;
    int fingerNum = 0;
    engine::Handle<engine::AudioSource> a_TakeObject;
    engine::Vector3 currentTargetObjectPosition{0, 0, 0};
    float distanceFromTheCamera = 0.45f;
    engine::Handle<engine::GameObject> refDragAndDropEulerAngle;
    // Chooses how pieces are pointed at. The pointer-hand tests use 2 for selection by the hand's
    // touch sphere and 1 for the hand's ray; the value has to agree with the interaction type set
    // on the puzzle's detector.
    int dragAndDropMode = 0;
    engine::Handle<engine::Transform> objToDragCurrentParent;
    float raycastDistance = 5;
    engine::Handle<engine::GameObject> btn_GrabObjectMobile;
    // Starts true because no release is in progress before the first drag.
    bool b_DeselectProcessEnded = true;
    bool b_OnlyOneTimeCanGrab = false;
    bool b_OnlyOneTimeNoSelection = false;
    std::vector<engine::Handle<engine::GameObject>> listOfHandsObj;
    std::vector<engine::Handle<engine::GameObject>> listOfGearsLogicsObj;

    // The two Init methods take raw pointers, while the lists above hold handles.
    void InitListOfHands(const std::vector<engine::GameObject*>& slots);
    void InitListOfGearsLogics(const std::vector<engine::GameObject*>& pieces);
    void F_DragAndDrop(
        const std::vector<engine::Handle<engine::SpriteRenderer>>& puzzleListOfSelectedPuzzlePosition,
        engine::Camera* ObjCamera);
    void initAllSpriteWhenPuzzleIsSolved();
    void InitHandsWhenThePlayerLeavesPuzzleFocusMode();
    void Qv_MobileSelectObjectToGrab(bool b_MobileGrap);
    // Returns a Routine, so it has to be started as a coroutine; its result is not ready when the
    // starting call returns.
    engine::Routine waitDeselectObject(bool b_PlaySound);
    void DeselectObject(bool b_PlaySound, engine::GameObject* reAxis);
    void Qv_VhangeParentAndPosition(engine::Transform* objTrans, engine::Transform* parent,
                                    const engine::Vector3& newPos, const engine::Vector3& newEulerAngle);
    void Qv_IsKinematic(engine::GameObject* objTrans, bool b_isTrigger, bool b_isConvex, bool b_isKine);
    bool checkCollisionForAllObjects(engine::GameObject* Grp_Parent);
    bool GearsLogicsInTheList(const engine::GameObject* obj) const;
    bool HandInTheList(const engine::GameObject* obj) const;
    void initSelectedPuzzlePositionSPriteColor();
    void saveTheLastSelectedPuzzlePosition(bool b_PuzzleRefPosition);
    engine::GameObject* returnCurrentSelectedObject();
    // Keeps x and z and replaces the height with a fixed 0.1, so (2, 5, 3) becomes (2, 0.1, 3).
    // The incoming y has no effect.
    engine::Vector3 returnNewPosition(const engine::Vector3& pos) const { return {pos.x, 0.1f, pos.z}; }
    void defaultColor();

    void CheckObjectWithTag_Joystick(bool b_PuzzleRefPosition, engine::Camera* camera);
    void CheckObjectWithTag_Keyboard(bool b_PuzzleRefPosition, bool b_Wait, engine::Camera* camera);
    void CheckObjectWithTag_Mobile(bool b_PuzzleRefPosition, bool b_Wait, engine::Camera* camera);

    void Start() override;

private:
    // Covers the two devices that share the private steps. Touch has no value here and comes in
    // through CheckObjectWithTag_Mobile.
    enum class Variant { Gamepad, Keyboard };
    void PointerStep(Variant v, bool b_PuzzleRefPosition, engine::Camera* camera);
    void Pick(Variant v, engine::Camera* camera, const engine::Vector3& pointer);
    void Carry(engine::Camera* camera, const engine::Vector3& pointer);
    void Slot(Variant v, bool b_PuzzleRefPosition, engine::Camera* camera, const engine::Vector3& pointer);
    bool Press(Variant v) const;
    bool KeyboardRelease() const;
    bool IsCandidate(const engine::GameObject* obj) const;
    bool IsListedSlot(const engine::GameObject* obj) const;
    // The point argument is an optional output: callers that need just the object leave it null,
    // so the body must test it before writing.
    engine::GameObject* CastFromCamera(engine::Camera* camera, const engine::Vector3& screen, int mask,
                                       engine::Vector3* point = nullptr) const;
    engine::GameObject* CastFromHand(int mask) const;
    void Grab();
    void TakePiece(engine::GameObject* piece, bool carryTarget);
    void ClearSlot();
    void HighlightSlot(engine::GameObject* slot);
    void SetAlpha(engine::SpriteRenderer* sprite, float alpha) const;
    void ReticuleNoSelection() const;
    void PlayTake() const;
    Qv_DragAndDropParent_Jx* Hand() const;
    void SendHint(engine::GameObject* piece, bool on) const;
};

} // namespace Qv_
