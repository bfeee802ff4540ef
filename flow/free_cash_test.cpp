#include "engine/core/game_object.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/text.h"
#include "flow/free_cash.h"

#include <gtest/gtest.h>

using namespace engine;

// The offer credits nothing, so after the confirmation the player sees only that the reward is
// not available, never the popup that says it was received.
TEST(FreeCash, ViewingTheAdShowsOnlyThatNoRewardIsAvailable) {
    engine::testing::SceneFixture f;
    GameObject* root = GameObject::Create("FreeCash");
    root->SetActive(false);
    auto make = [&](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetParent(&root->transform());
        return go;
    };
    GameObject* got = make("GotReward");
    GameObject* none = make("NotAvailable");
    GameObject* confirm = make("Confirm");
    auto* offer = root->AddComponent<FreeCash>();
    offer->reward = 500;
    offer->popupGetReward.Reset(got);
    offer->popupRewardNotAvailble.Reset(none);
    offer->popupViewAddsConfirmation.Reset(confirm);
    root->SetActive(true);
    f.Frames(1);
    EXPECT_TRUE(confirm->ActiveSelf());
    EXPECT_FALSE(got->ActiveSelf());

    offer->btnViewAdd();
    EXPECT_FALSE(got->ActiveSelf()) << "nothing was received";
    EXPECT_TRUE(none->ActiveSelf());
    EXPECT_FALSE(confirm->ActiveSelf());
}
