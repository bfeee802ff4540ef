#pragma once
// The completion relay of a kit puzzle: when the puzzle's light turns on, the house hears of it
// through an event, a glow and a lasting stored flag. It also runs the lab's operation table.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"

#include <string>
#include <vector>

class PuzzleCompleteManager : public engine::Behaviour {
public:
    int puzzleIndex = 0;
    std::vector<engine::Handle<engine::GameObject>> emmissionObj;
    engine::EventList OnAwake;
    engine::EventList OnComplete;

    void Start() override;
    // Invoke OnComplete, glow on, store "Puzzle" + index = 1.
    void _CompeleteStatus();
    void StartOperation();
    void Notify(const std::string& text);
    void LeverMoveUp();
    void ChangeEmmission(bool power);

    // The lab's glow switch, shared by its sockets and gates: the emission colour of each
    // object's own material copy.
    static void ChangeEmmission(const std::vector<engine::Handle<engine::GameObject>>& objects, bool power);
    static std::string PuzzleKey(int index) { return "Puzzle" + std::to_string(index); }

private:
    bool RestoredSolve() const;
    bool reported = false;
};
