#include "engine/storage/settings_store.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/temp_folder_test.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using testing_storage::TempFolder;

class SettingsStoreTest : public ::testing::Test {
protected:
    Status Open() { return store.Open(folder.Path()); }
    // Closing drops nothing that was committed, and commits what was not;
    // a second store reads the file as a new run of the game would.
    void Reopen() {
        store.Close();
        ASSERT_TRUE(Open());
    }

    TempFolder folder;
    SettingsStore store;
};

TEST_F(SettingsStoreTest, FreshStoreGivesDefaultsAndStoresNothing) {
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Files::Exists(folder / "settings.db"));
    EXPECT_EQ(store.GetInt("Completion", 7), 7);
    EXPECT_EQ(store.GetFloat("ColorTransparency", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("LoadSaveName", "none"), "none");
    EXPECT_EQ(store.GetInt("firstTime"), 0);
    EXPECT_EQ(store.GetString("GameConfig"), "");
    EXPECT_FALSE(store.HasKey("Completion"));
    EXPECT_FALSE(store.Dirty());
    Reopen();
    EXPECT_FALSE(store.HasKey("Completion"));
    EXPECT_FALSE(store.HasKey("LoadSaveName"));
}

TEST_F(SettingsStoreTest, StoredEmptyTextIsPresentAndSurvives) {
    ASSERT_TRUE(Open());
    store.SetString("LoadSaveName", "");
    EXPECT_TRUE(store.HasKey("LoadSaveName"));
    EXPECT_EQ(store.GetString("LoadSaveName", "fallback"), "");
    ASSERT_TRUE(store.Save());
    Reopen();
    EXPECT_TRUE(store.HasKey("LoadSaveName"));
    EXPECT_EQ(store.GetString("LoadSaveName", "fallback"), "");
    EXPECT_FALSE(store.HasKey("GameConfig"));
}

TEST_F(SettingsStoreTest, ReopenReadsBackEveryValueWithItsType) {
    ASSERT_TRUE(Open());
    const float floats[] = {0.1f, -0.0f, 1e-45f, 3.4028235e38f, -INFINITY, 16777217.0f};
    for (std::size_t i = 0; i < std::size(floats); ++i)
        store.SetFloat(fmt::format("f{}", i), floats[i]);
    store.SetFloat("nan", std::nanf(""));
    store.SetInt("min", std::numeric_limits<int>::min());
    store.SetInt("max", std::numeric_limits<int>::max());
    store.SetString("text", "caf\xC3\xA9 \"quoted\" 'single' ; DROP TABLE settings; --");
    store.SetString(std::string_view("nul\0key", 7), std::string_view("nul\0value", 9));
    store.SetString("\xE2\x82\xAC", "euro key");
    ASSERT_TRUE(store.Commit());
    Reopen();

    for (std::size_t i = 0; i < std::size(floats); ++i) {
        float back = store.GetFloat(fmt::format("f{}", i), 99.0f);
        EXPECT_EQ(std::memcmp(&back, &floats[i], sizeof back), 0) << i << ": " << back;
    }
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetString("text"), "caf\xC3\xA9 \"quoted\" 'single' ; DROP TABLE settings; --");
    EXPECT_EQ(store.GetString(std::string_view("nul\0key", 7)), std::string_view("nul\0value", 9));
    EXPECT_EQ(store.GetString("\xE2\x82\xAC"), "euro key");
}

TEST_F(SettingsStoreTest, ValueOfAnotherTypeReadsAsTheDefault) {
    ASSERT_TRUE(Open());
    store.SetInt("isConsentYes", 1);
    EXPECT_EQ(store.GetFloat("isConsentYes", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("isConsentYes", "d"), "d");
    EXPECT_TRUE(store.HasKey("isConsentYes"));
    store.SetFloat("isConsentYes", 1.0f);
    EXPECT_EQ(store.GetInt("isConsentYes", -1), -1);
    ASSERT_TRUE(store.Commit());
    Reopen();
    EXPECT_EQ(store.GetInt("isConsentYes", -1), -1);
    EXPECT_EQ(store.GetFloat("isConsentYes"), 1.0f);
}

TEST_F(SettingsStoreTest, DeletesAreCommittedLikeWrites) {
    ASSERT_TRUE(Open());
    for (const char* key : {"isConsentYes", "firstTime", "UnlockChestTime", "Completion"})
        store.SetInt(key, 5);
    ASSERT_TRUE(store.Commit());
    store.DeleteKey("Completion");
    EXPECT_FALSE(store.HasKey("Completion"));
    Reopen();
    EXPECT_FALSE(store.HasKey("Completion"));
    EXPECT_TRUE(store.HasKey("UnlockChestTime"));

    // The reset after the last act: keep the consent, delete all, store it back.
    int consent = store.GetInt("isConsentYes");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("UnlockChestTime"));
    store.SetInt("isConsentYes", consent);
    store.SetInt("firstTime", 1);
    EXPECT_TRUE(store.Dirty());
    Reopen();
    EXPECT_FALSE(store.HasKey("UnlockChestTime"));
    EXPECT_EQ(store.GetInt("isConsentYes"), 5);
    EXPECT_EQ(store.GetInt("firstTime"), 1);
}

TEST_F(SettingsStoreTest, DirtyUntilCommitted) {
    ASSERT_TRUE(Open());
    EXPECT_FALSE(store.Dirty());
    store.DeleteKey("absent");
    EXPECT_FALSE(store.Dirty()) << "deleting nothing changes nothing";
    store.SetInt("a", 1);
    store.SetInt("a", 2);
    EXPECT_TRUE(store.Dirty());
    ASSERT_TRUE(store.Commit());
    EXPECT_FALSE(store.Dirty());
    EXPECT_TRUE(store.Commit()) << "nothing to commit is success";
    EXPECT_EQ(store.GetInt("a"), 2);
}

TEST_F(SettingsStoreTest, CrashKeepsExactlyTheCommittedBatches) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetConsoleEnabled(false);
        SettingsStore crashing;
        if (!crashing.Open(folder.Path())) _exit(2);
        for (int i = 0; i < 500; ++i)
            crashing.SetInt("first" + std::to_string(i), i);
        crashing.SetString("LoadSaveName", "Save1");
        if (!crashing.Commit()) _exit(3);
        for (int i = 0; i < 500; ++i)
            crashing.SetInt("second" + std::to_string(i), i);
        crashing.SetString("LoadSaveName", "Save2");
        crashing.DeleteKey("first0");
        _exit(0); // the crash: no destructor, no commit
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    ASSERT_TRUE(Open());
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(store.GetInt("first" + std::to_string(i), -1), i);
        EXPECT_FALSE(store.HasKey("second" + std::to_string(i)));
    }
    EXPECT_EQ(store.GetString("LoadSaveName"), "Save1");
}

TEST_F(SettingsStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Garbage where the header should be, and a sound header over damaged pages.
    for (int damage = 0; damage < 2; ++damage) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(Open());
        for (int i = 0; i < 400; ++i)
            store.SetString("key" + std::to_string(i), std::string(100, 'v'));
        store.Close();
        std::string file = folder / "settings.db";
        std::string bytes = Files::ReadAllText(file).Value();
        ASSERT_GT(bytes.size(), 8192u);
        if (damage == 0)
            bytes.replace(0, 32, "this is not a database at all...");
        else
            bytes.replace(4096, 4096, std::string(4096, '\x5A'));
        ASSERT_TRUE(Files::WriteAllTextSafe(file, bytes));
        std::filesystem::remove(folder / "settings.db.damaged");

        LogCapture log;
        ASSERT_TRUE(Open());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged")) << "the damage is logged";
        EXPECT_FALSE(store.HasKey("key1"));
        EXPECT_EQ(Files::ReadAllText(folder / "settings.db.damaged").Value(), bytes)
            << "kept aside as it was";

        store.SetInt("afterwards", 3);
        Reopen();
        EXPECT_EQ(store.GetInt("afterwards"), 3);
        store.DeleteAll();
        store.Close();
    }
}

TEST_F(SettingsStoreTest, UnopenedStoreKeepsValuesInMemory) {
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.Commit());
    EXPECT_FALSE(store.Dirty()) << "an unopened store does not ask to be committed every frame";

    ASSERT_TRUE(Files::WriteAllTextSafe(folder / "file", "x"));
    LogCapture log;
    EXPECT_FALSE(store.Open(folder / "file")) << "a file where the folder should be";
    EXPECT_GT(log.Count(LogLevel::Error), 0);
}

TEST(StoredSettings, FacadeWritesThroughToItsFolder) {
    TempFolder folder;
    ASSERT_TRUE(StoredSettings::Open(folder.Path()));
    StoredSettings::SetInt("Completion", 4);
    StoredSettings::SetString("GameConfig", "config.txt");
    EXPECT_TRUE(StoredSettings::Dirty());
    ASSERT_TRUE(StoredSettings::Commit());
    EXPECT_FALSE(StoredSettings::Dirty());
    StoredSettings::Close();

    SettingsStore reader;
    ASSERT_TRUE(reader.Open(folder.Path()));
    EXPECT_EQ(reader.GetInt("Completion"), 4);
    EXPECT_EQ(reader.GetString("GameConfig"), "config.txt");
}

} // namespace
} // namespace engine
