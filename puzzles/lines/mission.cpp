/*
 * Sets up a mission when its object wakes: it takes the id from the object's name, copies the grid
 * size from the LevelsManager beside it and fills in the image colour and title text. The chosen
 * mission is kept in two statics, a handle and an id. Want sets both, and Awake uses the id to
 * point an empty handle at the new screen's copy.
 */
#include "puzzles/lines/mission.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzles/lines/levels_manager.h"

#include <charconv>

namespace Weftpath {

VREX_REFLECT(Mission) {
    using M = Mission;
    t.Base<engine::Behaviour>();
    // Before the store, which reads the missions' ids.
    t.Order(-10);
    t.Field("ID", &M::ID);
    t.Field("missionColor", &M::missionColor);
    t.Field("missionTitle", &M::missionTitle);
    t.Field("rowsNumber", &M::rowsNumber);
    t.Field("colsNumber", &M::colsNumber);
    t.Field("levelsManagerComponent", &M::levelsManagerComponent);
}

engine::Handle<Mission> Mission::wantedMission;
std::optional<int> Mission::wantedMissionID;

void Mission::Want(Mission* mission) {
    wantedMission = mission;
    wantedMissionID = mission ? std::optional<int>(mission->ID) : std::nullopt;
}

// The rest of the name must be a number to its last character: Mission-12 gives 12, Mission-12a,
// Mission- and Mission-1-2 give nothing, and Mission--5 gives -5.
std::optional<int> NumberAfterFirstDash(const std::string& name) {
    auto dash = name.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const char* first = name.data() + dash + 1;
    const char* last = name.data() + name.size();
    int value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

void Mission::Awake() {
    if (auto id = NumberAfterFirstDash(gameObject().Name()))
        ID = *id;
    else
        engine::Log::Error("Invalid Mission Name");
    auto* levels = GetComponent<LevelsManager>();
    levelsManagerComponent = levels;
    if (levels && (missionTitle.empty() || missionTitle == "New Mission"))
        missionTitle = std::to_string(levels->numberOfRows) + "x" + std::to_string(levels->numberOfCols);
    engine::Log::Info("Setting up Mission <b>" + missionTitle + "</b> of ID " + std::to_string(ID));
    // Only an empty handle is filled, so of two missions with the wanted id the first to wake is
    // kept.
    if (!wantedMission.Get() && wantedMissionID == ID) wantedMission = this;
    if (!levels) return;
    rowsNumber = levels->numberOfRows;
    colsNumber = levels->numberOfCols;
    if (auto* image = GetComponent<engine::Image>()) image->SetColor(missionColor);
    if (engine::Transform* title = transform().Find("Title"))
        if (auto* text = title->gameObject().GetComponent<engine::Text>()) text->text = missionTitle;
}

} // namespace Weftpath
