#pragma once
// The shared state of every puzzle component of a play scene: input mode, keys, cursor
// routines, the enter and leave step lists, the hook lists that stand in for extra devices,
// the puzzle aimed at or entered, pause and clue flags, the hand and the click camera.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "puzzles/framework/call_methods_jx.h"
#include "puzzles/framework/editor_methods_list_jx.h"

#include <string>

namespace engine {
class Camera;
class Image;
class Transform;
} // namespace engine

class datasWindowReadyToUse_Jx;
class JoystickReticule_Jx;
class Menu_Manager_Jx;
class Qv_PuzzleDetector_Jx;
class Qv_DragAndDropParent_Jx;

class Qv_GlobalPuzzleManager_Jx : public engine::Behaviour {
public:
    engine::Handle<datasWindowReadyToUse_Jx> _dataGlobal;
    static inline engine::Handle<Qv_GlobalPuzzleManager_Jx> instance;
    bool b_Reticule = true;
    bool b_iconPuzzle = true;
    bool b_iconPuzzleMobile = false;
    engine::Handle<engine::Image> reticule;
    engine::Handle<engine::Image> iconPuzzle;
    bool b_DesktopInputs = true;
    bool b_Joystick = false;
    engine::Handle<engine::Transform> reticuleJoystickImage;
    engine::Handle<JoystickReticule_Jx> _joystickReticule;
    bool b_AlwaysFindReticule = true;
    bool b_AlwaysFindiconPuzzle = true;
    bool b_AlwaysFindreticuleJoystickImage = true;
    bool b_AlwaysFind_joystickReticule = true;
    std::string HorizontalAxisJoystickLeft = "Horizontal";
    std::string verticalAxisJoystickLeft = "Vertical";
    engine::KeyCode validationButtonJoystick = engine::KeyCode::JoystickButton16;
    engine::KeyCode backButtonJoystick = engine::KeyCode::JoystickButton17;
    engine::KeyCode validationButtonKeyboard = engine::KeyCode::Mouse0;
    engine::KeyCode backButtonKeyboard = engine::KeyCode::Mouse1;
    MethodsListEntries methodsList;
    MethodsListEntries methodsListExitPuzzle;
    MethodsListEntries methodsListEnterPuzzleNoFocus;
    MethodsListEntries methodsListExitPuzzleNoFocus;
    MethodsListEntries methodsListEnterPuzzleNoFocusReticule;
    MethodsListEntries methodsListExitPuzzleNoFocusReticule;
    MethodsListEntries methodsListVRValidationDown;
    MethodsListEntries methodsListVRValidationUp;
    MethodsListEntries methodsListVRBackDown;
    CallMethods_Jx callMethods;
    bool mouseWaitUntilFirstMouseMove = true;
    bool b_LockStateWhenStart = true;
    engine::Handle<Menu_Manager_Jx> canvasMainMenu;
    bool b_IsClueActivated = false;
    engine::Handle<Qv_PuzzleDetector_Jx> currentPuzzle;
    engine::Handle<Qv_PuzzleDetector_Jx> currentPuzzleWithNoFocus;
    int currentPuzzleLanguage = 0;
    engine::Handle<engine::Transform> dragAndDropParent;
    engine::Handle<Qv_DragAndDropParent_Jx> qV_DragAndDropParent;
    bool b_AutoLockCursorWhenGameStarts = true;
    bool b_Pause = false;
    engine::Handle<engine::Camera> qv_MainCamera;

    engine::Camera* returnMainCamera() const;
    void changeCurrentPuzzle(Qv_PuzzleDetector_Jx* newPuzzleSelected);
    bool bool_changeLockStateLock();
    bool bool_changeLockStateConfined();
    engine::Routine changeLockStateLock();
    engine::Routine changeLockStateConfined(bool b_showCursor);
    void Qv_SwitchPuzzleInputsToKeyboardAndMouse(bool b_showCursor);
    void Qv_SwitchPuzzleInputsToGamepad(bool b_showCursor);
    void Qv_SwitchPuzzleInputsToMobile();
    engine::Routine Qv_I_SwitchPuzzleInputsToKeyboardAndMouse(bool b_showCursor);
    engine::Routine Qv_I_SwitchPuzzleInputsToGamepad(bool b_showCursor);
    engine::Routine Qv_I_SwitchPuzzleInputsToMobile();
    engine::Routine waitToInitMouseMovement();
    void Qv_DisplayClue(engine::Transform* T_Puzzle);

    // The six enter and leave step lists, each started as a routine of the manager.
    void CallAllTheMethodsOneByOneWhenFocusStartsOnAPuzzle();
    void CallAllTheMethodsOneByOneWhenFocusEndedOnAPuzzle();
    void CallAllTheMethodsOneByOneWhenNoFocusStartsOnAPuzzle();
    void CallAllTheMethodsOneByOneWhenNoFocusEndedOnAPuzzle();
    void CallAllTheMethodsOneByOneWhenNoFocusStartsOnAPuzzleReticule();
    void CallAllTheMethodsOneByOneWhenNoFocusEndedOnAPuzzleReticule();

    // The hook lists, beside the keys: entry 0 only, and only when the list is not empty.
    bool ValidationHookDown() const;
    bool ValidationHookUp() const;
    bool BackHookDown() const;

    // First-use look-ups from the puzzle interface canvas "Canvas_UIPuzzle".
    engine::Image* FindReticule();
    engine::Image* FindIconPuzzle();
    engine::Transform* FindReticuleJoystickImage();
    JoystickReticule_Jx* FindJoystickReticule();

    void Awake() override;
    void OnDestroy() override;

private:
    void RunStepList(const MethodsListEntries& list);
    void CentrePointer();
};
