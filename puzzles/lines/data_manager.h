#pragma once
// The line-drawing progress store: the scene's missions merged with the progress file
// "weftpath-data.bin", which records per mission and level whether it is locked and its stars.

#include "engine/core/behaviour.h"
#include "engine/storage/result.h"
#include "puzzles/lines/table_level.h"

#include <optional>
#include <string>
#include <vector>

namespace Weftpath {

class DataManager : public engine::Behaviour {
public:
    struct LevelData {
        int ID = 0;
        bool isLocked = true;
        TableLevel::StarsNumber starsLevel = TableLevel::StarsNumber::ZERO;
        bool operator==(const LevelData&) const = default;
    };

    struct MissionData {
        int ID = 0;
        std::vector<LevelData> levelsData;
        LevelData* FindLevelDataById(int levelID);
        bool operator==(const MissionData&) const = default;
    };

    using MissionsList = std::optional<std::vector<MissionData>>;

    static MissionsList sceneMissionsData;
    static MissionsList fileMissionsData;
    static MissionsList filterdMissionsData;
    static std::string fileName;
    static std::string path;
    static bool isNullOrEmpty;
    static bool needsToSaveNewData;

    void Awake() override;

    static MissionsList LoadMissionsDataFromFile();
    // Reports whether the new content is safely in place; the old file survives a failure.
    static engine::Status SaveMissionsDataToFile(const MissionsList& list);
    static void ResetData();
    static MissionData* FindMissionDataById(int ID, MissionsList& list);
    static MissionsList GetFilterdMissionsData();
    static std::vector<LevelData> GetLevelData(int levelsCount);
    static MissionsList LoadMissionsDataFromScene();

    // A completed level keeps the better of its old and new stars and unlocks the next one, in
    // the file at once: without this, progress could never advance past level 1.
    static void StoreLevelResult(int missionID, int levelID, TableLevel::StarsNumber stars);

    // Forget every static list and flag (a new scene or a test).
    static void Reset();

private:
    static void ChoosePath();
};

} // namespace Weftpath
