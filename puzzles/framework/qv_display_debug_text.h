#pragma once
// Log lines for designers' method lists, and two conditions that always hold.

#include "engine/core/behaviour.h"

#include <string>

class Qv_DisplayDebugText : public engine::Behaviour {
public:
    std::string sDebugText = "Test";

    void Qv_Display_Txt();
    void Qv_Display_Txt_02(std::string txt);
    bool Bool_Display_Txt_01();
    bool Bool_Display_Txt_02();
};
