#pragma once
// The test fixture every scene test uses: a runtime stepped with a fixed step, the log captured,
// and stored settings and files kept in a fresh temporary folder that goes away afterwards.
//
//   SceneFixture f("framework/testdata");   // or no data folder for scenes built in code
//   f.rt->LoadSceneNow("Hud");
//   f.Seconds(1.0f);
//   EXPECT_TRUE(f.log.Contains("..."));

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine::testing {

class SceneFixture {
public:
    // `dataFolder` is relative to the source tree (or absolute); empty for none.
    explicit SceneFixture(std::string dataFolder = {}, float fixedStep = 0.02f);
    ~SceneFixture();
    SceneFixture(const SceneFixture&) = delete;
    SceneFixture& operator=(const SceneFixture&) = delete;

    void Frames(int n);
    void Seconds(float s);
    // Drops the runtime and reopens stored settings from disk, as a restart of the game would.
    void Restart();

    const std::filesystem::path& Folder() const { return folder; }
    std::string DataFolder() const { return data; }

    LogCapture log;
    std::unique_ptr<Runtime> rt;
    float step;

private:
    std::filesystem::path folder;
    std::string data;
};

// The source tree's root, for test data beside the code.
std::string SourcePath(const std::string& relative);

} // namespace engine::testing
