#pragma once
// A puzzle's clue box: clues in order, each with a text and an optional picture per language,
// locked or unlocked.

#include "engine/core/behaviour.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class Qv_Clue_Jx : public engine::Behaviour {
public:
    struct clueParams {
        std::vector<std::string> txt_Clue;
        std::vector<engine::Handle<engine::Sprite>> spriteClue;
        bool b_Lock = false;
    };

    std::vector<clueParams> clueList{clueParams{}};
    int currentClue = 0;
    bool SeeInspector = false;

    void displayClueWithItsNumber(int clueNumber);
    void Qv_PreviousClue();
    void Qv_NextClue();
    void Qv_UnlockClue();
    std::string Qv_SaveData();
    void Qv_InitClue(std::string s_ObjectDatas);
    std::string r_TrueFalse(bool s_Ref) const { return s_Ref ? "T" : "F"; }
};
