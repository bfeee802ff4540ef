#pragma once
// Shared by the core's tests: a recording behaviour and a runtime stepped at a fixed 0.02 s.

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

#include <string>
#include <vector>

namespace engine::testing {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public Behaviour {
public:
    std::string label = "r";
    int received = 0;
    int lastArg = 0;
    void Awake() override { Journal().push_back(label + ".Awake"); }
    void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
    void Start() override { Journal().push_back(label + ".Start"); }
    void FixedUpdate() override { Journal().push_back(label + ".FixedUpdate"); }
    void Update() override { Journal().push_back(label + ".Update"); }
    void LateUpdate() override { Journal().push_back(label + ".LateUpdate"); }
    void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
    void Ping() { ++received; }
    void PingWith(int v) {
        ++received;
        lastArg = v;
    }
};

struct CoreFixture {
    CoreFixture() {
        Log::SetConsoleEnabled(false);
        Journal().clear();
    }
    ~CoreFixture() { Log::SetConsoleEnabled(true); }
    LogCapture log;
    Runtime rt{RuntimeOptions{}};
    void Frames(int n) { rt.StepFrames(n, 0.02f); }
};

} // namespace engine::testing
