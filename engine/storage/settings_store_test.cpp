/*
 * Checks SettingsStore against real database files in temporary folders, comparing what was set
 * with what a later opening reads back. The fixture's Reopen() closes and opens the same store, so
 * values read after it come from the file and not from memory. A crash and blocked writing are
 * played in forked child processes, which report by exit code; the parent then opens the file they
 * left. Damaged and foreign files are prepared while no store has them open, and the next Open()
 * must set them aside unchanged.
 */
#include "engine/storage/settings_store.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/temp_folder_test.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

#include <sys/resource.h>
#include <sys/stat.h>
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
        // Open() drops the values held in memory for those in the file, so a value that was never
        // stored cannot pass by still being in the map.
        store.Close();
        // A failed ASSERT here returns from Reopen() alone: the failure is recorded, but the
        // calling test goes on with its next line.
        ASSERT_TRUE(Open());
    }

    // Declared before the store, so it is destroyed after it: the store's destructor still commits
    // and closes while this object is alive.
    TempFolder folder;
    SettingsStore store;
};

TEST_F(SettingsStoreTest, FreshStoreGivesDefaultsAndStoresNothing) {
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Files::Exists(folder / "settings.db"));
    EXPECT_EQ(store.GetInt("Completion", 7), 7);
    EXPECT_EQ(store.GetFloat("ColorTransparency", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("LoadSaveName", "none"), "none");
    // Without a default argument the getters fall back to 0 and "".
    EXPECT_EQ(store.GetInt("firstTime"), 0);
    EXPECT_EQ(store.GetString("GameConfig"), "");
    EXPECT_FALSE(store.HasKey("Completion"));
    // Reading with a default must leave no pending change, or the frame loop would commit after
    // mere reads.
    EXPECT_FALSE(store.Dirty());
    Reopen();
    EXPECT_FALSE(store.HasKey("Completion"));
    EXPECT_FALSE(store.HasKey("LoadSaveName"));
}

TEST_F(SettingsStoreTest, StoredEmptyTextIsPresentAndSurvives) {
    ASSERT_TRUE(Open());
    store.SetString("LoadSaveName", "");
    EXPECT_TRUE(store.HasKey("LoadSaveName"));
    // A fallback other than "" tells a stored empty text from an absent key; with the default ""
    // both would look alike.
    EXPECT_EQ(store.GetString("LoadSaveName", "fallback"), "");
    ASSERT_TRUE(store.Save());
    Reopen();
    EXPECT_TRUE(store.HasKey("LoadSaveName"));
    EXPECT_EQ(store.GetString("LoadSaveName", "fallback"), "");
    EXPECT_FALSE(store.HasKey("GameConfig"));
}

TEST_F(SettingsStoreTest, ReopenReadsBackEveryValueWithItsType) {
    ASSERT_TRUE(Open());
    // Edge values of float: a fraction with no exact binary form, negative zero, the smallest
    // subnormal, the largest finite value and an infinity. 16777217 is 2^24 + 1, which float
    // cannot hold, so the literal is already rounded to 16777216 before it is stored.
    const float floats[] = {0.1f, -0.0f, 1e-45f, 3.4028235e38f, -INFINITY, 16777217.0f};
    for (std::size_t i = 0; i < std::size(floats); ++i)
        store.SetFloat(fmt::format("f{}", i), floats[i]);
    // Kept out of the array because the loop below compares bits, while for NaN only being NaN is
    // required.
    store.SetFloat("nan", std::nanf(""));
    store.SetInt("min", std::numeric_limits<int>::min());
    store.SetInt("max", std::numeric_limits<int>::max());
    // Quotes and SQL text inside a value must come back as plain text and leave the table alone.
    store.SetString("text", "caf\xC3\xA9 \"quoted\" 'single' ; DROP TABLE settings; --");
    // The explicit lengths 7 and 9 count the embedded zero byte; built from the bare literals,
    // both views would end after "nul".
    store.SetString(std::string_view("nul\0key", 7), std::string_view("nul\0value", 9));
    store.SetString("\xE2\x82\xAC", "euro key");
    ASSERT_TRUE(store.Commit());
    Reopen();

    for (std::size_t i = 0; i < std::size(floats); ++i) {
        // 99 is not among the stored floats, so a lost key cannot pass as a match.
        float back = store.GetFloat(fmt::format("f{}", i), 99.0f);
        // Compares bytes because -0.0f == 0.0f is true: a lost sign would go unnoticed with
        // EXPECT_EQ.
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
    // 1.0 is a whole number, so this holds only if the type is stored with the value and not
    // guessed from it on reading.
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
    // No Commit() comes before this: the delete reaches the file through the commit that Close()
    // makes.
    Reopen();
    EXPECT_FALSE(store.HasKey("Completion"));
    EXPECT_TRUE(store.HasKey("UnlockChestTime"));

    // The reset after the last act: keep the consent, delete all, store it back.
    int consent = store.GetInt("isConsentYes");
    // The delete and the two writes after it wait in one batch. Their order counts: the keys set
    // afterwards must survive, in memory and in the file, while UnlockChestTime must not.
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
    // Two writes to one key before a commit leave the last one, 2, as the value.
    store.SetInt("a", 2);
    EXPECT_TRUE(store.Dirty());
    ASSERT_TRUE(store.Commit());
    EXPECT_FALSE(store.Dirty());
    EXPECT_TRUE(store.Commit()) << "nothing to commit is success";
    EXPECT_EQ(store.GetInt("a"), 2);
}

TEST_F(SettingsStoreTest, CrashKeepsExactlyTheCommittedBatches) {
    // The fixture's store is not open yet, so no SQLite connection is carried across the fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetConsoleEnabled(false);
        SettingsStore crashing;
        // Each step has its own exit code, 2 for opening and 3 for committing, so the parent's
        // check on the status shows which one failed.
        if (!crashing.Open(folder.Path())) _exit(2);
        for (int i = 0; i < 500; ++i)
            crashing.SetInt("first" + std::to_string(i), i);
        crashing.SetString("LoadSaveName", "Save1");
        if (!crashing.Commit()) _exit(3);
        for (int i = 0; i < 500; ++i)
            crashing.SetInt("second" + std::to_string(i), i);
        // The second batch adds keys, replaces a value and deletes a key, so a partly stored batch
        // would show in one of these ways.
        crashing.SetString("LoadSaveName", "Save2");
        crashing.DeleteKey("first0");
        _exit(0); // the crash: no destructor, no commit
    }
    int status = 0;
    // Waits until the child is gone, and with it its open files and locks, before the parent opens
    // the same database.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    ASSERT_TRUE(Open());
    for (int i = 0; i < 500; ++i) {
        // The default is -1 because first0 holds 0: with a default of 0, its uncommitted delete
        // could take effect unnoticed.
        EXPECT_EQ(store.GetInt("first" + std::to_string(i), -1), i);
        EXPECT_FALSE(store.HasKey("second" + std::to_string(i)));
    }
    EXPECT_EQ(store.GetString("LoadSaveName"), "Save1");
}

// A store of `count` string keys, closed; the file's bytes come back.
std::string FillAndClose(SettingsStore& store, const std::string& folder, int count) {
    // EXPECT and not ASSERT, since GoogleTest's fatal assertions need a function that returns
    // void.
    EXPECT_TRUE(store.Open(folder));
    for (int i = 0; i < count; ++i)
        store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    // Closing the last connection moves the write-ahead log into the main file, so the bytes read
    // next hold all the rows.
    store.Close();
    return Files::ReadAllText(folder + "/settings.db").ValueOr("");
}

// Counts the keys whose whole value is intact: an absent key reads as "" and a garbled one
// differs, and neither is counted.
int CountKeys(const SettingsStore& store, int count) {
    int found = 0;
    for (int i = 0; i < count; ++i)
        found += store.GetString("key" + std::to_string(i)) == std::string(100, 'v') ? 1 : 0;
    return found;
}

TEST_F(SettingsStoreTest, DamagedFileGivesUpItsReadableRowsAndIsKeptAside) {
    const int count = 400;
    const struct {
        const char* name;
        // Byte offsets into the file. With 4096-byte pages, offset 4096 is page 2 in SQLite's
        // numbering and 8 * 4096 is the start of page 9.
        std::size_t at, length;
        // For the lost leaves the range is 280 to 399 of 400. A row takes over 100 bytes, so a
        // page holds fewer than 41 and two lost pages cost at most about 80 rows.
        int atLeast, atMost; // keys read back
    } cases[] = {
        // Nothing of SQLite's reads past a broken header or the table's root page.
        {"garbage where the header should be", 0, 32, 0, 0},
        {"the table's root page", 4096, 4096, 0, 0},
        // The key index is lost, and every row is still read from the table.
        {"the key index", 2 * 4096, 4096, count, count},
        // Two of the table's leaves are lost; the scan goes on past them.
        {"two leaves in the middle", 8 * 4096, 2 * 4096, count * 7 / 10, count - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the copy kept by the case before; otherwise this one would be set aside as
        // "settings.db.damaged-2" and the check below would read the wrong file.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        std::string bytes = FillAndClose(store, folder.Path(), count);
        // Makes sure the overwritten range lies inside the file, so that replacing it keeps the
        // file's size.
        ASSERT_GT(bytes.size(), c.at + c.length);
        bytes.replace(c.at, c.length, std::string(c.length, '\x5A'));
        ASSERT_TRUE(Files::WriteAllTextSafe(folder / "settings.db", bytes));

        LogCapture log;
        EXPECT_TRUE(Open()) << "a new file holds what was read back";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged")) << "the damage is logged";
        int salvaged = CountKeys(store, count);
        EXPECT_GE(salvaged, c.atLeast);
        EXPECT_LE(salvaged, c.atMost);
        EXPECT_TRUE(Files::ReadAllText(folder / "settings.db.damaged").ValueOr("") == bytes)
            << "kept aside as it was";

        store.SetInt("afterwards", 3);
        Reopen();
        EXPECT_EQ(store.GetInt("afterwards"), 3);
        EXPECT_EQ(CountKeys(store, count), salvaged) << "what was read back is stored again";
        // The next round deletes the folder, which must not happen under an open database.
        store.Close();
    }
}

TEST_F(SettingsStoreTest, AnEarlierKeptCopyIsNeverOverwritten) {
    std::vector<std::string> damaged;
    for (int round = 0; round < 3; ++round) {
        std::string bytes = FillAndClose(store, folder.Path(), 50 + round);
        // The round number goes into the text, so the three damaged files differ and each kept
        // copy can be matched to its round.
        bytes.replace(0, 32, fmt::format("damaged file number {:<11}", round));
        ASSERT_TRUE(Files::WriteAllTextSafe(folder / "settings.db", bytes));
        damaged.push_back(bytes);
        ASSERT_TRUE(Open());
        // The folder is not emptied between rounds, since the earlier copies have to stay; only
        // the stored rows are cleared.
        store.DeleteAll();
        store.Close();
    }
    EXPECT_TRUE(Files::ReadAllText(folder / "settings.db.damaged").ValueOr("") == damaged[0]);
    EXPECT_TRUE(Files::ReadAllText(folder / "settings.db.damaged-2").ValueOr("") == damaged[1]);
    EXPECT_TRUE(Files::ReadAllText(folder / "settings.db.damaged-3").ValueOr("") == damaged[2]);
}

TEST_F(SettingsStoreTest, ADatabaseOfAnotherSchemaIsSetAsideAndTheStoreStartsEmpty) {
    // Three ways to differ: a settings table without the type column, an unrelated table, and a
    // settings table accompanied by an extra one.
    const char* schemas[] = {
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES ('Completion', 4);",
        "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);",
        "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
        "CREATE TABLE extra (x);",
    };
    for (const char* schema : schemas) {
        SCOPED_TRACE(schema);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "settings.db").c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, schema, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        std::string bytes = Files::ReadAllText(folder / "settings.db").Value();

        LogCapture log;
        ASSERT_TRUE(Open());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a settings database"));
        // The first schema holds Completion = 4, which must not be taken over although the key and
        // table names match.
        EXPECT_FALSE(store.HasKey("Completion"));
        EXPECT_TRUE(Files::ReadAllText(folder / "settings.db.foreign").ValueOr("") == bytes);
        store.SetInt("Completion", 2);
        Reopen();
        EXPECT_EQ(store.GetInt("Completion"), 2);
        store.Close();
    }
}

// Runs `body` in a child process and gives its exit code; the body reports
// what went wrong on standard error.
int InChild(const std::function<int()>& body) {
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        Log::SetConsoleEnabled(false);
        // Leaves without unwinding into the test, so the child does not destroy its copies of the
        // parent's objects, the temporary folder among them.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal gives 100 plus its number, for example 111 for signal 11, well
    // apart from the small codes the bodies return.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Used in place of GoogleTest's assertions, whose failures would be recorded in the child's memory
// and never reach the parent. It returns from the enclosing function, so that function must return
// int.
#define CHILD_EXPECT(condition, code)                                                                        \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "failed in the child: %s\n", #condition);                                   \
            return code;                                                                                     \
        }                                                                                                    \
    } while (false)

TEST_F(SettingsStoreTest, AFileThatCannotBeWrittenAtStartIsReadAndChangesWaitForIt) {
    // Each case blocks writing in the child, then lifts the block again.
    const struct {
        const char* name;
        // Both run in the child, so the changed user and limits end with it. In the first case the
        // order matters: ownership and mode are set while still root, and the group is given up
        // before the user, since afterwards the right to change it is gone.
        std::function<bool(const std::string&folder)> block, lift;
    } cases[] = {
        {"a read-only folder",
         [](const std::string& path) {
             // Permissions do not bind root: the game runs as an ordinary user that owns the folder.
             return ::chown(path.c_str(), 65534, 65534) == 0 &&
                    ::chown((path + "/settings.db").c_str(), 65534, 65534) == 0 &&
                    ::chmod(path.c_str(), 0555) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
         },
         [](const std::string& path) { return ::chmod(path.c_str(), 0755) == 0; }},
        {"a full disk",
         [](const std::string&) {
             // The signal's default action ends the process; ignored, a write over the limit fails
             // with an error the store can handle.
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit limit{};
             getrlimit(RLIMIT_FSIZE, &limit);
             // Only the soft limit drops to 0. The hard limit stays, which is what lets an
             // unprivileged process raise the soft one again when the block is lifted.
             limit.rlim_cur = 0;
             return setrlimit(RLIMIT_FSIZE, &limit) == 0;
         },
         [](const std::string&) {
             rlimit limit{};
             getrlimit(RLIMIT_FSIZE, &limit);
             limit.rlim_cur = limit.rlim_max;
             return setrlimit(RLIMIT_FSIZE, &limit) == 0;
         }},
    };
    ::chmod(folder.Path().c_str(), 0755);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own subfolder, so the ownership and mode changed by one do not reach
        // the other.
        std::string path = folder / c.name;
        {
            // The inner scope ends this store before the fork: its destructor commits both values,
            // and no open SQLite connection passes into the child.
            SettingsStore before;
            ASSERT_TRUE(before.Open(path));
            before.SetInt("Completion", 4);
            before.SetString("LoadSaveName", "Save3");
        }
        int code = InChild([&] {
            CHILD_EXPECT(c.block(path), 2);
            SettingsStore blocked;
            // Opening reports failure, yet the next line finds the stored 4, because the file was
            // still read.
            CHILD_EXPECT(!blocked.Open(path), 3);
            CHILD_EXPECT(blocked.GetInt("Completion") == 4, 4);
            blocked.SetInt("Completion", 5);
            blocked.DeleteKey("LoadSaveName");
            blocked.SetFloat("ColorTransparency", 0.5f);
            CHILD_EXPECT(!blocked.Commit(), 5);
            // A second call right after the first must also report failure, even when the wait
            // means that nothing is tried.
            CHILD_EXPECT(!blocked.Commit(), 6);
            CHILD_EXPECT(blocked.Dirty(), 7);
            CHILD_EXPECT(!blocked.IsOpen(), 8);
            CHILD_EXPECT(c.lift(path), 9);
            // The frame loop's commits try again once the first wait is over.
            bool committed = false;
            // 100 rounds of 50 ms allow about 5 seconds, enough for the first wait of 1 second and
            // a doubled one of 2.
            for (int i = 0; i < 100 && !committed; ++i) {
                committed = blocked.Commit().Ok();
                if (!committed) ::usleep(50 * 1000);
            }
            CHILD_EXPECT(committed, 10);
            CHILD_EXPECT(blocked.IsOpen() && !blocked.Dirty(), 11);
            blocked.Close();
            return 0;
        });
        ASSERT_EQ(code, 0);
        SettingsStore after;
        ASSERT_TRUE(after.Open(path));
        // The waiting changes won over the file: 5 replaced 4, the delete removed Save3, and the
        // new key was added.
        EXPECT_EQ(after.GetInt("Completion"), 5);
        EXPECT_FALSE(after.HasKey("LoadSaveName"));
        EXPECT_EQ(after.GetFloat("ColorTransparency"), 0.5f);
    }
}

TEST_F(SettingsStoreTest, UnopenedStoreKeepsValuesInMemory) {
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.Commit());
    // The failed commit drops the pending changes, but the value itself stays readable in memory.
    EXPECT_FALSE(store.Dirty()) << "an unopened store does not ask to be committed every frame";

    // A regular file takes the place of the folder, so neither the folder nor a database inside it
    // can be created.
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
    // The facade's calls are static, so its state outlives this test; closing releases the file
    // before the folder object goes.
    StoredSettings::Close();

    SettingsStore reader;
    // Reading through a separate store shows that the values are in the file in this folder and
    // not just in the facade's memory.
    ASSERT_TRUE(reader.Open(folder.Path()));
    EXPECT_EQ(reader.GetInt("Completion"), 4);
    EXPECT_EQ(reader.GetString("GameConfig"), "config.txt");
}

} // namespace
} // namespace engine
