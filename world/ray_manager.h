#pragma once
// The sight-line puzzle: from the player's head every sun point must be hidden behind something
// for two seconds.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

#include <vector>

// One sun point of the puzzle and what shows whether it is covered.
struct DataInfo {
    bool isSnP = false;
    engine::Handle<engine::Transform> snP;
    engine::Handle<engine::GameObject> sun;
    engine::Handle<engine::GameObject> moon;
};

class RayManager : public engine::Behaviour {
public:
    // The layer of the points' own surfaces: a ray that reaches it sees the sun.
    static constexpr int SunLayer = 12;

    bool is3Sun = false;
    bool is4Sun = false;
    engine::Handle<engine::Transform> Head;
    std::vector<DataInfo> dataInfo;
    float distance = 10;
    engine::EventList OnComplete;
    bool isShadow = false;
    bool isAllSun = false;

    void Update() override;
    void ChangePlayerPosition(engine::Transform* tr);
    engine::Routine CompletionWait();

private:
    void CastTo(DataInfo& point, const engine::Vector3& from);
    bool Covered(std::size_t count) const;
    void SetWaitImage(bool on);
    void BreakCover();
};
