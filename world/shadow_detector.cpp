/*
 * Tracks whether a shadow object covers this detector and raises events when that changes and when
 * all detectors are covered together. The trigger callbacks set isComplete, and each shadow entry
 * then runs CheckAllThree over the static list that Awake and OnDestroy maintain. AllThreeDone is
 * shared by all detectors, so it remembers the group's state whichever of them was entered last.
 */
#include "world/shadow_detector.h"

#include "engine/animation/animator.h"
#include "engine/core/reflect.h"
#include "engine/physics/collider.h"

#include <algorithm>

VREX_REFLECT(ShadowDetector) {
    t.Base<engine::Behaviour>();
    t.Field("CenterPointAnimator", &ShadowDetector::CenterPointAnimator);
    t.Field("isTriggeredTrue", &ShadowDetector::isTriggeredTrue);
    t.Field("isTriggerdFalse", &ShadowDetector::isTriggerdFalse);
    t.Field("AllThreeTrue", &ShadowDetector::AllThreeTrue);
    t.Field("AllThreeFalse", &ShadowDetector::AllThreeFalse);
    t.Field("checkOther_isComplete_1", &ShadowDetector::checkOther_isComplete_1);
    t.Field("checkOther_isComplete_2", &ShadowDetector::checkOther_isComplete_2);
    t.Field("isComplete", &ShadowDetector::isComplete);
    t.Field("inTriggerItemCount", &ShadowDetector::inTriggerItemCount);
    t.Method("SetBoolTrue", &ShadowDetector::SetBoolTrue);
    t.Method("SetBoolFalse", &ShadowDetector::SetBoolFalse);
}

bool ShadowDetector::IsShadow(const engine::Collider& c) {
    // The text may stand anywhere in the name and case counts: "Big_Shadow_2" matches, "shadow_2"
    // does not.
    return c.gameObject().Name().find("Shadow_") != std::string::npos;
}

void ShadowDetector::Awake() {
    // The first detector of a newly loaded scene starts the all-three state afresh.
    if (allShadowDetectors.empty()) AllThreeDone = false;
    allShadowDetectors.emplace_back(this);
}

// A detector leaves the list when it goes: one kept after its scene was unloaded would be the
// first "not complete" entry of every later search, and all three could never be done again.
void ShadowDetector::OnDestroy() {
    // Dead handles are dropped along with this detector's own, so the list can become empty and
    // the shared state can be reset.
    std::erase_if(allShadowDetectors,
                  [this](const engine::Handle<ShadowDetector>& d) { return !d || d.Get() == this; });
    if (allShadowDetectors.empty()) AllThreeDone = false;
}

void ShadowDetector::OnTriggerEnter(engine::Collider& other) {
    if (!IsShadow(other)) return;
    engine::Log::Info("All Shadow Detector--------    ===========    ----------" +
                      std::to_string(allShadowDetectors.size()) + " ---  inTriggerItemCount " +
                      std::to_string(inTriggerItemCount) + "  Shadow Finnd");
    ++inTriggerItemCount;
    engine::Log::Info(" ---  inTriggerItemCount " + std::to_string(inTriggerItemCount));
    if (!isComplete) {
        isTriggeredTrue.Invoke();
        engine::Log::Info("  IS Complete");
    }
    // Must be set before the check below, which searches this detector too and would otherwise
    // find it open.
    isComplete = true;
    CheckAllThree();
}

void ShadowDetector::OnTriggerStay(engine::Collider& other) {
    if (!IsShadow(other)) return;
    // Raised on every stay callback, not just on the change, so its listeners must bear being
    // called repeatedly.
    isTriggeredTrue.Invoke();
    isComplete = true;
}

void ShadowDetector::OnTriggerExit(engine::Collider& other) {
    if (!IsShadow(other)) return;
    --inTriggerItemCount;
    // The event comes only if the detector was complete, so a second exit in a row raises nothing.
    if (isComplete) isTriggerdFalse.Invoke();
    isComplete = false;
}

// One live detector that is not complete is enough to fail the search. AllThreeFalse is then
// raised only if the group had been done, and clearing AllThreeDone keeps it from repeating. The
// events raised are those of the detector just entered.
void ShadowDetector::CheckAllThree() {
    auto open = std::find_if(allShadowDetectors.begin(), allShadowDetectors.end(),
                             [](const engine::Handle<ShadowDetector>& d) { return d && !d->isComplete; });
    engine::Log::Info("  All  ----");
    if (open != allShadowDetectors.end()) {
        if (AllThreeDone) {
            engine::Log::Info("  All three ----");
            AllThreeDone = false;
            AllThreeFalse.Invoke();
        }
        return;
    }
    ShadowDetector* one = checkOther_isComplete_1.Get();
    ShadowDetector* two = checkOther_isComplete_2.Get();
    // Both linked detectors must exist and be complete as well; with a link unset, AllThreeTrue is
    // not raised from here.
    if (one && two && one->isComplete && two->isComplete) {
        AllThreeDone = true;
        AllThreeTrue.Invoke();
        engine::Log::Info("  All three ----");
    }
}

void ShadowDetector::SetBoolTrue(const std::string& name) {
    if (engine::Animator* a = CenterPointAnimator.Get()) a->SetBool(name, true);
}

void ShadowDetector::SetBoolFalse(const std::string& name) {
    if (engine::Animator* a = CenterPointAnimator.Get()) a->SetBool(name, false);
}
