/*
 * Builds the level-select entries of the wanted mission from a template and dresses them with
 * saved progress. OnEnable starts the work: CreateLevels makes one entry per level and passes it
 * to SettingUpLevel, which reads the lock and stars from DataManager. The results go into the
 * static tableLevels, where level n stands at position n - 1. A mission must have been chosen
 * before the screen is enabled, or an error is logged and nothing is built.
 */
#include "puzzles/lines/levels_table.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "puzzles/lines/data_manager.h"
#include "puzzles/lines/levels_manager.h"
#include "puzzles/lines/mission.h"
#include "puzzles/lines/table_level.h"

#include <string>

using engine::GameObject;
using engine::Log;

namespace Weftpath {

VREX_REFLECT(LevelsTable) {
    using L = LevelsTable;
    t.Base<engine::Behaviour>();
    // Before the board, which plays an entry of the table.
    t.Order(15);
    t.Field("levelsParent", &L::levelsParent);
    t.Field("starOn", &L::starOn);
    t.Field("starOff", &L::starOff);
    t.Field("levelTemplate", &L::levelTemplate);
    t.Method("CreateLevels", &L::CreateLevels);
}

std::vector<engine::Handle<TableLevel>> LevelsTable::tableLevels;
int LevelsTable::currentLevelID = 0;

// The list is static and may still hold entries of an earlier screen.
void LevelsTable::Awake() {
    tableLevels.clear();
}

namespace {
// Does nothing when the entry has no such child, so a template may leave parts out.
void SetActive(GameObject& entry, std::string_view child, bool on) {
    if (engine::Transform* t = entry.transform().Find(child)) t->gameObject().SetActive(on);
}
// A null object or one without a Text is skipped, which lets callers pass the result of a search
// directly.
void ShowText(GameObject* o, const std::string& text) {
    if (!o) return;
    if (auto* label = o->GetComponent<engine::Text>()) label->text = text;
}
} // namespace

void LevelsTable::OnEnable() {
    Mission* mission = Mission::wantedMission.Get();
    LevelsManager* levels = mission ? mission->levelsManagerComponent.Get() : nullptr;
    if (!mission || !levels) return Log::Error("Make sure you selected a mission");
    CreateLevels();
    ShowText(engine::Runtime::Current().Find("TopTitle", true),
             mission->missionTitle.empty() ? "Mission Title" : mission->missionTitle);
    // Runs after CreateLevels, so new entries that bear the tag are coloured too.
    for (GameObject* o : engine::Runtime::Current().FindGameObjectsWithTag("TableLevel"))
        if (auto* image = o->GetComponent<engine::Image>()) image->SetColor(mission->missionColor);
}

void LevelsTable::CreateLevels() {
    tableLevels.clear();
    Mission* mission = Mission::wantedMission.Get();
    LevelsManager* levels = mission ? mission->levelsManagerComponent.Get() : nullptr;
    GameObject* source = levelTemplate.Get();
    if (!levels || !source) return Log::Error("Make sure you selected a mission");
    int count = static_cast<int>(levels->levels.size());
    for (int i = 1; i <= count; ++i) {
        GameObject* entry = engine::Instantiate(*source, levelsParent.Get());
        entry->SetActive(true);
        entry->transform().SetLocalPosition({0, 0, 0});
        entry->transform().SetLocalScale({1, 1, 1});
        // Nothing lays the entries out on this screen: they stand in a row, in level order.
        if (auto* rect = entry->GetComponent<engine::RectTransform>()) {
            float step = rect->SizeDelta().x * 1.25f;
            // Centres the row on its parent. With 3 entries 100 wide, step is 125 and the entries
            // stand at -125, 0 and 125; a single entry stands at 0.
            rect->SetAnchoredPosition({(float(i) - 1 - float(count - 1) / 2) * step, 0});
        }
        entry->SetName("Level-" + std::to_string(i));
        TableLevel* level = entry->GetComponent<TableLevel>();
        // The component has to exist before SettingUpLevel, which writes the saved stars into it.
        if (!level) level = entry->AddComponent<TableLevel>();
        level->ID = i;
        SettingUpLevel(*entry, i);
        tableLevels.emplace_back(level);
    }
    // The entry chosen on the level screen is gone with that screen; the board plays this
    // screen's entry of the same number.
    if (!TableLevel::wantedLevel.Get() && currentLevelID >= 1 && currentLevelID <= count)
        TableLevel::wantedLevel = tableLevels[std::size_t(currentLevelID - 1)];
    Log::Info(count > 0 ? "New levels have beeen created" : "There are no Levels in this Mission");
}

// Without a saved record, or for a locked level, the entry keeps the look and state of the
// template; the changes below are all for unlocked levels. The template must therefore look locked
// to begin with.
void LevelsTable::SettingUpLevel(GameObject& entry, int ID) {
    Mission* mission = Mission::wantedMission.Get();
    DataManager::MissionData* record =
        mission ? DataManager::FindMissionDataById(mission->ID, DataManager::filterdMissionsData) : nullptr;
    if (!record) return Log::Info("Null MissionData");
    DataManager::LevelData* level = record->FindLevelDataById(ID);
    if (!level) return Log::Info("Null LevelData");
    if (level->isLocked) return;
    if (auto* button = entry.GetComponent<engine::Selectable>()) button->SetInteractable(true);
    SetActive(entry, "Stars", true);
    SetActive(entry, "Lock", false);
    SetActive(entry, "LevelTitle", true);
    if (engine::Transform* title = entry.transform().Find("LevelTitle"))
        ShowText(&title->gameObject(), std::to_string(ID));
    if (auto* table = entry.GetComponent<TableLevel>()) table->starsNumber = level->starsLevel;
    // The star rating is used as a count: with 2, the images at 0 and 1 get starOn and the one at
    // 2 gets starOff.
    int on = static_cast<int>(level->starsLevel);
    engine::Transform* stars = entry.transform().Find("Stars");
    const char* names[] = {"FirstStar", "SecondStar", "ThirdStar"};
    for (int i = 0; i < 3 && stars; ++i)
        if (engine::Transform* star = stars->Find(names[i]))
            if (auto* image = star->gameObject().GetComponent<engine::Image>())
                image->SetSprite(i < on ? starOn.Get() : starOff.Get());
}

} // namespace Weftpath
