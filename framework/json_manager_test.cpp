/*
 * Drives the store through real files in a temporary folder and checks the bytes written, the text
 * read back and the log. The store is static and so shared by all these tests; the fixture resets
 * it on entry and exit to keep them apart. Each test builds the fixture as a local object, applies
 * its settings with Use, fills the table and then saves or loads. Several tests also write files
 * directly, to set up damaged or leftover data that the store would not produce itself.
 */
#include "framework/json_manager.h"

#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/storage/temp_folder_test.h"
#include "framework/framework_test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using Brackwell::JsonManager::FilePath;
using Brackwell::JsonManager::JsonManager;
using engine::Files;
using engine::Json;

namespace {
constexpr const char* testKey = "0123456789abcdef0123456789abcdef"; // this test's own key

// Changes to settings reach the store only through Use. The destructor body runs before the folder
// member is destroyed, so the store is reset while its files still exist.
struct StoreFixture : FrameworkFixture {
    engine::testing_storage::TempFolder folder;
    SaveLoadScriptable settings;
    StoreFixture() {
        JsonManager::Reset();
        engine::Application::SetPersistentDataPath(folder.Path());
        settings.filePath = FilePath::GameSavesPath;
        settings.cipherKey = testKey;
    }
    ~StoreFixture() {
        JsonManager::Reset();
        engine::Application::Reset();
    }
    void Use(bool encrypt) {
        settings.enableEncryption = encrypt;
        // Debug is on because tests look for the success lines in the log.
        JsonManager::Settings(settings, true);
    }
    // One entry for each case HasKey tells apart: a string, an object with a member, an empty
    // object and a number. A failed ASSERT here leaves just this helper, and the calling test
    // carries on.
    static void FillTable() {
        JsonManager::ClearArray();
        ASSERT_TRUE(JsonManager::AddPair("scene", "House"));
        ASSERT_TRUE(JsonManager::AddPair("playerData", Json{{"playerHealth", 75.5}}));
        ASSERT_TRUE(JsonManager::AddPair("empty", Json::object()));
        ASSERT_TRUE(JsonManager::AddPair("abc", 1));
    }
    std::string SavePath(const std::string& name) const { return folder.Path() + "/Data/SavedGame/" + name; }
};
} // namespace

TEST(JsonManager, WritesIndentedJsonInInsertionOrderAndReadsItBack) {
    StoreFixture f;
    f.Use(false);
    StoreFixture::FillTable();
    ASSERT_TRUE(JsonManager::SerializeJsonData("Save0", false));
    EXPECT_TRUE(f.log.Contains("<color=green>Game Saved: </color> " + f.SavePath("Save0.sav")));
    // "abc" comes last because it was added last; a table sorted by key would put it first.
    EXPECT_EQ(Files::ReadAllText(f.SavePath("Save0.sav")).Value(),
              "{\n  \"scene\": \"House\",\n  \"playerData\": {\n    \"playerHealth\": 75.5\n  },\n"
              "  \"empty\": {},\n  \"abc\": 1\n}");
    ASSERT_TRUE(JsonManager::DeserializeData("Save0"));
    EXPECT_TRUE(JsonManager::HasKey("playerData"));
    EXPECT_FALSE(JsonManager::HasKey("empty"));
    EXPECT_FALSE(JsonManager::HasKey("scene"));
    EXPECT_FALSE(JsonManager::HasKey("missing"));
    EXPECT_EQ(JsonManager::Json().Value()["scene"], "House");
    // The raw string holds the quotes too, so the text parsed is a complete JSON string.
    EXPECT_EQ(JsonManager::Json<std::string>(R"("x")").Value(), "x");
}

TEST(JsonManager, EveryEncryptedWriteHasAFreshVectorAndReadsBackTheSameText) {
    // Keys of 16, 24 and 32 characters. The fixture is built inside the loop, so each key starts
    // with a reset store and a new folder.
    for (const char* key : {"0123456789abcdef", "0123456789abcdef01234567", testKey}) {
        StoreFixture f;
        f.settings.cipherKey = key;
        f.Use(true);
        StoreFixture::FillTable();
        ASSERT_TRUE(JsonManager::SerializeJsonData("A.sav", false));
        ASSERT_TRUE(JsonManager::SerializeJsonData("B.sav", false));
        std::string a = Files::ReadAllText(f.SavePath("A.sav")).Value();
        std::string b = Files::ReadAllText(f.SavePath("B.sav")).Value();
        // Same table and same key, so any difference comes from the enciphering itself.
        EXPECT_NE(a, b);
        // The indented JSON has line breaks, so finding none also shows the plain text was not
        // written.
        EXPECT_EQ(a.find('\n'), std::string::npos) << "one line of Base64";
        ASSERT_TRUE(JsonManager::DeserializeData("A.sav"));
        std::string first = JsonManager::JsonOut();
        ASSERT_TRUE(JsonManager::DeserializeData("B.sav"));
        EXPECT_EQ(JsonManager::JsonOut(), first);
        // Neither saving nor loading changes the table, so it can still serve as the expected
        // value.
        EXPECT_EQ(first, engine::JsonText::Indented(JsonManager::DimensionalArray));
        EXPECT_FALSE(f.log.Contains(key)) << "the key must never reach the log";
    }
}

TEST(JsonManager, RefusesAWrongKeyDamagedTextOrTheOtherModeAndLeavesNoStaleText) {
    StoreFixture f;
    f.Use(true);
    StoreFixture::FillTable();
    ASSERT_TRUE(JsonManager::SerializeJsonData("Enc", false));
    f.Use(false);
    ASSERT_TRUE(JsonManager::SerializeJsonData("Plain", false));
    std::string good = Files::ReadAllText(f.SavePath("Enc.sav")).Value();
    std::string damaged = good;
    // Swaps one middle character for another from the Base64 alphabet. The test for 'A' guarantees
    // a real change whatever was there.
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
    ASSERT_TRUE(Files::WriteAllTextSafe(f.SavePath("Damaged.sav"), damaged));
    ASSERT_TRUE(Files::WriteAllTextSafe(f.SavePath("NotBase64.sav"), "{not base64}"));

    const struct {
        const char* name;
        const char* file;
        bool encrypt;
        const char* key;
    } cases[] = {
        {"wrong key", "Enc", true, "fedcba9876543210fedcba9876543210"},
        {"key of a bad length", "Enc", true, "short"},
        {"damaged ciphertext", "Damaged", true, testKey},
        {"not Base64", "NotBase64", true, testKey},
        {"plain file read enciphered", "Plain", true, testKey},
    };
    for (const auto& c : cases) {
        // Each round first loads the plain file successfully, so the buffer holds a "playerData"
        // entry. Without that, finding it empty after the failed load would prove nothing.
        f.settings.cipherKey = testKey;
        f.Use(false);
        ASSERT_TRUE(JsonManager::DeserializeData("Plain"));
        f.settings.cipherKey = c.key;
        f.Use(c.encrypt);
        auto status = JsonManager::DeserializeData(c.file);
        // A damaged block can still pass the padding check; then the text is not UTF-8 JSON.
        EXPECT_TRUE(!status || !JsonManager::Json()) << c.name;
        // If deciphering happened to succeed, the buffer rightly holds the garbled text, so
        // emptiness is checked after a failed load alone.
        if (!status) {
            EXPECT_EQ(JsonManager::JsonOut(), "") << c.name;
            EXPECT_FALSE(JsonManager::HasKey("playerData")) << c.name;
        }
    }
    f.settings.cipherKey = testKey;
    f.Use(false);
    // With encryption off the text is kept unexamined, so the load succeeds and the mismatch shows
    // up only on parsing.
    ASSERT_TRUE(JsonManager::DeserializeData("Enc"));
    EXPECT_FALSE(JsonManager::Json()) << "a ciphertext is not JSON";

    EXPECT_FALSE(JsonManager::DeserializeData("Missing"));
    EXPECT_TRUE(
        f.log.Contains(engine::LogLevel::Error, "File (" + f.SavePath("Missing.sav") + ") does not exist!"));
    EXPECT_EQ(JsonManager::JsonOut(), "");
}

TEST(JsonManager, NamesFollowTheNamingRuleAndOnlyBareNamesAreAccepted) {
    StoreFixture f;
    f.Use(false);
    EXPECT_EQ(JsonManager::CheckFilename("Save3").Value(), f.SavePath("Save3.sav"));
    EXPECT_EQ(JsonManager::CheckFilename("_NextSceneData.sav").Value(), f.SavePath("_NextSceneData.sav"));
    EXPECT_EQ(JsonManager::CheckFilename("notes.txt").Value(), f.SavePath("notes.txt"));
    // "/etc/passwd" has no dot, so it goes to the path check as "/etc/passwd.sav" and is still
    // refused. The last name holds a single backslash, which is refused like a slash.
    for (const char* bad : {"../x.sav", "/etc/passwd", "a/b.sav", "..\\x.sav"})
        EXPECT_FALSE(JsonManager::CheckFilename(bad)) << bad;
    EXPECT_EQ(JsonManager::GetFilePath(FilePath::GameDataPath), f.folder.Path() + "/Data/");
    // A value outside the enumeration passes every case of the switch and gets the empty result.
    EXPECT_EQ(JsonManager::GetFilePath(static_cast<FilePath>(7)), "");
}

TEST(JsonManager, ADuplicateKeyIsRefusedAndTheTableStaysAsItWas) {
    StoreFixture f;
    StoreFixture::FillTable();
    // A separate copy, so the comparison below would notice a changed value as well as an added
    // key.
    Json before = JsonManager::DimensionalArray;
    EXPECT_FALSE(JsonManager::AddPair("scene", "Other"));
    EXPECT_EQ(JsonManager::DimensionalArray, before);
}

TEST(JsonManager, TheWorkerWritesWhatTheTableHeldWhenTheWriteBegan) {
    StoreFixture f;
    f.Use(true);
    StoreFixture::FillTable();
    (void)Files::CreateDirectories(f.folder.Path() + "/Data");
    auto pending = JsonManager::SerializeJsonDataAsync(f.folder.Path() + "/Data/_NextSceneData.sav", true);
    // Cleared while the worker may still be writing; the text was made before the call returned,
    // so the file must hold the full table.
    JsonManager::ClearArray();
    // get waits for the worker, so the file is complete before it is read.
    ASSERT_TRUE(pending.get());
    ASSERT_TRUE(JsonManager::DeserializeData(FilePath::GameDataPath, "_NextSceneData.sav"));
    EXPECT_TRUE(JsonManager::HasKey("playerData"));
    EXPECT_TRUE(f.log.Contains("<color=green>[JsonManager] Data Serialized: </color> "));

    // The cipher refuses this key while the text is being made, so the future comes back already
    // failed and no worker starts.
    f.settings.cipherKey = "bad";
    f.Use(true);
    EXPECT_FALSE(JsonManager::SerializeJsonDataAsync(f.folder.Path() + "/Data/x.sav", false).get());
}

TEST(JsonManager, AWriterKilledMidWriteLeavesTheOldFileWhole) {
    StoreFixture f;
    f.Use(true);
    JsonManager::ClearArray();
    ASSERT_TRUE(JsonManager::AddPair("generation", "old"));
    ASSERT_TRUE(JsonManager::SerializeJsonData("Slot", false));
    // The raw file bytes, kept so that each round can put the old save back without going through
    // the table, which by then holds the new one.
    std::string old = Files::ReadAllText(f.SavePath("Slot.sav")).Value();

    JsonManager::ClearArray();
    Json big = Json::array();
    // About 60 bytes an entry when indented, so some 12 MB, and about 16 MB as Base64: long enough
    // for a kill to land inside a write, yet below the 64 MB read limit.
    for (int i = 0; i < 200000; ++i)
        big.push_back("entry_" + std::to_string(i) + std::string(40, 'x'));
    ASSERT_TRUE(JsonManager::AddPair("generation", "new"));
    ASSERT_TRUE(JsonManager::AddPair("big", std::move(big)));
    // The child ignores the results of its saves, so this shows beforehand that the new table can
    // be turned into text.
    auto newText = JsonManager::MakeText();
    ASSERT_TRUE(newText);

    // Different delays make the kill land at different points of the child's work.
    for (int delayMs : {5, 20, 60}) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop never ends, so the child cannot return into the test runner or destroy the
            // fixture, which would remove the parent's folder.
            for (;;)
                (void)JsonManager::SerializeJsonData("Slot", false);
        }
        usleep(delayMs * 1000);
        // SIGKILL cannot be caught, so the child gets no chance to tidy up or finish its write.
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the child is gone before the file is read, and the check below shows
        // that a signal ended it.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_TRUE(JsonManager::DeserializeData("Slot")) << "after " << delayMs << " ms";
        auto tree = JsonManager::Json();
        ASSERT_TRUE(tree) << tree.Error();
        std::string generation = tree.Value()["generation"];
        // Both are right: the kill may come before the first replacement or after one. What must
        // not appear is a mixture or a cut-off file, which would fail to decipher or parse.
        EXPECT_TRUE(generation == "old" || generation == "new");
        // Whichever it is, it is whole: restore the old file for the next round.
        ASSERT_TRUE(Files::WriteAllTextSafe(f.SavePath("Slot.sav"), old));
    }
}

TEST(JsonManager, ASaveLargerThanAnySaveIsRefusedWithoutReadingIt) {
    StoreFixture f;
    f.Use(false);
    StoreFixture::FillTable();
    ASSERT_TRUE(JsonManager::SerializeJsonData("Save1", false));
    // This load must succeed so that there is earlier text for the refused one to clear.
    ASSERT_TRUE(JsonManager::DeserializeData("Save1"));
    // 3 GB that take no room on the disk.
    ASSERT_EQ(::truncate(f.SavePath("Save1.sav").c_str(), off_t(3) << 30), 0);
    auto status = JsonManager::DeserializeData("Save1");
    ASSERT_FALSE(status);
    EXPECT_NE(status.Error().find("longer than"), std::string::npos) << status.Error();
    EXPECT_TRUE(JsonManager::JsonOut().empty()) << "nothing of the earlier read is left to answer from";
    // The refused load left fullPath on this file, so the direct read meets the same size limit.
    EXPECT_FALSE(JsonManager::DeserializeJsonData());
}

TEST(JsonManager, WritesACrashLeftUnfinishedAreRemovedOnlyAtTheFirstUseOfTheFolder) {
    StoreFixture f;
    f.Use(false);
    ASSERT_TRUE(Files::CreateDirectories(f.SavePath("")));
    // Written through Files, so the store has not used the folder yet and its one cleaning is
    // still to come.
    ASSERT_TRUE(Files::WriteAllTextSafe(f.SavePath("Save2.sav"), "{}"));
    ASSERT_TRUE(Files::WriteAllTextSafe(f.SavePath(".Save2.sav.tmp-q1W2e3"), "{\"half"));
    // A load counts as first use too: ReadFile cleans the folder before reading.
    ASSERT_TRUE(JsonManager::DeserializeData("Save2"));
    EXPECT_EQ(Files::ListFiles(f.SavePath("")).Value(), std::vector<std::string>{"Save2.sav"});

    // From now on a temporary file there may be a write of this game's under way.
    ASSERT_TRUE(Files::WriteAllTextSafe(f.SavePath(".Save3.sav.tmp-r4T5y6"), "{\"under way"));
    StoreFixture::FillTable();
    // The folder cut from this path gives the same key as the one the load recorded, so no second
    // cleaning runs.
    ASSERT_TRUE(JsonManager::SerializeJsonDataAsync(f.SavePath("Save4.sav"), false).get());
    ASSERT_TRUE(JsonManager::DeserializeData("Save2"));
    EXPECT_TRUE(Files::Exists(f.SavePath(".Save3.sav.tmp-r4T5y6")));
}
