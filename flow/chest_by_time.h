#pragma once
// A chest that unlocks a fixed number of hours after it was first seen, counting the time left
// down on screen; collecting it starts the next wait. The unlock moment is a stored setting.
#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

#include <functional>
#include <optional>

class ChestByTime : public engine::Behaviour {
public:
    int rewardCash = 0;
    double timeInHours = 24;
    engine::Handle<engine::GameObject> lockedObject;
    engine::Handle<engine::GameObject> unlockedObject;
    engine::Handle<engine::Text> cashDisplayerText;
    engine::Handle<engine::Text> hours;
    engine::Handle<engine::Text> min;
    engine::Handle<engine::Text> sec;
    engine::Handle<engine::Text> chestInfo;
    engine::Handle<engine::Text> recievedCash;
    int time = 0;
    bool clearPrefs = false;
    std::optional<engine::DateTime> currentDate;
    std::optional<engine::DateTime> targetDate;

    // The wall clock; tests set their own.
    std::function<engine::DateTime()> clock = [] { return engine::DateTime::Now(); };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void GetReward();

private:
    engine::Routine Timer();
    // True once unlocked.
    bool CompareTimes();
    void StoreNextUnlock();
    // Set while this panel holds a pointer that play had locked.
    bool freedPointer = false;
};
