#pragma once
// A combination padlock worked in close-up examination: each tap on a wheel turns it one digit,
// and the padlock opens itself once the three wheels show its code for a moment.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/routine.h"
#include "framework/i_saveable.h"

#include <string>
#include <vector>

namespace engine {
class Animation;
class AudioClip;
} // namespace engine
class ExamineManager;
class NumberPadlockDigits;

class NumberPadlock : public engine::Behaviour, public ISaveable {
public:
    enum class DigitPrefix { One = 0, Two = 1, Three = 2 };

    engine::Handle<ExamineManager> examineManager;
    int UnlockCode = 0;
    float DigitRotateAngle = 36;
    float RotateSpeed = 5;
    float UnlockWaitTime = 0.5f;
    engine::Handle<engine::Animation> m_animation;
    std::string unlockAnimation;
    engine::Handle<engine::AudioClip> UnlockSound;
    engine::EventList UnlockEvent;
    int CurrentCode = 0;
    int digits1_num = 0;
    int digits2_num = 0;
    int digits3_num = 0;
    bool isPlayed = false;
    bool isUnlocked = false;

    void Start() override;
    void Update() override;
    void InteractDigit(DigitPrefix prefix);

    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;

private:
    std::vector<NumberPadlockDigits*> Wheels() const;
    void OnDropObject();
    engine::Routine WaitUnlock();
    engine::RoutineHandle unlocking;
    bool connected = false;
};
