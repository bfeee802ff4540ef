/*
 * Builds the line game's progress when the scene wakes and writes changes back to disk. Awake
 * lists the scene's missions, reads the file, and either saves the fresh list or merges the two.
 * StoreLevelResult later updates the merged list and saves it. The lists and flags are static, so
 * they outlive the scene until Reset clears them.
 */
#include "puzzles/lines/data_manager.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "puzzles/lines/levels_manager.h"
#include "puzzles/lines/mission.h"
#include "puzzles/lines/missions_data_format.h"

#include <algorithm>

using engine::Log;

namespace Weftpath {

VREX_REFLECT(DataManager) {
    t.Base<engine::Behaviour>();
    // The missions take their ids from their names when they wake; the store reads them after.
    t.Order(10);
}

DataManager::MissionsList DataManager::sceneMissionsData;
DataManager::MissionsList DataManager::fileMissionsData;
DataManager::MissionsList DataManager::filterdMissionsData;
std::string DataManager::fileName = "weftpath-data.bin";
std::string DataManager::path;
bool DataManager::isNullOrEmpty = false;
bool DataManager::needsToSaveNewData = false;

// The result points into levelsData, so it holds only until that vector grows or is replaced; an
// unknown id gives nullptr.
DataManager::LevelData* DataManager::MissionData::FindLevelDataById(int levelID) {
    auto it = std::find_if(levelsData.begin(), levelsData.end(),
                           [&](const LevelData& l) { return l.ID == levelID; });
    return it == levelsData.end() ? nullptr : &*it;
}

void DataManager::Awake() {
    isNullOrEmpty = false;
    needsToSaveNewData = false;
    sceneMissionsData = LoadMissionsDataFromScene();
    // A scene without missions ends here: the file is neither read nor written, and the merged
    // list is not touched.
    if (!sceneMissionsData || sceneMissionsData->empty()) return;
    fileMissionsData = LoadMissionsDataFromFile();
    isNullOrEmpty = !fileMissionsData || fileMissionsData->empty();
    // A missing file, one that fails to read or decode, and one without missions are treated
    // alike: the scene's list becomes the progress and is written out.
    if (isNullOrEmpty) {
        (void)SaveMissionsDataToFile(sceneMissionsData);
        filterdMissionsData = sceneMissionsData;
        return;
    }
    filterdMissionsData = GetFilterdMissionsData();
    if (needsToSaveNewData) (void)SaveMissionsDataToFile(filterdMissionsData);
}

// The persistent data folder on every platform: the game data folder is read-only here, and the
// persistent folder is where a scripted run keeps its fresh, temporary store.
void DataManager::ChoosePath() {
    std::string folder = engine::Application::PersistentDataPath();
    path = folder.empty() ? std::string() : folder + "/" + fileName;
}

DataManager::MissionsList DataManager::LoadMissionsDataFromFile() {
    ChoosePath();
    if (path.empty()) {
        Log::Info("Null or Empty path");
        return std::nullopt;
    }
    if (!engine::Files::Exists(path)) {
        Log::Info(path + " is not exists");
        return std::nullopt;
    }
    auto bytes = engine::Files::ReadAllBytes(path, missionsDataReadLimit);
    if (!bytes) {
        Log::Error("Exception : " + bytes.Error());
        return std::nullopt;
    }
    // Reading and decoding fail separately, and either one gives an empty optional, which Awake
    // takes as having no file.
    auto missions = DecodeMissionsData(bytes.Value());
    if (!missions) {
        Log::Error("Exception : " + path + ": " + missions.Error());
        return std::nullopt;
    }
    return std::move(missions).Value();
}

engine::Status DataManager::SaveMissionsDataToFile(const MissionsList& list) {
    Log::Info("Saving Missions Data");
    ChoosePath();
    if (path.empty()) {
        Log::Info("Null or Empty path");
        return engine::Status::Failure("Null or Empty path");
    }
    if (!list) {
        Log::Info("Null Data");
        return engine::Status::Failure("Null Data");
    }
    auto status = engine::Files::WriteAllBytesSafe(path, EncodeMissionsData(*list));
    if (!status) Log::Error("Exception : " + status.Error());
    return status;
}

void DataManager::ResetData() {
    fileMissionsData = LoadMissionsDataFromFile();
    if (!fileMissionsData) return;
    for (auto& mission : *fileMissionsData)
        for (auto& level : mission.levelsData) {
            level.starsLevel = TableLevel::StarsNumber::ZERO;
            // With levels 1, 2 and 3, only level 1 stays open and the others are locked again.
            level.isLocked = level.ID != 1;
        }
    // A failed write returns before the merge and the success message, so the merged list keeps
    // its old stars.
    if (!SaveMissionsDataToFile(fileMissionsData)) return;
    // The menus read the merged list; without this a level table would show the old stars.
    if (sceneMissionsData) filterdMissionsData = GetFilterdMissionsData();
    Log::Info("Game Data has been reset successfully");
}

// Gives the first match as a pointer into the list itself: edits through it change the stored
// progress, and it must not be kept once the list is reassigned.
DataManager::MissionData* DataManager::FindMissionDataById(int ID, MissionsList& list) {
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [&](const MissionData& m) { return m.ID == ID; });
    return it == list->end() ? nullptr : &*it;
}

// Walks the scene's missions, so the scene decides which missions exist and their order. A file
// record is kept only if its level count is the same: 2 stored levels against 3 in the scene
// restart that mission with level 1 open. A mission found only in the file is dropped, but that
// alone does not request a save.
DataManager::MissionsList DataManager::GetFilterdMissionsData() {
    if (!sceneMissionsData || !fileMissionsData) return std::nullopt;
    std::vector<MissionData> merged;
    for (const auto& scene : *sceneMissionsData) {
        const MissionData* file = FindMissionDataById(scene.ID, fileMissionsData);
        if (file && file->levelsData.size() == scene.levelsData.size()) {
            merged.push_back(*file);
        } else {
            merged.push_back(scene);
            needsToSaveNewData = true;
        }
    }
    return merged;
}

// Ids start at 1 and have no gaps, which the unlocking of levelID + 1 depends on. A count of 3
// gives level 1 open and levels 2 and 3 locked, all without stars.
std::vector<DataManager::LevelData> DataManager::GetLevelData(int levelsCount) {
    std::vector<LevelData> levels;
    for (int i = 1; i <= levelsCount; ++i)
        levels.push_back(LevelData{i, i != 1, TableLevel::StarsNumber::ZERO});
    return levels;
}

DataManager::MissionsList DataManager::LoadMissionsDataFromScene() {
    Log::Info("Loading Missions Data");
    std::vector<MissionData> missions;
    for (engine::GameObject* go : engine::Runtime::Current().FindGameObjectsWithTag("Mission")) {
        auto* mission = go->GetComponent<Mission>();
        auto* levels = go->GetComponent<LevelsManager>();
        // A tagged object needs both components, one for the id and one for the level count;
        // otherwise it is passed over.
        if (!mission || !levels) continue;
        missions.push_back(MissionData{mission->ID, GetLevelData(static_cast<int>(levels->levels.size()))});
    }
    if (missions.empty()) return std::nullopt;
    return missions;
}

void DataManager::StoreLevelResult(int missionID, int levelID, TableLevel::StarsNumber stars) {
    // Works on the merged list because that is the one saved at the end.
    MissionData* mission = FindMissionDataById(missionID, filterdMissionsData);
    LevelData* level = mission ? mission->FindLevelDataById(levelID) : nullptr;
    if (!level) return; // a board without a store (the house) keeps no progress
    // The comparison relies on the enum's values rising with the stars: a stored TWO followed by
    // ONE stays TWO.
    level->starsLevel = std::max(level->starsLevel, stars);
    // The last level finds no successor, so nothing is opened, but its stars are still saved.
    if (LevelData* next = mission->FindLevelDataById(levelID + 1)) next->isLocked = false;
    (void)SaveMissionsDataToFile(filterdMissionsData);
}

// Leaves fileName as it is, so whoever changes the name has to restore it.
void DataManager::Reset() {
    sceneMissionsData.reset();
    fileMissionsData.reset();
    filterdMissionsData.reset();
    path.clear();
    isNullOrEmpty = false;
    needsToSaveNewData = false;
}

} // namespace Weftpath
