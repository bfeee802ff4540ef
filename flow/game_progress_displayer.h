#pragma once
// One off-screen indicator per act pointing at the current goal; goals only move forward and
// the ones passed stay done in the store.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>
#include <vector>

class GameProgressDisplayer : public engine::Behaviour {
public:
    struct ProgressDetails {
        std::string description;
        int progressId = 0;
        engine::Handle<engine::GameObject> offsecreenIndicator;

        bool isProgressDone() const;
        void SetProgressDone(bool done) const;
    };
    struct ActInfo {
        std::string ActName;
        int actNumber = 0;
        int OuterWorldNumber = 0;
        std::vector<ProgressDetails> objectiveDetails;

        int currentProgressId() const;
        void SetCurrentProgressId(int id) const;
    };

    std::vector<ActInfo> actInfo;
    // The entry of the current act, or null.
    const ActInfo* currentActinfo = nullptr;

    static GameProgressDisplayer* Instance() { return instance.Get(); }

    void ResetProgress();
    void SetProgressId(int progressID);
    void GetAnyProgressId();

    void Awake() override;

private:
    void IndicatorStatus(bool status);
    const ProgressDetails* Goal(int progressId) const;
    static inline engine::Handle<GameProgressDisplayer> instance;
};
