/*
 * Checks both ends of a SceneFixture's life: settings outlive a restart inside one fixture, yet
 * neither they nor the folder outlive the fixture itself.
 */
#include "engine/testing/scene_fixture.h"

#include "engine/storage/application.h"
#include "engine/storage/stored_settings.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

TEST(SceneFixture, StoredSettingsSurviveARestartAndStayInTheTemporaryFolder) {
    // Declared outside the block so that the path can still be checked once the fixture is
    // destroyed.
    std::filesystem::path folder;
    {
        SceneFixture f;
        folder = f.Folder();
        StoredSettings::SetInt("LoadState", 2);
        f.Frames(1); // committed at the end of the frame
        // Closes the store and opens it again from the folder, so the 2 read below comes from
        // disk.
        f.Restart();
        EXPECT_EQ(StoredSettings::GetInt("LoadState"), 2);
        EXPECT_TRUE(std::filesystem::exists(folder / "persistent" / "settings.db"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(SceneFixture, StartsFromFreshProcessWideStateWhateverRanBefore) {
    // What an earlier test may leave behind.
    Application::SetDocumentsPath("/nonexistent/documents");
    Application::SetProductName("Leftover");
    StoredSettings::SetInt("LoadState", 2);
    {
        SceneFixture f;
        EXPECT_FALSE(StoredSettings::HasKey("LoadState"));
        EXPECT_EQ(Application::ProductName(), "vrex");
        EXPECT_EQ(Application::DocumentsPath(), (f.Folder() / "documents").string());
        StoredSettings::SetInt("firstTime", 1);
        f.Frames(1);
    }
    // The first fixture is gone by now, and its committed key must not show up here.
    SceneFixture next;
    EXPECT_FALSE(StoredSettings::HasKey("firstTime"));
}
