/*
 * Lets the player take a puzzle piece, carry it and drop it on a slot, with gamepad, keyboard and
 * mouse, or touch. F_DragAndDrop is the per-frame entry and picks the input path; a drop runs
 * through waitDeselectObject, which snaps the piece and lets physics react, and DeselectObject,
 * which keeps or rejects the placement. The paths share the held flag b_ValidationButtonPressed,
 * the selected piece and the highlighted slot. The lists of slots and pieces must be filled first,
 * because a ray hit on an unlisted object is ignored.
 */
#include "puzzles/framework/qv_drag_and_drop_jx.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "puzzles/framework/datas_window_ready_to_use_jx.h"
#include "puzzles/framework/joystick_reticule_jx.h"
#include "puzzles/framework/qv_check_tag_jx.h"
#include "puzzles/framework/qv_drag_and_drop_parent_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_player_infos_jx.h"
#include "puzzles/framework/qv_reticule_jx.h"
#include "puzzles/framework/qv_various_methods_jx.h"
#include "puzzles/types/gear_logic_check_collision_jx.h"

#include <functional>
#include <glm/gtx/norm.hpp>

using engine::GameObject;
using engine::Input;
using engine::Log;
using engine::Transform;
using engine::Vector3;
using DD = Qv_::DragAndDrop_Jx;

VREX_REFLECT(Qv_::DragAndDrop_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("SeeInspector", &DD::SeeInspector);
    t.Field("b_ValidationButtonPressed", &DD::b_ValidationButtonPressed);
    t.Field("puzzleObjectIsDetected", &DD::puzzleObjectIsDetected);
    t.Field("listOfSelectedPuzzlePosition", &DD::listOfSelectedPuzzlePosition);
    t.Field("DefaultColor", &DD::DefaultColor);
    t.Field("SelectedColor", &DD::SelectedColor);
    t.Field("puzzleObjectDetectionIsActivated", &DD::puzzleObjectDetectionIsActivated);
    t.Field("distanceFromTheCamera", &DD::distanceFromTheCamera);
    t.Field("refDragAndDropEulerAngle", &DD::refDragAndDropEulerAngle);
    t.Field("dragAndDropMode", &DD::dragAndDropMode);
    t.Field("raycastDistance", &DD::raycastDistance);
    t.Field("b_DeselectProcessEnded", &DD::b_DeselectProcessEnded);
    t.Field("listOfHandsObj", &DD::listOfHandsObj);
    t.Field("listOfGearsLogicsObj", &DD::listOfGearsLogicsObj);
    t.Method("Qv_MobileSelectObjectToGrab", &DD::Qv_MobileSelectObjectToGrab);
    t.Method("InitHandsWhenThePlayerLeavesPuzzleFocusMode", &DD::InitHandsWhenThePlayerLeavesPuzzleFocusMode);
    t.Method("initAllSpriteWhenPuzzleIsSolved", &DD::initAllSpriteWhenPuzzleIsSolved);
    t.Method("initSelectedPuzzlePositionSPriteColor", &DD::initSelectedPuzzlePositionSPriteColor);
    t.Method("saveTheLastSelectedPuzzlePosition", &DD::saveTheLastSelectedPuzzlePosition);
    t.Method("returnCurrentSelectedObject", &DD::returnCurrentSelectedObject);
    t.Method("defaultColor", &DD::defaultColor);
    t.Routine("waitDeselectObject", &DD::waitDeselectObject);
}

namespace {
// Null while no manager is registered, so each caller tests the result before using it.
Qv_GlobalPuzzleManager_Jx* Manager() {
    return Qv_GlobalPuzzleManager_Jx::instance.Get();
}
// With no manager, or with b_DesktopInputs off, both mode tests are false and F_DragAndDrop takes
// the touch path.
bool GamepadMode(const Qv_GlobalPuzzleManager_Jx* m) {
    return m && m->b_Joystick && m->b_DesktopInputs;
}
bool KeyboardMode(const Qv_GlobalPuzzleManager_Jx* m) {
    return m && !m->b_Joystick && m->b_DesktopInputs;
}
// The result is a reference, so the fallback has to be static to outlive the call.
const std::string& TagOf(const GameObject* o) {
    static const std::string none;
    auto* tag = o ? o->GetComponent<Qv_CheckTag_Jx>() : nullptr;
    return tag ? tag->_Tag : none;
}
bool SamePosition(const Vector3& a, const Vector3& b) {
    return glm::length2(a - b) < 1e-10f;
}
// An object and every descendant, inactive ones included.
void ForTree(GameObject& root, const std::function<void(GameObject&)>& f) {
    // Parents are visited before their children. The child count is read again on each pass, so f
    // must not move children to another parent, or the walk would skip some.
    f(root);
    for (int i = 0; i < root.transform().ChildCount(); ++i)
        ForTree(root.transform().GetChild(i)->gameObject(), f);
}
} // namespace

// Each link is tested before it is stored, so a missing canvas or widget leaves that field as it
// was, and later code tests the field again before use.
void DD::Start() {
    if (GameObject* group = Qv_VariousMethods_Jx::SceneObject("Grp_Canvas"))
        if (GameObject* canvas = Qv_VariousMethods_Jx::LastDescendant(*group, "Canvas_UIPuzzle"))
            if (auto* infos = canvas->GetComponent<Qv_PlayerInfos_Jx>()) {
                if (JoystickReticule_Jx* j = infos->_joystickReticule.Get())
                    ReticuleJoystick = &j->transform();
                if (Transform* image = infos->reticuleJoystickImage.Get())
                    Grp_ImageFakeMouse = &image->gameObject();
                if (infos->Image_ObjDetected) ImageObjDetected = infos->Image_ObjDetected.Get();
                if (infos->s_reticule) s_Reticule = infos->s_reticule.Get();
                if (infos->btn_GrabObjectMobile) btn_GrabObjectMobile = infos->btn_GrabObjectMobile.Get();
            }
    Qv_GlobalPuzzleManager_Jx* manager = Manager();
    if (datasWindowReadyToUse_Jx* data = manager ? manager->_dataGlobal.Get() : nullptr) {
        // Pieces are searched on two layers joined in one mask, while slots are searched on
        // myLayer2 alone. Keeping the masks apart lets a ray find the slot even when the carried
        // piece is in front of it.
        myLayer = datasWindowReadyToUse_Jx::MaskOfLayer(data->currentLayerPuzzle) |
                  datasWindowReadyToUse_Jx::MaskOfLayer(data->currentLayerPuzzleDragAndDrop);
        myLayer2 = datasWindowReadyToUse_Jx::MaskOfLayer(data->currentLayerPuzzleFeedbackCam);
    }
    // Only direct children are searched, and if several match, the last one with an audio source
    // is used.
    for (int i = 0; i < transform().ChildCount(); ++i) {
        GameObject& child = transform().GetChild(i)->gameObject();
        if (child.Name() == "a_TakeObject")
            if (auto* source = child.GetComponent<engine::AudioSource>()) a_TakeObject = source;
    }
}

// This appends and does not clear, so calling it again for the same slots lists them twice. The
// membership test still gives the same answer.
void DD::InitListOfHands(const std::vector<GameObject*>& slots) {
    for (GameObject* s : slots)
        listOfHandsObj.emplace_back(s);
}

void DD::InitListOfGearsLogics(const std::vector<GameObject*>& pieces) {
    for (GameObject* p : pieces)
        listOfGearsLogicsObj.emplace_back(p);
}

Qv_DragAndDropParent_Jx* DD::Hand() const {
    Qv_GlobalPuzzleManager_Jx* m = Manager();
    return m ? m->qV_DragAndDropParent.Get() : nullptr;
}

// The null test on obj matters: an entry whose object is gone also yields null and would otherwise
// match a null query.
bool DD::GearsLogicsInTheList(const GameObject* obj) const {
    for (auto& p : listOfGearsLogicsObj)
        if (obj && p.Get() == obj) return true;
    return false;
}

bool DD::HandInTheList(const GameObject* obj) const {
    for (auto& s : listOfHandsObj)
        if (obj && s.Get() == obj) return true;
    return false;
}

// A piece must be both listed for this puzzle and tagged, so tagged pieces of another puzzle are
// not picked up.
bool DD::IsCandidate(const GameObject* obj) const {
    return GearsLogicsInTheList(obj) && TagOf(obj) == "PuzzleObject";
}

// The sprite is required because a slot's highlight is nothing but the alpha of its sprite.
bool DD::IsListedSlot(const GameObject* obj) const {
    return obj && TagOf(obj) == "PuzzleRefPosition" && obj->GetComponent<engine::SpriteRenderer>() &&
           HandInTheList(obj);
}

// Null stands for no camera as well as for nothing hit within raycastDistance. The point is
// written only on a hit, so callers must not read it after a null result.
GameObject* DD::CastFromCamera(engine::Camera* camera, const Vector3& screen, int mask,
                               Vector3* point) const {
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0}), hit, raycastDistance,
                                  mask))
        return nullptr;
    if (point) *point = hit.point;
    return hit.gameObject();
}

// Mode 1 aims with the hand itself: the ray starts at its position and follows its forward
// direction, with no camera involved.
GameObject* DD::CastFromHand(int mask) const {
    Qv_DragAndDropParent_Jx* hand = Hand();
    if (!hand) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(hand->transform().Position(), hand->transform().Forward(), hit,
                                  raycastDistance, mask))
        return nullptr;
    return hit.gameObject();
}

// Either the configured key or the manager's own hook counts as a press. While the game is paused
// nothing does.
bool DD::Press(Variant v) const {
    Qv_GlobalPuzzleManager_Jx* m = Manager();
    if (!m || m->b_Pause) return false;
    engine::KeyCode key = v == Variant::Gamepad ? m->validationButtonJoystick : m->validationButtonKeyboard;
    return Input::GetKeyDown(key) || m->ValidationHookDown();
}

bool DD::KeyboardRelease() const {
    Qv_GlobalPuzzleManager_Jx* m = Manager();
    if (!m || m->b_Pause) return false;
    return Input::GetKeyUp(m->validationButtonKeyboard) || m->ValidationHookUp();
}

void DD::PlayTake() const {
    if (engine::AudioSource* s = a_TakeObject.Get()) s->Play();
}

// This only raises the held flag and plays the sound. Callers test the flag right afterwards and
// then call TakePiece, so the choice of the piece falls in the same step.
void DD::Grab() {
    b_ValidationButtonPressed = true;
    PlayTake();
}

// RequireReceiver means that a piece is expected to carry a handler for this message.
void DD::SendHint(GameObject* piece, bool on) const {
    if (piece) piece->SendMessage("SetHintObjectStatus", on, engine::MessageOptions::RequireReceiver);
}

// Takes a piece only if it has a non-kinematic body and is not selected yet. Taking makes the body
// kinematic, so the piece cannot be taken again until DeselectObject switches it back.
void DD::TakePiece(GameObject* piece, bool carryTarget) {
    auto* body = piece ? piece->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body || body->isKinematic || currentSelectedSceneObject.Get() == piece) return;
    currentSelectedSceneObject = piece;
    // The first target lies 0.1 above the piece, for example y 1.0 becomes 1.1, until the carrying
    // code replaces it with the pointer's position.
    if (carryTarget) currentTargetObjectPosition = piece->transform().Position() + Vector3(0, 0.1f, 0);
    // Modes 1 to 3 hang the piece under the hand or the hand's parent, so its own parent has to be
    // noted before that happens.
    if (dragAndDropMode >= 1 && dragAndDropMode <= 3) objToDragCurrentParent = piece->transform().Parent();
    Qv_IsKinematic(piece, false, false, true);
}

// The slot left behind is remembered so that its highlight can be faded. A second call with no
// slot chosen empties that memory too, which is why initSelectedPuzzlePositionSPriteColor has to
// follow each clear.
void DD::ClearSlot() {
    lastSelectedPuzzlePosition = currentSelectedPuzzlePosition.Get();
    currentSelectedPuzzlePosition.Reset();
}

void DD::SetAlpha(engine::SpriteRenderer* sprite, float alpha) const {
    if (sprite) sprite->color.a = alpha;
}

// The alpha doubles as state: only a slot at exactly 0 can become the current one, and it then
// goes to 0.5. Aiming at the same slot on later frames therefore changes nothing.
void DD::HighlightSlot(GameObject* slot) {
    auto* sprite = slot ? slot->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite || sprite->color.a != 0) return;
    SetAlpha(sprite, 0.5f);
    currentSelectedPuzzlePosition = slot;
}

void DD::ReticuleNoSelection() const {
    Qv_GlobalPuzzleManager_Jx* m = Manager();
    engine::Image* image = m ? m->FindReticule() : nullptr;
    if (auto* r = image ? image->GetComponent<Qv_Reticule_Jx>() : nullptr)
        r->callMethodsReticuleNoSelection();
}

void DD::F_DragAndDrop(const std::vector<engine::Handle<engine::SpriteRenderer>>& list,
                       engine::Camera* camera) {
    // The list is copied only while the own one is empty, so a different list passed later has no
    // effect.
    if (listOfSelectedPuzzlePosition.empty()) listOfSelectedPuzzlePosition = list;
    Qv_GlobalPuzzleManager_Jx* m = Manager();
    if (puzzleObjectDetectionIsActivated) {
        // A gamepad toggles: one press takes the piece, the next drops it. The test comes before
        // the picking branch, so the press that drops a piece cannot take it again in the same
        // frame.
        if (GamepadMode(m) && Press(Variant::Gamepad) && b_ValidationButtonPressed) {
            b_ValidationButtonPressed = false;
            StartCoroutine(waitDeselectObject(true));
        } else if (ReticuleJoystick && GamepadMode(m)) {
            CheckObjectWithTag_Joystick(false, camera);
        } else if (KeyboardMode(m)) {
            CheckObjectWithTag_Keyboard(false, false, camera);
        } else {
            // Also reached with a gamepad when ReticuleJoystick was not found, and when there is
            // no manager.
            CheckObjectWithTag_Mobile(false, false, camera);
        }
    }
    GameObject* piece = currentSelectedSceneObject.Get();
    // Runs after the input step, so a piece released in this frame is no longer moved here.
    // Detection being switched off does not stop a piece that is still held.
    if (dragAndDropMode == 0 && piece && b_ValidationButtonPressed) {
        Vector3 from = piece->transform().Position();
        Vector3 to = currentTargetObjectPosition;
        // The piece glides at 4 units per second. With a frame of 0.02 s the step is 0.08: a
        // target 0.5 away brings it 0.08 closer, one 0.05 away is reached at once. Landing exactly
        // also keeps the division away from a distance of zero.
        float step = 4 * engine::Time::DeltaTime();
        float distance = glm::length(to - from);
        piece->transform().SetPosition(
            distance <= step || distance == 0 ? to : from + (to - from) / distance * step);
        if (GameObject* ref = refDragAndDropEulerAngle.Get())
            piece->transform().SetRotation(ref->transform().Rotation());
    }
}

void DD::CheckObjectWithTag_Joystick(bool b_PuzzleRefPosition, engine::Camera* camera) {
    PointerStep(Variant::Gamepad, b_PuzzleRefPosition, camera);
}

void DD::CheckObjectWithTag_Keyboard(bool b_PuzzleRefPosition, bool, engine::Camera* camera) {
    PointerStep(Variant::Keyboard, b_PuzzleRefPosition, camera);
}

// Only a gamepad in mode 0 points with the on-screen reticule; every other case here uses the
// mouse position.
void DD::PointerStep(Variant v, bool b_PuzzleRefPosition, engine::Camera* camera) {
    Vector3 pointer = Input::MousePosition();
    if (Transform* reticule = ReticuleJoystick.Get();
        v == Variant::Gamepad && dragAndDropMode == 0 && reticule)
        pointer = {reticule->Position().x, reticule->Position().y, 0};
    // Picking comes before carrying, so a piece taken in this step already follows the pointer in
    // this step.
    Pick(v, camera, pointer);
    Carry(camera, pointer);
    // The keyboard holds a piece only as long as the button is down. The gamepad has no release
    // here, since its drop is the second press handled in F_DragAndDrop.
    if (v == Variant::Keyboard && KeyboardRelease() && b_ValidationButtonPressed) {
        b_ValidationButtonPressed = false;
        StartCoroutine(waitDeselectObject(true));
    }
    Slot(v, b_PuzzleRefPosition, camera, pointer);
}

// The mode decides where a candidate comes from: 1 casts a ray from the hand, 2 asks the hand for
// its selected object, and the others cast from the camera through the pointer.
void DD::Pick(Variant v, engine::Camera* camera, const Vector3& pointer) {
    Qv_DragAndDropParent_Jx* hand = Hand();
    Qv_GlobalPuzzleManager_Jx* m = Manager();
    if (dragAndDropMode == 1) {
        if (!hand) return;
        GameObject* hit = CastFromHand(myLayer);
        if (hit && IsCandidate(hit) && !b_ValidationButtonPressed) {
            // The two one-time flags turn a state seen on every frame into single events: the grab
            // callback fires when hovering begins, the no-selection callback when it ends.
            b_OnlyOneTimeNoSelection = false;
            if (!b_OnlyOneTimeCanGrab) {
                b_OnlyOneTimeCanGrab = true;
                hand->Qv_CanGrabLogicOrGearMethods();
            }
            if (Press(v)) {
                hand->Qv_LogicOrGearSelectedMethods();
                Grab();
            }
            puzzleObjectIsDetected = true;
            // The flag was down when this branch was entered, so it is up here only if the press
            // just above raised it.
            if (b_ValidationButtonPressed) TakePiece(hit, true);
        } else if (hit && TagOf(hit) == "PuzzleStateObject") {
            // An object with this tag cannot be taken, but it rearms the no-selection callback,
            // which then fires when the hand moves off it.
            b_OnlyOneTimeNoSelection = false;
        } else if (!b_OnlyOneTimeNoSelection) {
            // Also reached after a grab, since a held piece fails the hover test above; the
            // callback then fires once and stays silent until the next hover.
            b_OnlyOneTimeCanGrab = false;
            b_OnlyOneTimeNoSelection = true;
            hand->Qv_LogicOrGearNoSelectionMethods();
        }
        return;
    }
    if (dragAndDropMode == 2) {
        Transform* selected = hand ? hand->SelectedObjectLogicOrGear.Get() : nullptr;
        GameObject* piece = selected ? &selected->gameObject() : nullptr;
        if (!piece || !IsCandidate(piece) || b_ValidationButtonPressed) return;
        if (Press(v)) Grab();
        puzzleObjectIsDetected = true;
        if (b_ValidationButtonPressed) {
            TakePiece(piece, true);
            // DeselectObject takes this back when it returns the piece to its saved parent.
            hand->b_ObjSelected = true;
        }
        return;
    }
    GameObject* hit = CastFromCamera(camera, pointer, myLayer);
    // The reticule stays null outside mode 3, which switches off all its callbacks below.
    Qv_Reticule_Jx* reticule = dragAndDropMode == 3 ? s_Reticule.Get() : nullptr;
    if (hit && IsCandidate(hit) && !b_ValidationButtonPressed) {
        // With a gamepad the reticule's own b_CanGrab is the only guard against repeating the
        // callback; the keyboard adds the one-time flags.
        if (reticule && !reticule->b_CanGrab) {
            if (v == Variant::Gamepad) {
                reticule->callMethodsListCanGrabReticule();
            } else {
                b_OnlyOneTimeNoSelection = false;
                if (!b_OnlyOneTimeCanGrab) {
                    b_OnlyOneTimeCanGrab = true;
                    reticule->callMethodsListCanGrabReticule();
                }
            }
        }
        if (Press(v)) {
            Grab();
            if (dragAndDropMode == 3 && m)
                if (engine::Image* image = m->FindReticule())
                    if (auto* r = image->GetComponent<Qv_Reticule_Jx>()) r->callMethodsListReticuleSelected();
        }
        puzzleObjectIsDetected = true;
        if (b_ValidationButtonPressed) {
            if (v == Variant::Keyboard) {
                // TakePiece may refuse without saying so. Comparing the selection before and after
                // shows whether this call really took the piece, so the hint goes out once and
                // only for a piece taken.
                bool before = currentSelectedSceneObject.Get() == hit;
                TakePiece(hit, true);
                if (!before && currentSelectedSceneObject.Get() == hit) {
                    Log::Info("Selected: " + hit->Name());
                    SendHint(hit, true);
                }
            } else {
                // No first target is needed: in mode 0, Carry sets it from the pointer later in
                // the same step.
                TakePiece(hit, false);
            }
        }
        return;
    }
    if (v == Variant::Gamepad) {
        if (hit && TagOf(hit) == "PuzzleStateObject") {
            puzzleObjectIsDetected = true;
        } else if (puzzleObjectIsDetected && !b_ValidationButtonPressed) {
            // Only a hover ends here: clearing the piece being carried would make a gamepad drop
            // the piece the frame after it grabbed it.
            puzzleObjectIsDetected = false;
            if (GameObject* selected = currentSelectedSceneObject.Get()) {
                Log::Info("Clear selection: " + selected->Name());
                lastSelectedSceneObject = selected;
                currentSelectedSceneObject.Reset();
            }
        } else if (reticule && reticule->b_CanGrab) {
            reticule->callMethodsReticuleNoSelection();
        }
    } else if (reticule && reticule->b_CanGrab && !b_OnlyOneTimeNoSelection) {
        b_OnlyOneTimeCanGrab = false;
        b_OnlyOneTimeNoSelection = true;
        reticule->callMethodsReticuleNoSelection();
    }
}

// Mode 0 only moves the target, and F_DragAndDrop does the gliding. The other modes hang the piece
// under the hand or, in mode 3, under the hand's parent, and zero its local pose on each step so
// it stays pinned there.
void DD::Carry(engine::Camera* camera, const Vector3& pointer) {
    GameObject* piece = currentSelectedSceneObject.Get();
    if (!b_ValidationButtonPressed || !piece) return;
    Qv_GlobalPuzzleManager_Jx* m = Manager();
    Transform* hand = m ? m->dragAndDropParent.Get() : nullptr;
    if (dragAndDropMode == 0) {
        if (camera)
            currentTargetObjectPosition =
                camera->ScreenToWorldPoint({pointer.x, pointer.y, distanceFromTheCamera});
    } else if ((dragAndDropMode == 1 || dragAndDropMode == 2) && hand) {
        Qv_VhangeParentAndPosition(&piece->transform(), hand, {0, 0, 0}, {0, 0, 0});
    } else if (dragAndDropMode == 3 && hand && hand->Parent()) {
        Qv_VhangeParentAndPosition(&piece->transform(), hand->Parent(), {0, 0, 0}, {0, 0, 0});
    }
}

void DD::Slot(Variant v, bool b_PuzzleRefPosition, engine::Camera* camera, const Vector3& pointer) {
    Qv_DragAndDropParent_Jx* hand = Hand();
    if (dragAndDropMode == 1) {
        GameObject* hit = CastFromHand(myLayer2);
        if (IsListedSlot(hit))
            HighlightSlot(hit);
        else
            saveTheLastSelectedPuzzlePosition(b_PuzzleRefPosition);
    } else if (dragAndDropMode == 2) {
        // The axis comes from the hand without the tag and list tests of the other modes;
        // HighlightSlot still refuses one without a sprite.
        Transform* axis = hand ? hand->SelectedObjectAxis.Get() : nullptr;
        if (axis)
            HighlightSlot(&axis->gameObject());
        else
            saveTheLastSelectedPuzzlePosition(b_PuzzleRefPosition);
    } else {
        GameObject* hit = CastFromCamera(camera, pointer, myLayer2);
        if (IsListedSlot(hit)) {
            // The keyboard lights up a slot even with empty hands, the gamepad only while a piece
            // is selected.
            if (v == Variant::Keyboard || currentSelectedSceneObject) HighlightSlot(hit);
        } else {
            saveTheLastSelectedPuzzlePosition(b_PuzzleRefPosition);
        }
    }
    // Has to come last, because it fades sprites according to the slot chosen or cleared just
    // above.
    initSelectedPuzzlePositionSPriteColor();
}

// Grabbing by touch exists in mode 0, and mode 3 selects through the reticule. In modes 1 and 2
// this path just clears the slot and fades its sprite.
void DD::CheckObjectWithTag_Mobile(bool b_PuzzleRefPosition, bool, engine::Camera* camera) {
    // Catches a held piece when no touch is left at all, so the drop does not depend on seeing the
    // touch's Ended phase.
    if (Input::TouchCount() == 0 && b_ValidationButtonPressed) {
        fingerNum = 0;
        b_ValidationButtonPressed = false;
        StartCoroutine(waitDeselectObject(true));
    }
    Vector3 reticulePoint{0, 0, 0};
    if (Qv_Reticule_Jx* r = s_Reticule.Get()) reticulePoint = r->transform().Position();
    if (dragAndDropMode == 3) {
        GameObject* hit = CastFromCamera(camera, reticulePoint, myLayer);
        GameObject* button = btn_GrabObjectMobile.Get();
        if (hit && IsCandidate(hit)) {
            if (button && !button->ActiveSelf()) button->SetActive(true);
            // In mode 3, aiming is enough to select a piece. Taking it is a separate act, done by
            // Qv_MobileSelectObjectToGrab. The comparison keeps the hint from being sent again on
            // each frame.
            if (currentSelectedSceneObject.Get() != hit) {
                currentSelectedSceneObject = hit;
                Log::Info("Reticule selection: " + hit->Name());
                SendHint(hit, true);
            }
        } else if (button && button->ActiveSelf()) {
            button->SetActive(false);
        }
    }
    bool slotFound = false;
    if (dragAndDropMode == 0) {
        for (int i = 0; i < Input::TouchCount(); ++i) {
            engine::Touch touch = Input::GetTouch(i);
            Vector3 at{touch.position.x, touch.position.y, 0};
            GameObject* hit = CastFromCamera(camera, at, myLayer);
            if (hit && IsCandidate(hit) && !b_ValidationButtonPressed &&
                touch.phase == engine::TouchPhase::Began) {
                Log::Info(std::string("Joystick Validation is pressed 2    ") +
                          (b_ValidationButtonPressed ? "True" : "False"));
                // Only a touch that begins on a piece gets here, so sliding a finger across pieces
                // takes none. The touch must also show up as the first mouse button.
                if (Input::GetKey(engine::KeyCode::Mouse0)) {
                    Grab();
                    // Keeps the index of the carrying touch; touches at other indexes can light up
                    // slots but do not move the piece.
                    fingerNum = i;
                }
                puzzleObjectIsDetected = true;
                if (b_ValidationButtonPressed) {
                    bool before = currentSelectedSceneObject.Get() == hit;
                    TakePiece(hit, true);
                    if (!before && currentSelectedSceneObject.Get() == hit) {
                        Log::Info("Touch selection: " + hit->Name());
                        SendHint(hit, true);
                    }
                }
            }
            if (i == fingerNum) {
                if (b_ValidationButtonPressed && camera)
                    currentTargetObjectPosition =
                        camera->ScreenToWorldPoint({at.x, at.y, distanceFromTheCamera});
                Vector3 point;
                if (touch.phase == engine::TouchPhase::Moved && b_ValidationButtonPressed &&
                    CastFromCamera(camera, at, myLayer, &point))
                    if (GameObject* piece = currentSelectedSceneObject.Get()) {
                        // The piece jumps to the surface under the finger, and F_DragAndDrop then
                        // moves it towards the target in the same frame.
                        piece->transform().SetPosition(point);
                        Log::Info("5");
                    }
                // A finger lifted without holding anything can end up here too; DeselectObject
                // then finds no piece and merely resets the state.
                if (touch.phase == engine::TouchPhase::Ended) {
                    fingerNum = 0;
                    b_ValidationButtonPressed = false;
                    StartCoroutine(waitDeselectObject(true));
                }
            }
            GameObject* slot = CastFromCamera(camera, at, myLayer2);
            if (IsListedSlot(slot)) {
                if (currentSelectedSceneObject) {
                    HighlightSlot(slot);
                    slotFound = true;
                }
            } else if (slot && TagOf(slot) != "PuzzleRefPosition") {
                // The result is shared by all touches, and later ones can overturn it. If touch 0
                // is on a slot and touch 1 hits nothing, the slot stays; if touch 1 hits an object
                // with another tag, the slot is cleared below.
                slotFound = false;
            }
        }
    }
    if (dragAndDropMode == 3) {
        GameObject* slot = CastFromCamera(camera, reticulePoint, myLayer2);
        if (IsListedSlot(slot)) {
            if (currentSelectedSceneObject) HighlightSlot(slot);
            initSelectedPuzzlePositionSPriteColor();
            // slotFound is still false in mode 3, so without this return the slot just highlighted
            // would be cleared a few lines further down.
            return;
        }
        if (slot && TagOf(slot) != "PuzzleRefPosition") {
            saveTheLastSelectedPuzzlePosition(b_PuzzleRefPosition);
            initSelectedPuzzlePositionSPriteColor();
            return;
        }
    }
    if (!slotFound) saveTheLastSelectedPuzzlePosition(b_PuzzleRefPosition);
    initSelectedPuzzlePositionSPriteColor();
}

// Passing true keeps the current slot, and passing false drops it.
void DD::saveTheLastSelectedPuzzlePosition(bool b_PuzzleRefPosition) {
    if (!b_PuzzleRefPosition) ClearSlot();
}

// Leaves at most the current slot lit. With none chosen it fades the one just left, and in mode 2
// with no axis selected it fades the whole list.
void DD::initSelectedPuzzlePositionSPriteColor() {
    if (!currentSelectedPuzzlePosition)
        if (GameObject* last = lastSelectedPuzzlePosition.Get())
            SetAlpha(last->GetComponent<engine::SpriteRenderer>(), 0);
    Qv_DragAndDropParent_Jx* hand = Hand();
    if (dragAndDropMode == 2 && hand && !hand->SelectedObjectAxis)
        for (auto& s : listOfSelectedPuzzlePosition)
            SetAlpha(s.Get(), 0);
    if (GameObject* current = currentSelectedPuzzlePosition.Get())
        for (auto& s : listOfSelectedPuzzlePosition)
            if (s && &s->gameObject() != current) SetAlpha(s.Get(), 0);
}

void DD::initAllSpriteWhenPuzzleIsSolved() {
    for (auto& s : listOfSelectedPuzzlePosition)
        SetAlpha(s.Get(), 0);
    if (dragAndDropMode == 3)
        if (GameObject* button = btn_GrabObjectMobile.Get(); button && button->ActiveSelf())
            button->SetActive(false);
}

void DD::InitHandsWhenThePlayerLeavesPuzzleFocusMode() {
    // Works from the slot objects, so it also reaches them while listOfSelectedPuzzlePosition is
    // still empty.
    for (auto& slot : listOfHandsObj)
        if (GameObject* s = slot.Get()) SetAlpha(s->GetComponent<engine::SpriteRenderer>(), 0);
}

// True drops the piece, false takes the one the reticule selected. Unlike Grab, it leaves
// b_ValidationButtonPressed down, so the rule that drops a piece when no touch remains does not
// apply and the player can lift the finger while carrying.
void DD::Qv_MobileSelectObjectToGrab(bool b_MobileGrap) {
    if (b_MobileGrap) {
        StartCoroutine(waitDeselectObject(true));
        return;
    }
    GameObject* piece = currentSelectedSceneObject.Get();
    if (!piece) return;
    // Must be read before the change of parent below, or the piece would later be sent back to the
    // hand's parent.
    objToDragCurrentParent = piece->transform().Parent();
    Qv_GlobalPuzzleManager_Jx* m = Manager();
    Transform* hand = m ? m->dragAndDropParent.Get() : nullptr;
    if (hand && hand->Parent())
        Qv_VhangeParentAndPosition(&piece->transform(), hand->Parent(), {0, 0, 0}, {0, 0, 0});
    Qv_IsKinematic(piece, false, false, true);
    PlayTake();
}

engine::Routine DD::waitDeselectObject(bool b_PlaySound) {
    // Stays false through the waits below, until DeselectObject has placed the piece.
    b_DeselectProcessEnded = false;
    GameObject* piece = currentSelectedSceneObject.Get();
    GameObject* slot = currentSelectedPuzzlePosition.Get();
    if (piece && slot && slot->transform().ChildCount() > 0) {
        Transform* holder = piece->transform().Parent();
        Transform* pivot = slot->transform().GetChild(0);
        // Borrowing the slot's first child as parent makes a zero local position and the identity
        // rotation mean exactly that child's pose.
        piece->transform().SetParent(pivot);
        piece->transform().SetLocalPosition({0, 0, 0});
        piece->transform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        // In the carrying modes the present parent belongs to the hand, so the saved one is used.
        // Mode 0 never changes the parent and returns to the one it had.
        Transform* back =
            objToDragCurrentParent && dragAndDropMode != 0 ? objToDragCurrentParent.Get() : holder;
        piece->transform().SetParent(back);
    }
    // Held as a handle and read again after the waits, since the slot may no longer exist by then.
    // DeselectObject treats null as no slot.
    engine::Handle<GameObject> refObj = slot;
    if (!slot) {
        if (dragAndDropMode == 3) ReticuleNoSelection();
        // Without a slot there is no overlap to test, so the piece goes back without waiting for
        // physics.
        DeselectObject(b_PlaySound, nullptr);
        co_await engine::WaitForNextFrame();
        co_return;
    }
    // A piece already sitting on this spot is sent back to its parent's origin. This relies on the
    // snap above having given both the same position, and comes before the physics steps so that
    // the displaced piece is out of the way when overlaps are read.
    if (piece)
        for (auto& other : listOfGearsLogicsObj) {
            GameObject* o = other.Get();
            if (!o || o == piece || !SamePosition(o->transform().Position(), piece->transform().Position()))
                continue;
            o->transform().SetLocalPosition({0, 0, 0});
            o->transform().SetLocalEulerAngles({0, 0, 0});
        }
    // Three physics steps, so that the snapped piece's trigger contacts are reported before the
    // overlap flags are read.
    for (int i = 0; i < 3; ++i)
        co_await engine::WaitForFixedUpdate();
    if (dragAndDropMode == 3) ReticuleNoSelection();
    DeselectObject(b_PlaySound, refObj.Get());
    co_await engine::WaitForNextFrame();
}

// Finishes a drop: the piece stays on the slot only if the slot has a child to sit on and nothing
// overlaps, otherwise it returns to its parent's pose.
void DD::DeselectObject(bool b_PlaySound, GameObject* reAxis) {
    b_ValidationButtonPressed = false;
    if (GameObject* piece = currentSelectedSceneObject.Get()) {
        if (objToDragCurrentParent && dragAndDropMode >= 1 && dragAndDropMode <= 3) {
            Qv_VhangeParentAndPosition(&piece->transform(), objToDragCurrentParent.Get(), {0, 0, 0},
                                       {0, 0, 0});
            if (Qv_DragAndDropParent_Jx* hand = Hand()) hand->b_ObjSelected = false;
            objToDragCurrentParent.Reset();
        }
        Transform* holder = piece->transform().Parent();
        if (!reAxis || reAxis->transform().ChildCount() == 0 || checkCollisionForAllObjects(piece)) {
            // Cleared on rejection, so that an overlap from this attempt does not spoil the next
            // one.
            if (auto* overlap = piece->GetComponent<GearLogicCheckCollision_Jx>())
                overlap->b_CollisionWithOtherGear = false;
            if (holder) piece->transform().SetPositionAndRotation(holder->Position(), holder->Rotation());
        } else {
            // In modes 1 to 3 the return to the saved parent has just moved the piece off the
            // slot, so its position is set once more.
            piece->transform().SetPosition(reAxis->transform().GetChild(0)->Position());
        }
        // Undoes what TakePiece switched. The non-kinematic body is also what allows the piece to
        // be taken again.
        Qv_IsKinematic(piece, true, true, false);
        if (b_PlaySound) PlayTake();
        SendHint(piece, false);
    }
    currentSelectedSceneObject.Reset();
    // Raised last, so anyone waiting for it finds the piece in its final place and the selection
    // empty.
    b_DeselectProcessEnded = true;
}

void DD::Qv_VhangeParentAndPosition(Transform* objTrans, Transform* parent, const Vector3& newPos,
                                    const Vector3& newEulerAngle) {
    if (!objTrans) return;
    // The parent is set first, because the local values that follow are measured against it.
    objTrans->SetParent(parent);
    objTrans->SetLocalPosition(newPos);
    objTrans->SetLocalEulerAngles(newEulerAngle);
}

// Works on the whole tree, but switches a body only where the same object also has a collider.
void DD::Qv_IsKinematic(GameObject* obj, bool b_isTrigger, bool b_isConvex, bool b_isKine) {
    if (!obj) return;
    ForTree(*obj, [&](GameObject& o) {
        bool hasCollider = false;
        for (auto& c : o.Components()) {
            auto* collider = dynamic_cast<engine::Collider*>(c.get());
            if (!collider) continue;
            hasCollider = true;
            // A mesh collider is never a non-convex trigger in between.
            if (auto* mesh = dynamic_cast<engine::MeshCollider*>(collider)) {
                // The order follows b_isKine and not the other two flags, so it fits the
                // combinations used here: false, false, true for taking and true, true, false for
                // dropping. A new combination needs its order checked.
                if (b_isKine) {
                    mesh->SetIsTrigger(b_isTrigger);
                    mesh->SetConvex(b_isConvex);
                } else {
                    mesh->SetConvex(b_isConvex);
                    mesh->SetIsTrigger(b_isTrigger);
                }
            } else {
                collider->SetIsTrigger(b_isTrigger);
            }
        }
        if (hasCollider)
            if (auto* body = o.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(b_isKine);
    });
}

// Only reads flags that were set elsewhere, so it is useful once physics has run after the last
// move. ForTree cannot be stopped early; after the first match the remaining objects are simply
// passed over.
bool DD::checkCollisionForAllObjects(GameObject* root) {
    if (!root) return false;
    bool found = false;
    ForTree(*root, [&](GameObject& o) {
        if (found) return;
        if (auto* c = o.GetComponent<GearLogicCheckCollision_Jx>(); c && c->b_CollisionWithOtherGear) {
            Log::Info(o.Name());
            found = true;
        }
    });
    return found;
}

// Null when no piece is selected. In mode 3 on touch, a piece that is only aimed at counts as
// selected too.
GameObject* DD::returnCurrentSelectedObject() {
    return currentSelectedSceneObject.Get();
}

void DD::defaultColor() {
    if (engine::Image* image = ImageObjDetected.Get()) image->color = DefaultColor;
}
