#include "puzzles/lines/levels_table.h"

#include "engine/core/reflect.h"
#include "puzzles/lines/table_level.h"

namespace Weftpath {

VREX_REFLECT(LevelsTable) {
    using L = LevelsTable;
    t.Base<engine::Behaviour>();
    t.Field("levelsParent", &L::levelsParent);
    t.Field("starOn", &L::starOn);
    t.Field("starOff", &L::starOff);
    t.Field("levelTemplate", &L::levelTemplate);
}

std::vector<engine::Handle<TableLevel>> LevelsTable::tableLevels;
int LevelsTable::currentLevelID = 0;

void LevelsTable::Awake() {
    tableLevels.clear();
}

} // namespace Weftpath
