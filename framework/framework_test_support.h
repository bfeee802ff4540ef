#pragma once
// Shared by the framework's tests: a quiet runtime over a fresh, in-memory settings store.
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/stored_settings.h"

struct FrameworkFixture {
    FrameworkFixture() {
        engine::Log::SetConsoleEnabled(false);
        engine::StoredSettings::DeleteAll();
    }
    ~FrameworkFixture() {
        engine::StoredSettings::DeleteAll();
        engine::Log::SetConsoleEnabled(true);
    }
    engine::LogCapture log;
    engine::Runtime rt{engine::RuntimeOptions{}};
    void Frames(int n) { rt.StepFrames(n, 0.02f); }
};
