/*
 * Lifecycle callbacks append strings such as "r.Awake" to one list held in a function-local
 * static, so the order of calls across several recorders can be read from a single place. The list
 * outlives the fixtures, and building a CoreFixture is what empties it. The ping methods leave the
 * list alone and count in the recorder itself. TempData shares no state with the rest.
 */
#pragma once
// Shared by the core's tests: a recording behaviour, a runtime stepped at a fixed 0.02 s, and a
// data folder of the test's own.

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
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

// The members are built before the constructor body runs, so whatever the runtime's construction
// journals is cleared too. On the way out the runtime goes before the log capture.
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

// A data folder with a scenes folder, removed with its files at the end.
struct TempData {
    // The process id keeps parallel test processes apart, the object's address two live instances
    // in one process.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vrex-core-test-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    TempData() { std::filesystem::create_directories(dir / "scenes"); }
    ~TempData() { std::filesystem::remove_all(dir); }
    // Missing parent folders are made first. An existing file is replaced, and the temporary
    // stream closes it before Write returns.
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel) << text;
    }
};

} // namespace engine::testing
