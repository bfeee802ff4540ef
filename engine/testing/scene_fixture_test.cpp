#include "engine/testing/scene_fixture.h"

#include "engine/storage/stored_settings.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

TEST(SceneFixture, StoredSettingsSurviveARestartAndStayInTheTemporaryFolder) {
    std::filesystem::path folder;
    {
        SceneFixture f;
        folder = f.Folder();
        StoredSettings::SetInt("LoadState", 2);
        f.Frames(1); // committed at the end of the frame
        f.Restart();
        EXPECT_EQ(StoredSettings::GetInt("LoadState"), 2);
        EXPECT_TRUE(std::filesystem::exists(folder / "persistent" / "settings.db"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}
