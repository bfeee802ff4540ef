#pragma once
// The quality drop-down of the options menu; its level is a stored setting.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class QualitySelector : public engine::Behaviour {
public:
    int defaultQualityLevel = 0;

    void Awake() override { instance.Reset(this); }
    // The stored "qualityLevel", or the selector's designer default.
    static int QualityLevel();
    static void SetQualityLevel(int level);

private:
    static inline engine::Handle<QualitySelector> instance;
};
