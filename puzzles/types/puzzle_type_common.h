#pragma once
// What the click puzzle types share with the framework: the sibling components, the per-frame
// loop (play while active, then the move type's state buttons), sounds, the solved step, and the
// record's helpers. A type adds its pieces, its move, its win test and its record values.

// The field registrations below need the clip, camera and detector types whole.
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/render/camera.h"
#include "puzzles/framework/call_methods_jx.h"
#include "puzzles/framework/detect_puzzle_click_jx.h"
#include "puzzles/framework/editor_methods_list_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
} // namespace engine

class actionsWhenPuzzleIsSolved_Jx;
class conditionsToAccessThePuzzle_Jx;
class Qv_PuzzleMoveType_Jx;

// What every puzzle type shares, the click types and the drag-and-drop types alike: the solved
// flag and first-frame list, the detector and focus camera, the access and solved-sequence
// siblings, the click tester and the sounds.
class PuzzleTypeShared : public engine::Behaviour {
public:
    bool b_PuzzleSolved = false;
    MethodsListEntries methodsList;
    CallMethods_Jx callMethods;
    bool b_OnlyTheFirstTime = true;
    engine::Handle<Qv_PuzzleDetector_Jx> qV_PuzzleDetector;
    engine::Handle<engine::Camera> cameraUseForFocus;
    engine::Handle<conditionsToAccessThePuzzle_Jx> _conditionsToAccessThePuzzle;
    engine::Handle<actionsWhenPuzzleIsSolved_Jx> _actionsWhenPuzzleIsSolved;
    detectPuzzleClick_Jx _detectClick;
    int myLayer = 0;
    engine::Handle<engine::AudioSource> a_Source;
    engine::Handle<engine::AudioClip> a_KeyPressed;
    float a_KeyPressedVolume = 1;
    engine::Handle<engine::AudioClip> a_Reset;
    float a_ResetVolume = 1;

    std::string r_TrueFalse(bool value) const { return value ? "T" : "F"; }

protected:
    // The access, solved-sequence and audio siblings, and the click tester's reach.
    void TakeSiblings();
    // The designer list of the first frame of play, once when the type asks for it.
    void RunFirstActiveFrameList();
    void Play(const engine::Handle<engine::AudioClip>& clip, float volume);
    // The solved sequence (through `F_PuzzleSolved` when `throughStarter`), the state sprite and
    // light, the object shown when solved, and the solved flags; the type's move type is next.
    void StartSolvedSequence(bool throughStarter);
    // The move type's hover feedback and state buttons, while the puzzle plays, or is solved
    // and still in focus.
    void StateButtonsStep(Qv_PuzzleMoveType_Jx* moveType, const conditionsToAccessThePuzzle_Jx& access);

private:
    bool firstActiveFrameDone = false;
};

// Registers the leading designer fields every puzzle type has, on the type T.
template <typename T> void ReflectPuzzleTypeHead(engine::TypeBuilder<T>& t) {
    using S = PuzzleTypeShared;
    t.template Base<engine::Behaviour>();
    t.Field("b_PuzzleSolved", &S::b_PuzzleSolved);
    t.Field("methodsList", &S::methodsList);
    t.Field("b_OnlyTheFirstTime", &S::b_OnlyTheFirstTime);
    t.Field("qV_PuzzleDetector", &S::qV_PuzzleDetector);
    t.Field("cameraUseForFocus", &S::cameraUseForFocus);
}

// Registers the sound fields every puzzle type has, on the type T.
template <typename T> void ReflectPuzzleTypeSounds(engine::TypeBuilder<T>& t) {
    using S = PuzzleTypeShared;
    t.Field("a_KeyPressed", &S::a_KeyPressed);
    t.Field("a_KeyPressedVolume", &S::a_KeyPressedVolume);
    t.Field("a_Reset", &S::a_Reset);
    t.Field("a_ResetVolume", &S::a_ResetVolume);
}

class PuzzleTypeCommon : public PuzzleTypeShared {
public:
    engine::Handle<Qv_PuzzleMoveType_Jx> qV_PuzzleMoveType;
    int validationButtonJoystick = 4;
    std::vector<engine::Handle<engine::GameObject>> tilesList;

    virtual std::string ReturnSaveData() = 0;
    virtual void saveSystemInitSceneObject(std::string s_ObjectDatas) = 0;
    virtual void F_ResetPuzzle() = 0;
    virtual void PuzzleBehaviour() = 0;
    // The type's own copy of the state-button test; the frame uses the move type's.
    void puzzleStateButtons();

    void Start() override;
    void Update() override;

    // Record helpers: parts split on "_" keeping empty ones; a whole decimal number only.
    static std::vector<std::string> Split(const std::string& s, char sep = '_');
    static bool ParseInt(const std::string& s, int& out);

protected:
    // The picked part of this frame through the move type, or null.
    engine::Transform* Picked();
    // The number in an object's name, or -1 (logged) when the name is not one.
    int IndexFromName(const engine::Transform* t, const char* what);
    // The solved step. `throughStarter` starts the sequence through `F_PuzzleSolved`.
    void SolvedStep(bool throughStarter);
    // After a load: a record starting with "T" shows the puzzle solved, else access is re-tested.
    void FinishLoad(const std::vector<std::string>& parts, bool throughStarter);
    const char* kind = "Puzzle";
};

// Registers the fields and by-name methods every click type has, on the type T.
template <typename T> void ReflectPuzzleTypeCommon(engine::TypeBuilder<T>& t) {
    using B = PuzzleTypeCommon;
    ReflectPuzzleTypeHead(t);
    t.Field("validationButtonJoystick", &B::validationButtonJoystick);
    ReflectPuzzleTypeSounds(t);
    t.Field("tilesList", &B::tilesList);
    t.Method("ReturnSaveData", &B::ReturnSaveData);
    t.Method("saveSystemInitSceneObject", &B::saveSystemInitSceneObject);
    t.Method("F_ResetPuzzle", &B::F_ResetPuzzle);
    t.Method("puzzleStateButtons", &B::puzzleStateButtons);
}
