#include "engine/testing/scene_fixture.h"

#include "engine/services/services.h"
#include "engine/storage/application.h"
#include "engine/storage/stored_settings.h"

#include <atomic>
#include <unistd.h>

#ifndef VREX_SOURCE_DIR
#define VREX_SOURCE_DIR "."
#endif

namespace engine::testing {

std::string SourcePath(const std::string& relative) {
    if (relative.empty() || relative[0] == '/') return relative;
    return std::string(VREX_SOURCE_DIR) + "/" + relative;
}

namespace {
std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("vrex-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "persistent");
    std::filesystem::create_directories(dir / "documents");
    return dir;
}
} // namespace

SceneFixture::SceneFixture(std::string dataFolder, float fixedStep)
    : step(fixedStep), folder(FreshFolder()), data(SourcePath(dataFolder)) {
    Log::SetConsoleEnabled(false);
    // Process-wide state starts fresh whatever ran before, as in a new process of the game: the
    // folders and the platform clients here, the stored settings from a new file, and the game's
    // configuration table and save store with the new runtime.
    Application::Reset();
    Services::Reset();
    Application::SetPersistentDataPath((folder / "persistent").string());
    Application::SetDocumentsPath((folder / "documents").string());
    if (!data.empty()) Application::SetDataPath(data);
    (void)StoredSettings::Open((folder / "persistent").string());
    rt = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = data});
}

SceneFixture::~SceneFixture() {
    rt.reset();
    StoredSettings::Close();
    Application::Reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    Log::SetConsoleEnabled(true);
}

void SceneFixture::Frames(int n) {
    rt->StepFrames(n, step);
}
void SceneFixture::Seconds(float s) {
    rt->StepSeconds(s, step);
}

void SceneFixture::Restart() {
    rt.reset();
    StoredSettings::Close();
    (void)StoredSettings::Open((folder / "persistent").string());
    rt = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = data});
}

} // namespace engine::testing
