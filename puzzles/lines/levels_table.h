#pragma once
// A mission's level-select screen: one entry per level with its lock and stars. The board reads
// its entries and the number of the level being played.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <vector>

namespace Weftpath {

class TableLevel;

class LevelsTable : public engine::Behaviour {
public:
    static std::vector<engine::Handle<TableLevel>> tableLevels;
    static int currentLevelID;

    engine::Handle<engine::Transform> levelsParent;
    engine::Handle<engine::Object> starOn;
    engine::Handle<engine::Object> starOff;
    engine::Handle<engine::GameObject> levelTemplate;

    void Awake() override;
    void OnEnable() override;
    void CreateLevels();
    void SettingUpLevel(engine::GameObject& entry, int ID);
};

} // namespace Weftpath
