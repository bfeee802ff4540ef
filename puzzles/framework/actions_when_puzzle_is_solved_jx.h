#pragma once
// The sequence a puzzle plays when it is solved: a sound, an object switched on, then timed
// events that each show a feedback camera and call one designer method; a focus puzzle is then
// left.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "puzzles/framework/call_methods_jx.h"
#include "puzzles/framework/editor_methods_list_jx.h"

#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

class Qv_PuzzleDetector_Jx;

class actionsWhenPuzzleIsSolved_Jx : public engine::Behaviour {
public:
    struct ListOfEvent {
        float duration = 0;
        engine::Handle<engine::GameObject> feedbackCamera;
        engine::Handle<engine::GameObject> objChangeScale;
        engine::Vector3 objScale{0, 0, 0};
    };

    bool b_actionsWhenPuzzleIsSolved = false;
    std::vector<ListOfEvent> listOfEvent{ListOfEvent{}};
    MethodsListEntries methodsList;
    CallMethods_Jx callMethods;
    engine::Handle<engine::AudioClip> a_puzzleSolved;
    float a_puzzleSolvedVolume = 0.25f;
    engine::Handle<engine::AudioSource> a_Source;
    engine::Handle<engine::GameObject> objectActivatedWhenPuzzleIsSolved;
    engine::Handle<Qv_PuzzleDetector_Jx> qV_PuzzleDetector;
    bool onlyFocusMode = false;
    engine::Handle<engine::GameObject> feedbackCamera;
    engine::Handle<engine::GameObject> playerCamera;

    void F_PuzzleSolved();
    engine::Routine I_PuzzleSolved();
    bool returnactionsWhenPuzzleIsSolved();

    void Start() override;
};
