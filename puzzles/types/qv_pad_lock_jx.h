#pragma once
// A padlock's shackle: opened from designer lists, saved as an extension of an on/off object's
// record ("T_" open, "F_" locked).

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

class Qv_PadLock_Jx : public engine::Behaviour {
public:
    float startPosition = 0;
    float endPosition = 0;
    float speed = 2;
    engine::Handle<engine::AudioClip> a_Unlock;
    engine::Handle<engine::AudioSource> _Source;
    bool b_Unlock = false;

    void Qv_OpenPadLock();
    engine::Routine I_Qv_OpenPadLock();
    std::string Qv_SaveData();
    void Qv_InitPadlock(std::string s_ObjectDatas);

    void Start() override;
};
