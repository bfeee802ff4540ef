/*
 * Keeps the one shared manager that puzzle components reach through its static instance, and with
 * it the current puzzle, the input mode and the cursor state. Two flags give the mode: desktop
 * without joystick is mouse, desktop with joystick is gamepad, neither is mobile. The switch
 * methods set the flags and then adjust the cursor and pointer image to the present lock state,
 * while the lock coroutines change that state over several frame ends. Entering or leaving a
 * puzzle runs configured method lists, and pointer objects are looked up when first needed.
 */
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/input/cursor.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"
#include "puzzles/framework/datas_window_ready_to_use_jx.h"
#include "puzzles/framework/joystick_reticule_jx.h"
#include "puzzles/framework/menu_manager_jx.h"
#include "puzzles/framework/qv_clue_jx.h"
#include "puzzles/framework/qv_player_infos_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"

using engine::Cursor;
using engine::CursorLockMode;
using engine::Log;
using engine::Routine;
using engine::WaitForEndOfFrame;
using engine::WaitForNextFrame;

VREX_REFLECT(Qv_GlobalPuzzleManager_Jx) {
    using M = Qv_GlobalPuzzleManager_Jx;
    t.Base<engine::Behaviour>();
    // Wakes before the puzzle components that read its instance.
    t.Order(-50);
    t.Field("_dataGlobal", &M::_dataGlobal);
    t.Field("b_Reticule", &M::b_Reticule);
    t.Field("b_iconPuzzle", &M::b_iconPuzzle);
    t.Field("b_iconPuzzleMobile", &M::b_iconPuzzleMobile);
    t.Field("reticule", &M::reticule);
    t.Field("iconPuzzle", &M::iconPuzzle);
    t.Field("b_DesktopInputs", &M::b_DesktopInputs);
    t.Field("b_Joystick", &M::b_Joystick);
    t.Field("reticuleJoystickImage", &M::reticuleJoystickImage);
    t.Field("_joystickReticule", &M::_joystickReticule);
    t.Field("b_AlwaysFindReticule", &M::b_AlwaysFindReticule);
    t.Field("b_AlwaysFindiconPuzzle", &M::b_AlwaysFindiconPuzzle);
    t.Field("b_AlwaysFindreticuleJoystickImage", &M::b_AlwaysFindreticuleJoystickImage);
    t.Field("b_AlwaysFind_joystickReticule", &M::b_AlwaysFind_joystickReticule);
    t.Field("HorizontalAxisJoystickLeft", &M::HorizontalAxisJoystickLeft);
    t.Field("verticalAxisJoystickLeft", &M::verticalAxisJoystickLeft);
    t.Field("validationButtonJoystick", &M::validationButtonJoystick);
    t.Field("backButtonJoystick", &M::backButtonJoystick);
    t.Field("validationButtonKeyboard", &M::validationButtonKeyboard);
    t.Field("backButtonKeyboard", &M::backButtonKeyboard);
    t.Field("methodsList", &M::methodsList);
    t.Field("methodsListExitPuzzle", &M::methodsListExitPuzzle);
    t.Field("methodsListEnterPuzzleNoFocus", &M::methodsListEnterPuzzleNoFocus);
    t.Field("methodsListExitPuzzleNoFocus", &M::methodsListExitPuzzleNoFocus);
    t.Field("methodsListEnterPuzzleNoFocusReticule", &M::methodsListEnterPuzzleNoFocusReticule);
    t.Field("methodsListExitPuzzleNoFocusReticule", &M::methodsListExitPuzzleNoFocusReticule);
    t.Field("methodsListVRValidationDown", &M::methodsListVRValidationDown);
    t.Field("methodsListVRValidationUp", &M::methodsListVRValidationUp);
    t.Field("methodsListVRBackDown", &M::methodsListVRBackDown);
    t.Field("mouseWaitUntilFirstMouseMove", &M::mouseWaitUntilFirstMouseMove);
    t.Field("b_LockStateWhenStart", &M::b_LockStateWhenStart);
    t.Field("canvasMainMenu", &M::canvasMainMenu);
    t.Field("b_IsClueActivated", &M::b_IsClueActivated);
    t.Field("currentPuzzle", &M::currentPuzzle);
    t.Field("currentPuzzleWithNoFocus", &M::currentPuzzleWithNoFocus);
    t.Field("currentPuzzleLanguage", &M::currentPuzzleLanguage);
    t.Field("dragAndDropParent", &M::dragAndDropParent);
    t.Field("b_AutoLockCursorWhenGameStarts", &M::b_AutoLockCursorWhenGameStarts);
    t.Field("b_Pause", &M::b_Pause);
    t.Field("qv_MainCamera", &M::qv_MainCamera);
    t.Method("bool_changeLockStateLock", &M::bool_changeLockStateLock);
    t.Method("bool_changeLockStateConfined", &M::bool_changeLockStateConfined);
    t.Method("Qv_SwitchPuzzleInputsToMobile", &M::Qv_SwitchPuzzleInputsToMobile);
    t.Method("Qv_SwitchPuzzleInputsToKeyboardAndMouse", &M::Qv_SwitchPuzzleInputsToKeyboardAndMouse);
    t.Method("Qv_SwitchPuzzleInputsToGamepad", &M::Qv_SwitchPuzzleInputsToGamepad);
    t.Method("changeCurrentPuzzle", &M::changeCurrentPuzzle);
    t.Method("Qv_DisplayClue", &M::Qv_DisplayClue);
    t.Method("returnMainCamera", &M::returnMainCamera);
}

// The first manager to wake keeps the instance. A later one destroys its whole game object, other
// components included, and returns before it can start a cursor coroutine.
void Qv_GlobalPuzzleManager_Jx::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    if (b_LockStateWhenStart && b_AutoLockCursorWhenGameStarts) StartCoroutine(changeLockStateLock());
}

void Qv_GlobalPuzzleManager_Jx::OnDestroy() {
    // A duplicate being destroyed must not clear the instance, which still points at the manager
    // that stayed.
    if (instance.Get() == this) instance.Reset();
}

// An assigned camera takes priority; otherwise the engine's main camera is asked for on each call,
// so a change of main camera is picked up.
engine::Camera* Qv_GlobalPuzzleManager_Jx::returnMainCamera() const {
    if (engine::Camera* c = qv_MainCamera.Get()) return c;
    return engine::Camera::Main();
}

void Qv_GlobalPuzzleManager_Jx::changeCurrentPuzzle(Qv_PuzzleDetector_Jx* newPuzzleSelected) {
    currentPuzzle = newPuzzleSelected;
}

// Returns true at once, before the cursor is locked: the coroutine still has two frame ends to
// wait. The true reports the start, not the result.
bool Qv_GlobalPuzzleManager_Jx::bool_changeLockStateLock() {
    StartCoroutine(changeLockStateLock());
    return true;
}

bool Qv_GlobalPuzzleManager_Jx::bool_changeLockStateConfined() {
    StartCoroutine(changeLockStateConfined(true));
    return true;
}

Routine Qv_GlobalPuzzleManager_Jx::changeLockStateLock() {
    // On mobile the routine ends here and leaves mouseWaitUntilFirstMouseMove as it was; the
    // confined version below clears that flag first.
    if (!b_DesktopInputs) co_return;
    mouseWaitUntilFirstMouseMove = false;
    co_await WaitForEndOfFrame();
    if (b_AutoLockCursorWhenGameStarts) {
        // Frees the cursor for one frame end before locking it, so the lock is applied from a
        // known state.
        Cursor::SetLockState(CursorLockMode::None);
        co_await WaitForEndOfFrame();
        Cursor::SetLockState(CursorLockMode::Locked);
        Cursor::SetVisible(false);
    }
    // Runs even when automatic locking is off, so the gamepad pointer is hidden in either case.
    if (engine::Transform* image = FindReticuleJoystickImage())
        if (image->gameObject().ActiveSelf()) image->gameObject().SetActive(false);
}

// Frees the cursor for play inside a puzzle but keeps it in the window. With a mouse, b_showCursor
// sets the system cursor; with a gamepad it shows or hides the pointer image instead.
Routine Qv_GlobalPuzzleManager_Jx::changeLockStateConfined(bool b_showCursor) {
    mouseWaitUntilFirstMouseMove = false;
    if (!b_DesktopInputs) co_return;
    co_await WaitForEndOfFrame();
    Cursor::SetLockState(CursorLockMode::None);
    co_await WaitForEndOfFrame();
    Cursor::SetLockState(CursorLockMode::Confined);
    if (!b_Joystick) {
        Cursor::SetVisible(b_showCursor);
        co_return;
    }
    if (!FindJoystickReticule()) co_return;
    engine::Transform* image = FindReticuleJoystickImage();
    if (b_showCursor) {
        // The pointer is centred one frame end before its image appears, so the player does not
        // see it jump from its old place.
        CentrePointer();
        co_await WaitForEndOfFrame();
        if (image) image->gameObject().SetActive(true);
    } else if (image) {
        image->gameObject().SetActive(false);
    }
}

// Reads the handle without searching for it, so callers run FindJoystickReticule first. The halves
// use integer division: a width of 1921 gives 960.
void Qv_GlobalPuzzleManager_Jx::CentrePointer() {
    if (JoystickReticule_Jx* pointer = _joystickReticule.Get())
        pointer->newPosition(static_cast<float>(engine::Screen::Width() / 2),
                             static_cast<float>(engine::Screen::Height() / 2));
}

void Qv_GlobalPuzzleManager_Jx::Qv_SwitchPuzzleInputsToKeyboardAndMouse(bool b_showCursor) {
    StartCoroutine(Qv_I_SwitchPuzzleInputsToKeyboardAndMouse(b_showCursor));
}

void Qv_GlobalPuzzleManager_Jx::Qv_SwitchPuzzleInputsToGamepad(bool b_showCursor) {
    StartCoroutine(Qv_I_SwitchPuzzleInputsToGamepad(b_showCursor));
}

void Qv_GlobalPuzzleManager_Jx::Qv_SwitchPuzzleInputsToMobile() {
    StartCoroutine(Qv_I_SwitchPuzzleInputsToMobile());
}

namespace {
// With onlyWhenActive set, an image that is already hidden is left alone; a null image is accepted
// in both cases.
void HidePointerImage(engine::Transform* image, bool onlyWhenActive) {
    if (!image) return;
    if (onlyWhenActive && !image->gameObject().ActiveSelf()) return;
    image->gameObject().SetActive(false);
}
} // namespace

// The flags change before the first wait, so the new mode holds from the first step of the
// coroutine. Cursor and image follow the lock state: confined means a puzzle is being played and
// the cursor may show, locked keeps it hidden. With an unlocked cursor just the flags change.
Routine Qv_GlobalPuzzleManager_Jx::Qv_I_SwitchPuzzleInputsToKeyboardAndMouse(bool b_showCursor) {
    b_DesktopInputs = true;
    b_Joystick = false;
    if (Cursor::LockState() == CursorLockMode::Confined) {
        Cursor::SetVisible(b_showCursor);
        if (FindJoystickReticule()) HidePointerImage(FindReticuleJoystickImage(), false);
        // Set just in the confined case, whereas the mobile switch sets it whatever the lock state
        // is.
        mouseWaitUntilFirstMouseMove = true;
    } else if (Cursor::LockState() == CursorLockMode::Locked) {
        Cursor::SetVisible(false);
        if (FindJoystickReticule()) HidePointerImage(FindReticuleJoystickImage(), true);
    }
    co_await WaitForNextFrame();
}

Routine Qv_GlobalPuzzleManager_Jx::Qv_I_SwitchPuzzleInputsToGamepad(bool b_showCursor) {
    b_DesktopInputs = true;
    b_Joystick = true;
    if (Cursor::LockState() == CursorLockMode::Confined) {
        // The system cursor is hidden even when b_showCursor is true, because on a gamepad the
        // pointer image takes its place.
        Cursor::SetVisible(false);
        if (FindJoystickReticule()) {
            engine::Transform* image = FindReticuleJoystickImage();
            if (b_showCursor) {
                // Same order as in changeLockStateConfined: centre, wait for the frame end, then
                // show.
                CentrePointer();
                co_await WaitForEndOfFrame();
                if (image) image->gameObject().SetActive(true);
            } else {
                HidePointerImage(image, false);
            }
        }
    } else if (Cursor::LockState() == CursorLockMode::Locked) {
        Cursor::SetVisible(false);
        if (FindJoystickReticule()) HidePointerImage(FindReticuleJoystickImage(), true);
    }
    co_await WaitForNextFrame();
}

// Takes no show argument because neither pointer is shown on touch: the system cursor and the
// pointer image are both hidden, confined or locked.
Routine Qv_GlobalPuzzleManager_Jx::Qv_I_SwitchPuzzleInputsToMobile() {
    b_DesktopInputs = false;
    b_Joystick = false;
    if (Cursor::LockState() == CursorLockMode::Confined) {
        Cursor::SetVisible(false);
        if (FindJoystickReticule()) HidePointerImage(FindReticuleJoystickImage(), false);
    } else if (Cursor::LockState() == CursorLockMode::Locked) {
        Cursor::SetVisible(false);
        if (FindJoystickReticule()) HidePointerImage(FindReticuleJoystickImage(), true);
    }
    mouseWaitUntilFirstMouseMove = true;
    co_await WaitForNextFrame();
}

Routine Qv_GlobalPuzzleManager_Jx::waitToInitMouseMovement() {
    co_await WaitForEndOfFrame();
    mouseWaitUntilFirstMouseMove = true;
}

// The transform argument is ignored; the clue comes from the puzzle that is current. The canvas is
// looked up by name once and kept in canvasMainMenu for later calls.
void Qv_GlobalPuzzleManager_Jx::Qv_DisplayClue(engine::Transform*) {
    if (!canvasMainMenu)
        if (engine::GameObject* canvas = engine::Runtime::Current().Find("Canvas_Clue", true))
            canvasMainMenu = canvas->GetComponent<Menu_Manager_Jx>();
    Menu_Manager_Jx* pages = canvasMainMenu.Get();
    // Desktop input, or a scene without the clue menu, ends here with a log line and leaves
    // b_IsClueActivated unchanged.
    if (!pages || b_DesktopInputs) {
        Log::Info("Clue works only on Mobile. More information in the documentation.");
        return;
    }
    // The relay road enters without the ray, so the puzzle last entered stands in.
    Qv_PuzzleDetector_Jx* puzzle = currentPuzzle ? currentPuzzle.Get() : currentPuzzleWithNoFocus.Get();
    conditionsToAccessThePuzzle_Jx* access = puzzle ? puzzle->accessPuzzle.Get() : nullptr;
    // A puzzle without a clue box skips just this step: the page below still opens and the flag is
    // still set.
    if (Qv_Clue_Jx* box = access ? access->objClueBox.Get() : nullptr)
        box->displayClueWithItsNumber(box->currentClue);
    pages->GoToOtherPageWithHisNumber(1);
    b_IsClueActivated = true;
}

// Starts the list as a coroutine and returns, so steps that wait may still be running when the
// caller goes on. Starting a second list does not stop the first.
void Qv_GlobalPuzzleManager_Jx::RunStepList(const MethodsListEntries& list) {
    StartCoroutine(callMethods.CallAllTheMethodsOneByOne(list));
}

void Qv_GlobalPuzzleManager_Jx::CallAllTheMethodsOneByOneWhenFocusStartsOnAPuzzle() {
    RunStepList(methodsList);
}
void Qv_GlobalPuzzleManager_Jx::CallAllTheMethodsOneByOneWhenFocusEndedOnAPuzzle() {
    RunStepList(methodsListExitPuzzle);
}
void Qv_GlobalPuzzleManager_Jx::CallAllTheMethodsOneByOneWhenNoFocusStartsOnAPuzzle() {
    RunStepList(methodsListEnterPuzzleNoFocus);
}
void Qv_GlobalPuzzleManager_Jx::CallAllTheMethodsOneByOneWhenNoFocusEndedOnAPuzzle() {
    RunStepList(methodsListExitPuzzleNoFocus);
}
void Qv_GlobalPuzzleManager_Jx::CallAllTheMethodsOneByOneWhenNoFocusStartsOnAPuzzleReticule() {
    RunStepList(methodsListEnterPuzzleNoFocusReticule);
}
void Qv_GlobalPuzzleManager_Jx::CallAllTheMethodsOneByOneWhenNoFocusEndedOnAPuzzleReticule() {
    RunStepList(methodsListExitPuzzleNoFocusReticule);
}

// An empty list means no hook and gives false; testing that first also keeps index 0 from being
// asked of an empty list. Just the first entry is consulted, so further entries have no effect on
// the answer. The two hooks below follow the same rule.
bool Qv_GlobalPuzzleManager_Jx::ValidationHookDown() const {
    return !methodsListVRValidationDown.empty() &&
           callMethods.Call_One_Bool_Method(methodsListVRValidationDown, 0);
}
bool Qv_GlobalPuzzleManager_Jx::ValidationHookUp() const {
    return !methodsListVRValidationUp.empty() &&
           callMethods.Call_One_Bool_Method(methodsListVRValidationUp, 0);
}
bool Qv_GlobalPuzzleManager_Jx::BackHookDown() const {
    return !methodsListVRBackDown.empty() && callMethods.Call_One_Bool_Method(methodsListVRBackDown, 0);
}

// An assigned reference is kept as it is. An empty one is filled from the player's infos if its
// b_AlwaysFind flag allows it, and is then stored for later calls. The result is null when the
// flag is off or no infos exist, so callers must check it. The next three finders work the same
// way.
engine::Image* Qv_GlobalPuzzleManager_Jx::FindReticule() {
    if (!reticule && b_AlwaysFindReticule)
        if (Qv_PlayerInfos_Jx* infos = Qv_PlayerInfos_Jx::Find()) reticule = infos->reticule;
    return reticule.Get();
}
engine::Image* Qv_GlobalPuzzleManager_Jx::FindIconPuzzle() {
    if (!iconPuzzle && b_AlwaysFindiconPuzzle)
        if (Qv_PlayerInfos_Jx* infos = Qv_PlayerInfos_Jx::Find()) iconPuzzle = infos->iconPuzzle;
    return iconPuzzle.Get();
}
engine::Transform* Qv_GlobalPuzzleManager_Jx::FindReticuleJoystickImage() {
    if (!reticuleJoystickImage && b_AlwaysFindreticuleJoystickImage)
        if (Qv_PlayerInfos_Jx* infos = Qv_PlayerInfos_Jx::Find())
            reticuleJoystickImage = infos->reticuleJoystickImage;
    return reticuleJoystickImage.Get();
}
// The cursor routines call this both as a test and to fill _joystickReticule, which CentrePointer
// then reads directly.
JoystickReticule_Jx* Qv_GlobalPuzzleManager_Jx::FindJoystickReticule() {
    if (!_joystickReticule && b_AlwaysFind_joystickReticule)
        if (Qv_PlayerInfos_Jx* infos = Qv_PlayerInfos_Jx::Find())
            _joystickReticule = infos->_joystickReticule;
    return _joystickReticule.Get();
}
