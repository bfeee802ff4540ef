/*
 * Runs the progress store on scenes built from JSON and on a real file in the persistent data
 * folder, then compares the merged list with what the file decodes to. A test that needs an older
 * file writes it before Load, because the store reads the file while the scene wakes. The fixture
 * clears the store's statics around each test.
 */
#include "puzzles/lines/data_manager.h"

#include "engine/core/runtime.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/testing/scene_fixture.h"
#include "puzzles/lines/missions_data_format.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Weftpath {
namespace {

using Stars = TableLevel::StarsNumber;
using Missions = std::vector<DataManager::MissionData>;

// Missions of the given level counts, named "Mission-<id>", and the store.
engine::Json SceneOf(const std::vector<std::pair<int, int>>& idAndLevels) {
    auto objects = engine::Json::array();
    for (auto [id, levels] : idAndLevels) {
        auto list = engine::Json::array();
        // The level entries are empty objects, since the store only counts them.
        for (int i = 0; i < levels; ++i)
            list.push_back(engine::Json::object());
        // The id appears only in the name, so a mission has to derive it before the store wakes
        // and reads it.
        objects.push_back(
            {{"name", "Mission-" + std::to_string(id)},
             {"tag", "Mission"},
             {"components",
              {{{"type", "Mission"}}, {{"type", "LevelsManager"}, {"fields", {{"levels", list}}}}}}});
    }
    objects.push_back({{"name", "DataManager"}, {"components", {{{"type", "DataManager"}}}}});
    return {{"objects", objects}};
}

struct Store : ::testing::Test {
    engine::testing::SceneFixture f;
    // The statics outlive a test, so they are cleared on both sides. The destructor also restores
    // the file name, which Reset does not touch.
    Store() { DataManager::Reset(); }
    ~Store() override {
        DataManager::Reset();
        DataManager::fileName = "weftpath-data.bin";
    }

    std::string File() const { return engine::Application::PersistentDataPath() + "/weftpath-data.bin"; }
    void Load(const std::vector<std::pair<int, int>>& missions) {
        f.rt->LoadSceneFromJson(SceneOf(missions), "Levels", "Levels.json");
        f.Frames(1);
    }
    // A file that cannot be read counts as an empty list, while one that reads but does not decode
    // fails the test.
    Missions OnDisk() const {
        auto bytes = engine::Files::ReadAllBytes(File());
        if (!bytes) return {};
        auto read = DecodeMissionsData(bytes.Value());
        EXPECT_TRUE(read) << read.Error();
        return read ? read.Value() : Missions{};
    }
    void Write(const Missions& m) const {
        ASSERT_TRUE(engine::Files::WriteAllBytesSafe(File(), EncodeMissionsData(m)));
    }
};

TEST_F(Store, AFirstStartWritesTheScenesMissionsWithOnlyLevelOneOpen) {
    Load({{1, 3}, {2, 2}});
    Missions expected{{1, {{1, false, Stars::ZERO}, {2, true, Stars::ZERO}, {3, true, Stars::ZERO}}},
                      {2, {{1, false, Stars::ZERO}, {2, true, Stars::ZERO}}}};
    EXPECT_TRUE(DataManager::isNullOrEmpty);
    EXPECT_EQ(OnDisk(), expected);
    EXPECT_EQ(DataManager::filterdMissionsData, expected);
}

TEST_F(Store, TheMergeKeepsUnchangedMissionsReplacesChangedOnesAndDropsTheRest) {
    // One mission for each outcome of the merge: 1 has two levels in both places and is kept, 2
    // has one stored level against two in the scene and starts afresh, and 9 is not in the scene
    // and is dropped.
    Write({{1, {{1, false, Stars::THREE}, {2, false, Stars::ONE}}},
           {2, {{1, false, Stars::TWO}}},
           {9, {{1, false, Stars::TWO}}}});
    // The scene names mission 2 first, so the expected list also shows that the order comes from
    // the scene and not from the file.
    Load({{2, 2}, {1, 2}});
    Missions expected{{2, {{1, false, Stars::ZERO}, {2, true, Stars::ZERO}}},
                      {1, {{1, false, Stars::THREE}, {2, false, Stars::ONE}}}};
    EXPECT_TRUE(DataManager::needsToSaveNewData);
    EXPECT_EQ(DataManager::filterdMissionsData, expected);
    EXPECT_EQ(OnDisk(), expected);
}

TEST_F(Store, AnUnchangedSceneDoesNotRewriteTheFile) {
    Missions kept{{1, {{1, false, Stars::TWO}, {2, false, Stars::ZERO}}}};
    Write(kept);
    // Taken after the test's own write, so only a write during Load can change it.
    auto before = std::filesystem::last_write_time(File());
    Load({{1, 2}});
    EXPECT_FALSE(DataManager::needsToSaveNewData);
    EXPECT_EQ(std::filesystem::last_write_time(File()), before);
    // The log check also catches a rewrite that the file clock is too coarse to show.
    EXPECT_FALSE(f.log.Contains("Saving Missions Data"));
    EXPECT_EQ(DataManager::filterdMissionsData, kept);
}

TEST_F(Store, AnUnreadableFileIsLoggedAndCountsAsNoFile) {
    // The bytes can be read but not decoded, so this goes through the decoding failure and not the
    // missing file. The last check shows that fresh progress then takes the file's place.
    ASSERT_TRUE(engine::Files::WriteAllTextSafe(File(), "not a progress file"));
    Load({{1, 1}});
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Error, "Exception : "));
    EXPECT_TRUE(DataManager::isNullOrEmpty);
    EXPECT_EQ(OnDisk(), (Missions{{1, {{1, false, Stars::ZERO}}}}));
}

TEST_F(Store, ResetLocksAndClearsTheFileAndTheMenusSeeIt) {
    Write({{1, {{1, false, Stars::THREE}, {2, false, Stars::TWO}}}});
    Load({{1, 2}});
    DataManager::ResetData();
    Missions expected{{1, {{1, false, Stars::ZERO}, {2, true, Stars::ZERO}}}};
    EXPECT_EQ(OnDisk(), expected);
    // Awake had merged the old stars into this list, so it matches only if the reset rebuilds it
    // as well as the file.
    EXPECT_EQ(DataManager::filterdMissionsData, expected);
    EXPECT_TRUE(f.log.Contains("Game Data has been reset successfully"));
}

TEST_F(Store, ResetWithoutAFileDoesNothingAndSaysNothing) {
    // No scene is loaded here, so nothing has created a file. Clearing the log leaves only what
    // the reset itself reports.
    f.log.Clear();
    DataManager::ResetData();
    EXPECT_FALSE(engine::Files::Exists(File()));
    EXPECT_FALSE(f.log.Contains("reset successfully"));
    EXPECT_EQ(f.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(Store, AFailedResetWriteKeepsTheOldFileAndIsNotReportedAsSuccess) {
    Missions old{{1, {{1, false, Stars::THREE}, {2, false, Stars::TWO}}}};
    Write(old);
    Load({{1, 2}});
    // A name that just fits leaves no room for the writer's temporary name beside it: the file
    // reads, but no new content can be written.
    DataManager::fileName = std::string(250, 'w');
    // The copy gives the reset something to read under the long name, so it gets as far as the
    // write instead of stopping at a missing file.
    std::filesystem::copy_file(File(),
                               engine::Application::PersistentDataPath() + "/" + DataManager::fileName);
    DataManager::ResetData();
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Error, "Exception : "));
    EXPECT_FALSE(f.log.Contains("Game Data has been reset successfully"));
    // The reset had already cleared the stars in the list it read, so this shows that the failed
    // write kept them out of the merged list.
    EXPECT_EQ(DataManager::filterdMissionsData, old);
    DataManager::fileName = "weftpath-data.bin";
    EXPECT_EQ(OnDisk(), old);
}

TEST_F(Store, ACompletedLevelKeepsItsBestStarsAndOpensTheNextOneInTheFile) {
    Load({{4, 3}});
    DataManager::StoreLevelResult(4, 1, Stars::TWO);
    // A worse second result must not lower the stored TWO.
    DataManager::StoreLevelResult(4, 1, Stars::ONE);
    DataManager::StoreLevelResult(4, 3, Stars::THREE); // the last level opens nothing
    // Level 2 was never completed, so level 3 stays locked although it has stars: a result opens
    // the level after it, not its own.
    Missions expected{{4, {{1, false, Stars::TWO}, {2, false, Stars::ZERO}, {3, true, Stars::THREE}}}};
    EXPECT_EQ(OnDisk(), expected);
    // A restart reads what was stored.
    f.Restart();
    // With the statics cleared, the expected stars can only come from the file.
    DataManager::Reset();
    Load({{4, 3}});
    EXPECT_EQ(DataManager::filterdMissionsData, expected);
}

TEST_F(Store, FindsRecordsById) {
    DataManager::MissionsList none;
    EXPECT_EQ(DataManager::FindMissionDataById(1, none), nullptr);
    // Two missions share id 3, so the check below shows that the first one is returned.
    DataManager::MissionsList list = Missions{{3, {{1, true, Stars::ZERO}, {2, true, Stars::ONE}}}, {3, {}}};
    auto* m = DataManager::FindMissionDataById(3, list);
    ASSERT_EQ(m, &(*list)[0]);
    EXPECT_EQ(m->FindLevelDataById(2), &m->levelsData[1]);
    EXPECT_EQ(m->FindLevelDataById(5), nullptr);
    EXPECT_EQ(DataManager::FindMissionDataById(4, list), nullptr);
}

} // namespace
} // namespace Weftpath
