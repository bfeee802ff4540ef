#pragma once
// A detector that lights up while an object named as a shadow covers it; three of them together
// raise their all-three events.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
}

class ShadowDetector : public engine::Behaviour {
public:
    // Every detector of the loaded scenes.
    static inline std::vector<engine::Handle<ShadowDetector>> allShadowDetectors;
    static inline bool AllThreeDone = false;

    engine::Handle<engine::Animator> CenterPointAnimator;
    engine::EventList isTriggeredTrue;
    engine::EventList isTriggerdFalse;
    engine::EventList AllThreeTrue;
    engine::EventList AllThreeFalse;
    engine::Handle<ShadowDetector> checkOther_isComplete_1;
    engine::Handle<ShadowDetector> checkOther_isComplete_2;
    bool isComplete = false;
    int inTriggerItemCount = 0;

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void SetBoolTrue(const std::string& name);
    void SetBoolFalse(const std::string& name);

    static bool IsShadow(const engine::Collider& c);

private:
    void CheckAllThree();
};
