#pragma once
// A keypad: each key appends its text to the display, and the puzzle is solved when the display
// shows the code; a full display with a wrong code blinks and clears. The display's text is the
// only copy of what was typed.

#include "puzzles/types/puzzle_type_common.h"

namespace engine {
class Text;
}

class DigicodePuzzle_Jx : public PuzzleTypeCommon {
public:
    struct idList {
        int ID = 0;
        int uniqueID = 0;
    };

    std::vector<std::string> keyStringList;
    std::string resultCode;
    engine::Handle<engine::Text> txt_result;
    engine::Handle<engine::AudioClip> a_WrongCode;
    float a_WrongCodeVolume = 1;
    float timer = 0;
    float targetTime = 0.1f;
    std::vector<idList> feedbackIDList{idList{}};

    std::string ReturnSaveData() override;
    void saveSystemInitSceneObject(std::string s_ObjectDatas) override;
    void F_ResetPuzzle() override;
    void PuzzleBehaviour() override;
    void puzzleSolved();
    void AddToResultScreen(engine::Transform* obj, int selectedObj);
    bool returnIfPuzzleIsSolved();
    engine::Routine qv_ActionIfPuzzleIsWrong();
    bool qv_Timer();

    std::string Display() const;

private:
    void SetDisplay(const std::string& text);
};
