#pragma once
// An example save extension of an on/off object's record: a door's two flags, written as
// "True"/"False" after the object's own flag.

#include "engine/core/behaviour.h"

#include <string>

class Qv_TutoExtendSave : public engine::Behaviour {
public:
    bool b_IsDoorUnlocked = false;
    bool b_IsDoorOpened = false;

    std::string Qv_sExtendSave();
    void Qv_UpdateThisObject(std::string s_ObjectDatas);
};
