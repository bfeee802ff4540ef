/*
 * Tracks whether a shadow object covers this detector and raises an event when that changes. It
 * uses the same name test as ShadowDetector but keeps no shared list. Entries and exits move a
 * count, and Uncover is the one place that ends the covered state, reached by a real exit or by a
 * call to IsTriggeredFalse.
 */
#include "world/shadow_detector_bottom.h"

#include "engine/animation/animator.h"
#include "engine/core/reflect.h"
#include "engine/physics/collider.h"
#include "world/shadow_detector.h"

#include <algorithm>

VREX_REFLECT(ShadowDetectorBottom) {
    t.Base<engine::Behaviour>();
    t.Field("CenterPointAnimator", &ShadowDetectorBottom::CenterPointAnimator);
    t.Field("isTriggeredTrue", &ShadowDetectorBottom::isTriggeredTrue);
    t.Field("isTriggerdFalse", &ShadowDetectorBottom::isTriggerdFalse);
    t.Field("isComplete", &ShadowDetectorBottom::isComplete);
    t.Field("inTriggerItemCount", &ShadowDetectorBottom::inTriggerItemCount);
    t.Method("IsTriggeredFalse", &ShadowDetectorBottom::IsTriggeredFalse);
    t.Method("SetBoolTrue", &ShadowDetectorBottom::SetBoolTrue);
    t.Method("SetBoolFalse", &ShadowDetectorBottom::SetBoolFalse);
}

void ShadowDetectorBottom::OnTriggerEnter(engine::Collider& other) {
    if (!ShadowDetector::IsShadow(other)) return;
    // Capped at one: with two shadows inside the count is still 1, so the first to leave brings it
    // to 0 and uncovers the detector.
    inTriggerItemCount = std::min(inTriggerItemCount + 1, 1);
    if (!isComplete) isTriggeredTrue.Invoke();
    isComplete = true;
}

void ShadowDetectorBottom::OnTriggerExit(engine::Collider& other) {
    if (!ShadowDetector::IsShadow(other)) return;
    --inTriggerItemCount;
    if (inTriggerItemCount <= 0) Uncover();
}

// Acts as an exit without a collider, and keeps the count from falling below zero.
void ShadowDetectorBottom::IsTriggeredFalse() {
    const int next = inTriggerItemCount - 1;
    inTriggerItemCount = std::max(next, 0);
    if (next <= 0) Uncover();
}

void ShadowDetectorBottom::Uncover() {
    // Tested before it is cleared, so repeated calls raise the event once.
    if (isComplete) isTriggerdFalse.Invoke();
    isComplete = false;
}

void ShadowDetectorBottom::SetBoolTrue(const std::string& name) {
    if (engine::Animator* a = CenterPointAnimator.Get()) a->SetBool(name, true);
}

void ShadowDetectorBottom::SetBoolFalse(const std::string& name) {
    if (engine::Animator* a = CenterPointAnimator.Get()) a->SetBool(name, false);
}
