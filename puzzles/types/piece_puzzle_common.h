#pragma once
// What the gears and logic-pieces puzzles share: pieces dragged onto pivots through the
// drag-and-drop component, a win test run in every frame of play without a drop in progress
// (send home the pieces of the wrong axis, record which piece sits on which pivot, count the
// satisfied pivots), and the frame loop with the drag-and-drop move type.

#include "puzzles/types/puzzle_type_common.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
} // namespace engine
namespace Qv_ {
class DragAndDrop_Jx;
}

class GearLogicCheckCollision_Jx;
class Qv_PuzzleMoveTypeGearLogic_Jx;

class PiecePuzzleCommon : public PuzzleTypeShared {
public:
    engine::Handle<Qv_PuzzleMoveTypeGearLogic_Jx> qV_PuzzleMoveTypeGearLogic;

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
    // The start arrangement: each loose piece at home, each other one on its own pivot.
    void PlaceAtStart(std::size_t pieces);

    // The type component of each holder (P is the gear or logic piece type).
    template <typename P>
    static void CollectPieces(const std::vector<engine::Handle<engine::GameObject>>& holders,
                              std::vector<engine::Handle<P>>& out) {
        out.clear();
        for (auto& h : holders)
            out.emplace_back(h ? h->GetComponent<P>() : nullptr);
    }
    template <typename P>
    static bool PieceTypes(const std::vector<engine::Handle<P>>& pieces, std::size_t j, int P::*typeField,
                           int& axis, int& type) {
        P* piece = j < pieces.size() ? pieces[j].Get() : nullptr;
        if (!piece) return false;
        axis = piece->i_AxisType;
        type = piece->*typeField;
        return true;
    }
};

template <typename T> void ReflectPiecePuzzleCommon(engine::TypeBuilder<T>& t) {
    using B = PiecePuzzleCommon;
    ReflectPuzzleTypeHead(t);
    ReflectPuzzleTypeSounds(t);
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
