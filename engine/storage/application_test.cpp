/*
 * Checks the order in which the persistent path is chosen, and that paths and names set in code
 * replace the defaults until a reset. HOME points into a temporary folder, so folders that are
 * created just by asking for them land there. Environment changes go through a helper object,
 * whose destructor also clears the static state behind Application.
 */
#include "engine/storage/application.h"

#include "engine/storage/files.h"
#include "engine/storage/temp_folder_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

using testing_storage::TempFolder;

// Sets environment variables for one test and puts them back afterwards.
class ScopedEnvironment {
public:
    ~ScopedEnvironment() {
        for (auto& [name, value] : saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        // Set paths outlive the test that set them, so without this one test's choices would reach
        // the next.
        Application::Reset();
    }
    void Set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        // nullopt marks a variable that was not set at all, as distinct from one set to an empty
        // text.
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST(Application, PersistentPathFollowsItsOrderOfChoices) {
    TempFolder folder;
    // Locals are destroyed in reverse order, so this object's clean-up runs before that of the
    // folder its variables point into.
    ScopedEnvironment environment;
    environment.Set("HOME", folder.Path().c_str());
    environment.Set("XDG_DATA_HOME", nullptr);
    environment.Set("VREX_PERSISTENT_DIR", nullptr);
    Application::Reset();

    EXPECT_EQ(Application::PersistentDataPath(), folder.Path() + "/.local/share/vrex");
    EXPECT_TRUE(Files::DirectoryExists(folder.Path() + "/.local/share/vrex")) << "created when asked for";

    // A relative value has to be passed over, so the answer stays on the HOME default.
    environment.Set("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(Application::PersistentDataPath(), folder.Path() + "/.local/share/vrex");
    // No reset comes between these steps, so each call has to look at the environment again. The
    // trailing "/" must go before "/vrex" is added.
    environment.Set("XDG_DATA_HOME", (folder.Path() + "/xdg/").c_str());
    EXPECT_EQ(Application::PersistentDataPath(), folder.Path() + "/xdg/vrex");

    // This variable names the folder itself: no "/vrex" is appended.
    environment.Set("VREX_PERSISTENT_DIR", (folder.Path() + "/override").c_str());
    EXPECT_EQ(Application::PersistentDataPath(), folder.Path() + "/override");

    // Both variables are still set here, which shows that a path set in code wins over them.
    Application::SetPersistentDataPath(folder.Path() + "/set/");
    EXPECT_EQ(Application::PersistentDataPath(), folder.Path() + "/set");
    EXPECT_TRUE(Files::DirectoryExists(folder.Path() + "/set"));
}

TEST(Application, OtherFoldersAndNameAreSettable) {
    TempFolder folder;
    ScopedEnvironment environment;
    environment.Set("HOME", folder.Path().c_str());
    Application::Reset();

    EXPECT_EQ(Application::DocumentsPath(), folder.Path() + "/Documents");
    EXPECT_TRUE(Files::DirectoryExists(folder.Path() + "/Documents"));
    Application::SetDocumentsPath(folder.Path() + "/docs");
    EXPECT_EQ(Application::DocumentsPath(), folder.Path() + "/docs");

    Application::SetDataPath("/game/data/");
    EXPECT_EQ(Application::DataPath(), "/game/data");
    EXPECT_FALSE(Files::DirectoryExists("/game/data")) << "the data folder is only read";

    EXPECT_EQ(Application::ProductName(), "vrex");
    Application::SetProductName("Night Shift");
    EXPECT_EQ(Application::ProductName(), "Night Shift");
    Application::Reset();
    EXPECT_EQ(Application::ProductName(), "vrex");
}

} // namespace
} // namespace engine
