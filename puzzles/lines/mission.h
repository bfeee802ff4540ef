#pragma once
// A mission of the line-drawing game: its id (from its object's name), title, colour and grid
// size; its levels are on the LevelsManager beside it.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

#include <optional>
#include <string>

namespace Weftpath {

class LevelsManager;

class Mission : public engine::Behaviour {
public:
    int ID = -1;
    engine::Color missionColor = engine::Color::White();
    std::string missionTitle = "New Mission";
    int rowsNumber = 0;
    int colsNumber = 0;
    engine::Handle<LevelsManager> levelsManagerComponent;

    static engine::Handle<Mission> wantedMission;
    // The id of the mission chosen in the menus: each screen has its own copy of the missions,
    // and the copy of the next screen takes the place of the one left behind.
    static std::optional<int> wantedMissionID;

    void Awake() override;
    static void Want(Mission* mission);
};

// The number after the first "-" of an object's name, or nothing when there is none.
std::optional<int> NumberAfterFirstDash(const std::string& name);

} // namespace Weftpath
