#include "puzzles/types/cylinder_puzzle_jx.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/render/camera.h"
#include "puzzles/framework/actions_when_puzzle_is_solved_jx.h"
#include "puzzles/framework/canvas_d_jx.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"
#include "puzzles/framework/datas_window_ready_to_use_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"
#include "puzzles/framework/qv_puzzle_move_type_jx.h"

#include <charconv>

using C = cylinderPuzzle_Jx;
using engine::Log;

VREX_REFLECT(cylinderPuzzle_Jx::LinkCylinder) {
    t.Field("_CylinderList", &cylinderPuzzle_Jx::LinkCylinder::_CylinderList);
}

VREX_REFLECT(cylinderPuzzle_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("b_PuzzleSolved", &C::b_PuzzleSolved);
    t.Field("methodsList", &C::methodsList);
    t.Field("b_OnlyTheFirstTime", &C::b_OnlyTheFirstTime);
    t.Field("qV_PuzzleDetector", &C::qV_PuzzleDetector);
    t.Field("cameraUseForFocus", &C::cameraUseForFocus);
    t.Field("validationButtonJoystick", &C::validationButtonJoystick);
    t.Field("a_KeyPressed", &C::a_KeyPressed);
    t.Field("a_KeyPressedVolume", &C::a_KeyPressedVolume);
    t.Field("a_Reset", &C::a_Reset);
    t.Field("a_ResetVolume", &C::a_ResetVolume);
    t.Field("tilesList", &C::tilesList);
    t.Field("puzzleType", &C::puzzleType);
    t.Field("HowManyCylinderPosition", &C::HowManyCylinderPosition);
    t.Field("CylinderPositionList", &C::CylinderPositionList);
    t.Field("CylinderSolutionList", &C::CylinderSolutionList);
    t.Field("inGameCylinderPositionList", &C::inGameCylinderPositionList);
    t.Field("rotationDirection", &C::rotationDirection);
    t.Field("linkCylinder", &C::linkCylinder);
    t.Field("startAngle", &C::startAngle);
    t.Field("totalMovement", &C::totalMovement);
    t.Method("ReturnSaveData", &C::ReturnSaveData);
    t.Method("saveSystemInitSceneObject", &C::saveSystemInitSceneObject);
    t.Method("F_ResetPuzzle", &C::F_ResetPuzzle);
    t.Method("puzzleSolved", &C::puzzleSolved);
    t.Method("CheckIfPuzzleSolved", &C::CheckIfPuzzleSolved);
    t.Method("puzzleStateButtons", &C::puzzleStateButtons);
    t.Method("initCurrentPosition", &C::initCurrentPosition);
}

namespace {
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}
bool ParseInt(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}
} // namespace

void C::Start() {
    qV_PuzzleMoveType = GetComponent<Qv_PuzzleMoveType_Jx>();
    _conditionsToAccessThePuzzle = GetComponent<conditionsToAccessThePuzzle_Jx>();
    _actionsWhenPuzzleIsSolved = GetComponent<actionsWhenPuzzleIsSolved_Jx>();
    a_Source = GetComponent<engine::AudioSource>();
    _detectClick.raycastDistance = 5;
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    if (manager && manager->_dataGlobal)
        myLayer = datasWindowReadyToUse_Jx::MaskOfLayer(manager->_dataGlobal->currentLayerPuzzle);
}

void C::Update() {
    conditionsToAccessThePuzzle_Jx* access = _conditionsToAccessThePuzzle.Get();
    if (!access) return;
    if (access->b_PuzzleIsActivated) {
        if (b_OnlyTheFirstTime && !firstActiveFrameDone) {
            firstActiveFrameDone = true;
            callMethods.Call_A_Method(methodsList);
        }
        PuzzleBehaviour();
    }
    Qv_PuzzleDetector_Jx* detector = qV_PuzzleDetector.Get();
    Qv_PuzzleMoveType_Jx* moveType = qV_PuzzleMoveType.Get();
    bool focused = detector && detector->b_FocusActivated;
    if (moveType && access->b_PuzzleStateButtons &&
        (access->b_PuzzleIsActivated || (b_PuzzleSolved && focused))) {
        moveType->feedbackPuzzleState(_detectClick, detector, myLayer, cameraUseForFocus.Get(),
                                      b_PuzzleSolved);
        moveType->puzzleStateButtons(_detectClick, detector, myLayer, cameraUseForFocus.Get(), this,
                                     &gameObject(), b_PuzzleSolved);
    }
}

void C::Play(const engine::Handle<engine::AudioClip>& clip, float volume) {
    engine::AudioSource* source = a_Source.Get();
    if (!source || !clip) return;
    source->clip = clip;
    source->volume = volume;
    source->Play();
}

void C::PuzzleBehaviour() {
    if (b_PuzzleSolved) return;
    Qv_PuzzleMoveType_Jx* moveType = qV_PuzzleMoveType.Get();
    if (!moveType) return;
    engine::Transform* picked = moveType->returnObjectSelectedObject(
        _detectClick, qV_PuzzleDetector.Get(), myLayer, validationButtonJoystick, cameraUseForFocus.Get());
    if (!picked) return;
    for (std::size_t i = 0; i < tilesList.size(); ++i) {
        engine::GameObject* ring = tilesList[i].Get();
        if (!ring || ring->transform().Parent() != picked) continue;
        Play(a_KeyPressed, a_KeyPressedVolume);
        engine::Transform* indexObject = picked->Parent();
        int n = -1;
        if (!indexObject || !ParseInt(indexObject->gameObject().Name(), n)) {
            Log::ErrorF("Rings puzzle '{}': the part '{}' is not under an object named by its ring index",
                        gameObject().Name(), picked->gameObject().Name());
            continue;
        }
        moveCylinder(picked, n);
        if (n >= 0 && static_cast<std::size_t>(n) < linkCylinder.size())
            for (int linked : linkCylinder[static_cast<std::size_t>(n)]._CylinderList)
                moveCylinder(picked, linked);
    }
    CheckIfPuzzleSolved();
}

int C::Step() const {
    return HowManyCylinderPosition > 0 ? 360 / HowManyCylinderPosition : 0;
}

void C::SetRingAngle(std::size_t ring, int angle) {
    if (ring >= tilesList.size()) return;
    engine::GameObject* r = tilesList[ring].Get();
    if (!r) return;
    float a = static_cast<float>(angle * rotationDirection);
    if (puzzleType == 1)
        r->transform().SetLocalEulerAngles({-a, 0, 0});
    else if (puzzleType == 2)
        r->transform().SetLocalEulerAngles({90, 0, a});
}

void C::moveCylinder(engine::Transform*, int number) {
    if (number < 0 || static_cast<std::size_t>(number) >= inGameCylinderPositionList.size() ||
        HowManyCylinderPosition < 1) {
        Log::ErrorF("Rings puzzle '{}': there is no ring {}", gameObject().Name(), number);
        return;
    }
    int& p = inGameCylinderPositionList[static_cast<std::size_t>(number)];
    p = (p + 1) % HowManyCylinderPosition;
    SetRingAngle(static_cast<std::size_t>(number), p * Step());
}

void C::CheckIfPuzzleSolved() {
    bool solved = true;
    for (std::size_t i = 0; i < inGameCylinderPositionList.size(); ++i)
        if (i >= CylinderSolutionList.size() || inGameCylinderPositionList[i] != CylinderSolutionList[i]) {
            solved = false;
            break;
        }
    if (solved || CanvasD_Jx::AutoSolved()) puzzleSolved();
}

void C::puzzleSolved() {
    actionsWhenPuzzleIsSolved_Jx* sequence = _actionsWhenPuzzleIsSolved.Get();
    if (sequence) {
        if (!b_PuzzleSolved || CanvasD_Jx::AutoSolved())
            sequence->StartCoroutine(sequence->I_PuzzleSolved());
        else
            sequence->b_actionsWhenPuzzleIsSolved = true;
    }
    if (conditionsToAccessThePuzzle_Jx* access = _conditionsToAccessThePuzzle.Get())
        access->changeSpriteAndLedWhenPuzzleSolved();
    if (sequence)
        if (engine::GameObject* shown = sequence->objectActivatedWhenPuzzleIsSolved.Get())
            shown->SetActive(true);
    b_PuzzleSolved = true;
    if (Qv_PuzzleDetector_Jx* detector = qV_PuzzleDetector.Get()) detector->b_PuzzleIsSolved = true;
    if (Qv_PuzzleMoveType_Jx* moveType = qV_PuzzleMoveType.Get()) moveType->Qv_InitAfterAPuzzleSolved();
}

std::string C::ReturnSaveData() {
    std::string record = r_TrueFalse(b_PuzzleSolved) + "_";
    for (int p : inGameCylinderPositionList)
        record += std::to_string(p) + "_";
    return record;
}

void C::saveSystemInitSceneObject(std::string s) {
    std::vector<std::string> parts = Split(s, '_');
    std::string state = "SaveDoesntExist";
    if (!s.empty()) {
        std::vector<std::size_t> unreadable;
        // The record comes from outside: a position that can't be read keeps its ring at the start.
        inGameCylinderPositionList =
            ReadPositions(s, CylinderPositionList, HowManyCylinderPosition, unreadable);
        for (std::size_t i : unreadable)
            Log::WarningF("Rings puzzle '{}': the record has no position for ring {}; it starts at its start",
                          gameObject().Name(), i);
        state = "SaveExist";
    }
    initCurrentPosition(state);
    if (parts[0] == "T") {
        b_PuzzleSolved = true;
        puzzleSolved();
    } else if (conditionsToAccessThePuzzle_Jx* access = _conditionsToAccessThePuzzle.Get()) {
        access->checkAccessAllowed();
    }
}

std::vector<int> C::ReadPositions(const std::string& record, const std::vector<int>& startPositions,
                                  int positions, std::vector<std::size_t>& unreadable) {
    std::vector<std::string> parts = Split(record, '_');
    std::vector<int> out(startPositions.size(), 0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        int p = 0;
        if (i + 1 < parts.size() && ParseInt(parts[i + 1], p) && p >= 0 && p < positions) {
            out[i] = p;
        } else {
            out[i] = startPositions[i];
            unreadable.push_back(i);
        }
    }
    return out;
}

void C::initCurrentPosition(const std::string& state) {
    if (inGameCylinderPositionList.empty()) inGameCylinderPositionList = CylinderPositionList;
    bool fromStart = state == "SaveDoesntExist" || state.empty();
    for (std::size_t i = 0; i < CylinderPositionList.size(); ++i) {
        int position = 0;
        if (fromStart)
            position = CylinderPositionList[i];
        else if (state == "SaveExist" && i < inGameCylinderPositionList.size())
            position = inGameCylinderPositionList[i];
        int angle = (fromStart || state == "SaveExist") ? Step() * position : 0;
        SetRingAngle(i, angle);
        if (fromStart && i < inGameCylinderPositionList.size())
            inGameCylinderPositionList[i] = CylinderPositionList[i];
    }
}

void C::F_ResetPuzzle() {
    Play(a_Reset, a_ResetVolume);
    initCurrentPosition("");
}

void C::puzzleStateButtons() {
    // The move type's copy of this test is the one the frame uses; this one is kept for lists.
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    Qv_PuzzleDetector_Jx* detector = qV_PuzzleDetector.Get();
    if (!manager || !detector) return;
    engine::Camera* camera =
        detector->b_FocusActivated ? cameraUseForFocus.Get() : manager->returnMainCamera();
    engine::Transform* clicked =
        _detectClick.Dec_F_detectPuzzleClick(myLayer, manager, validationButtonJoystick, camera);
    if (!clicked) return;
    const std::string& name = clicked->gameObject().Name();
    if (name == "btnPuzzleReset" && !b_PuzzleSolved) {
        F_ResetPuzzle();
    } else if (name == "ExitPuzzle") {
        if (detector->b_FocusActivated) {
            Log::Info("Exit Puzzle");
            detector->Qv_DeactivatePuzzle();
        } else {
            Log::Info("Focus is not activate so you can delete the Object ExitPuzzle inside the puzzle.");
        }
    } else if (name == "Clue") {
        Log::Info("Display Clue");
    }
}
