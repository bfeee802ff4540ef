#pragma once
// The persistent rate-us prompt, opened after every few deaths until the player has rated.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

#include <string>

class RateUS_Popup : public engine::Behaviour {
public:
    static RateUS_Popup* Instance() { return instance.Get(); }

    int displayPopupAfter = 3;
    engine::Handle<engine::GameObject> popUp;
    int rateUScount = 0;

    static bool isRated();
    static void SetIsRated(bool rated);
    // The store listing of this app.
    static std::string StoreListing(const std::string& packageId);
    static constexpr const char* appPackageId = "com.brackwell.vrex";

    bool CheckRateUS();
    void btnRateClick();
    void btnNoClick();

    void Awake() override;

private:
    static inline engine::Handle<RateUS_Popup> instance;
};
