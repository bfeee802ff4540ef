#pragma once
// What the gears and logic-pieces puzzles share: pieces dragged onto pivots through the
// drag-and-drop component, a win test run in every frame of play without a drop in progress
// (send home the pieces of the wrong axis, record which piece sits on which pivot, count the
// satisfied pivots), and the frame loop with the drag-and-drop move type.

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
class SpriteRenderer;
} // namespace engine
namespace Qv_ {
class DragAndDrop_Jx;
}

class actionsWhenPuzzleIsSolved_Jx;
class conditionsToAccessThePuzzle_Jx;
class GearLogicCheckCollision_Jx;
class Qv_PuzzleMoveTypeGearLogic_Jx;

class PiecePuzzleCommon : public engine::Behaviour {
public:
    bool b_PuzzleSolved = false;
    MethodsListEntries methodsList;
    CallMethods_Jx callMethods;
    bool b_OnlyTheFirstTime = true;
    engine::Handle<Qv_PuzzleDetector_Jx> qV_PuzzleDetector;
    engine::Handle<engine::Camera> cameraUseForFocus;
    engine::Handle<Qv_PuzzleMoveTypeGearLogic_Jx> qV_PuzzleMoveTypeGearLogic;
    engine::Handle<conditionsToAccessThePuzzle_Jx> _conditionsToAccessThePuzzle;
    engine::Handle<actionsWhenPuzzleIsSolved_Jx> _actionsWhenPuzzleIsSolved;
    detectPuzzleClick_Jx _detectClick;
    int myLayer = 0;
    engine::Handle<engine::AudioSource> a_Source;
    engine::Handle<engine::AudioClip> a_KeyPressed;
    float a_KeyPressedVolume = 1;
    engine::Handle<engine::AudioClip> a_Reset;
    float a_ResetVolume = 1;

    std::vector<int> AxisTypeList;
    std::vector<bool> inGameAxis;
    std::vector<engine::Handle<GearLogicCheckCollision_Jx>> pGearOnTriggerList;
    engine::Handle<Qv_::DragAndDrop_Jx> dragAndDrop;
    std::vector<engine::Handle<engine::SpriteRenderer>> listOfSelectedPuzzlePosition;
    engine::Handle<engine::GameObject> currentSelectedObject;

    virtual std::string ReturnSaveData() = 0;
    virtual void saveSystemInitSceneObject(std::string s_ObjectDatas) = 0;
    virtual void initCurrentPosition(const std::string& s_SaveState) = 0;
    virtual void puzzleSolved() = 0;
    void F_ResetPuzzle();
    void CheckIfPuzzleSolved();
    void PuzzleBehaviour();
    void InitListOfHandsInDragAndDropScript();
    std::string r_TrueFalse(bool value) const { return value ? "T" : "F"; }

    void Start() override;
    void Update() override;

    // Piece j of holder j, or null when the holder has no child.
    engine::GameObject* Piece(std::size_t j) const;
    engine::GameObject* Pivot(std::size_t i) const;
    bool OnPivot(std::size_t j, std::size_t i) const;
    std::size_t PivotCount() { return Pivots().size(); }

protected:
    // The lists a type names in its own words.
    virtual std::vector<engine::Handle<engine::GameObject>>& Pivots() = 0;
    virtual std::vector<engine::Handle<engine::GameObject>>& Holders() = 0;
    virtual const std::vector<engine::Handle<engine::GameObject>>& Pivots() const = 0;
    virtual const std::vector<engine::Handle<engine::GameObject>>& Holders() const = 0;
    virtual std::vector<int>& PieceTypeList() = 0;
    virtual std::vector<bool>& DecoyList() = 0;
    virtual std::vector<bool>& LooseList() = 0;
    virtual std::vector<int>& InGamePositions() = 0;
    // The holder's axis and piece types; false without a type component.
    virtual bool HolderTypes(std::size_t j, int& axis, int& type) const = 0;
    virtual const char* FixedTag() const = 0;
    virtual void CollectHolderTypes() = 0;
    virtual int ClickJoystickButton() const = 0;
    virtual void LogSelected(const engine::GameObject& piece) = 0;

    void Play(const engine::Handle<engine::AudioClip>& clip, float volume);
    void Home(engine::GameObject* piece, bool angles);
    void PutOnPivot(engine::GameObject* piece, std::size_t pivot, bool pivotRotation);
    // The solved step after the type's own first steps; `throughStarter` starts the sequence
    // through `F_PuzzleSolved`.
    void SolvedSequenceAndState(bool throughStarter);
    void FinishLoad(const std::vector<std::string>& parts);
    // Reads the piece index of each pivot from parts 1..n: each one -1 or a piece, no piece twice.
    bool ReadPositions(const std::vector<std::string>& parts, std::vector<int>& out) const;
    bool IsLoose(std::size_t j);
    bool Decoy(std::size_t i);

private:
    bool firstActiveFrameDone = false;
};

template <typename T> void ReflectPiecePuzzleCommon(engine::TypeBuilder<T>& t) {
    using B = PiecePuzzleCommon;
    t.template Base<engine::Behaviour>();
    t.Field("b_PuzzleSolved", &B::b_PuzzleSolved);
    t.Field("methodsList", &B::methodsList);
    t.Field("b_OnlyTheFirstTime", &B::b_OnlyTheFirstTime);
    t.Field("qV_PuzzleDetector", &B::qV_PuzzleDetector);
    t.Field("cameraUseForFocus", &B::cameraUseForFocus);
    t.Field("a_KeyPressed", &B::a_KeyPressed);
    t.Field("a_KeyPressedVolume", &B::a_KeyPressedVolume);
    t.Field("a_Reset", &B::a_Reset);
    t.Field("a_ResetVolume", &B::a_ResetVolume);
    t.Field("AxisTypeList", &B::AxisTypeList);
    t.Field("inGameAxis", &B::inGameAxis);
    t.Method("ReturnSaveData", &B::ReturnSaveData);
    t.Method("saveSystemInitSceneObject", &B::saveSystemInitSceneObject);
    t.Method("F_ResetPuzzle", &B::F_ResetPuzzle);
    t.Method("CheckIfPuzzleSolved", &B::CheckIfPuzzleSolved);
    t.Method("puzzleSolved", &B::puzzleSolved);
    t.Method("initCurrentPosition", &B::initCurrentPosition);
    t.Method("InitListOfHandsInDragAndDropScript", &B::InitListOfHandsInDragAndDropScript);
}
