// The ability buttons, the player's ability reach and the world items that act on antagonists,
// each on real antagonists in a small level.
#include "antagonists/ability_detection.h"
#include "antagonists/ability_timer.h"
#include "antagonists/npc_animations_setting_handler.h"
#include "antagonists/npc_intraction.h"
#include "antagonists/npc_test_support.h"
#include "antagonists/throwable_ability.h"
#include "antagonists/update_way_point.h"
#include "antagonists/waypoint_group.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/vrex_game_manager.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::StoredSettings;
using engine::Vector3;
using Kind = ZombieBehaviour::NpcType;
using State = ZombieBehaviour::npcStates;

namespace {

// Passing false lets a caller add components and set handles before activation wakes them.
GameObject* Made(const char* name, bool active = true) {
    auto* go = GameObject::Create(name);
    go->SetActive(active);
    return go;
}

// One ability button with its images, built inactive so that a test chooses when it wakes.
struct Button {
    GameObject* go = nullptr;
    AbilityTimer* timer = nullptr;
    GameObject* disabled = nullptr;
    GameObject* panel = nullptr;
    engine::Text* count = nullptr;
    engine::Image* fill = nullptr;

    // The handles are wired before activation because AbilityTimer::OnEnable reads the stored
    // count, writes the count text and, with no charge, shows the disabled image at once. A stored
    // count that the button should wake with must therefore be set before this constructor runs.
    Button(AbilityTimer::Ability ability, int cooldown, bool wake = true) {
        go = Made("AbilityButton", false);
        go->AddComponent<engine::Button>();
        fill = go->AddComponent<engine::Image>();
        timer = go->AddComponent<AbilityTimer>();
        timer->ability = ability;
        timer->cooldown = cooldown;
        disabled = Made("Disabled", false);
        panel = Made("RewardPanel", false);
        count = Made("Count")->AddComponent<engine::Text>();
        timer->disabledImage.Reset(disabled);
        timer->rewardPanel.Reset(panel);
        timer->abilityCountText.Reset(count);
        timer->timerFill.Reset(fill);
        if (wake) go->SetActive(true);
    }
};

// The level with a game manager that carries the buttons and the focus view, and the
// player's reach beside him.
struct AbilityWorld : NpcWorld {
    Vrex_GameManager* gm = nullptr;
    AbilityDetection* reach = nullptr;
    // The buttons are members, so they are built after the NpcWorld base and before the
    // constructor body, and they wake with whatever charge is stored at that moment.
    Button laugh{AbilityTimer::Ability::Laugh, 5};
    Button freeze{AbilityTimer::Ability::Freeze, 5};
    Button shock{AbilityTimer::Ability::Shock, 5};
    GameObject* cam = nullptr;
    GameObject* effect = nullptr;
    GameObject* controls = nullptr;
    GameObject* hud = nullptr;

    AbilityWorld() {
        BuildNavMesh();
        gm = Made("GameManager")->AddComponent<Vrex_GameManager>();
        gm->Player.Reset(player);
        gm->laughButton.Reset(laugh.go);
        gm->freezeButton.Reset(freeze.go);
        gm->shockButton.Reset(shock.go);
        gm->brumlokCam.Reset(cam = Made("BrumlokCam", false));
        gm->brumlok_LaughEffect.Reset(effect = Made("LaughEffect", false));
        gm->gameplayControls.Reset(controls = Made("Controls"));
        gm->hudCanvas.Reset(hud = Made("Hud"));
        auto* sphere = Made("Reach", false);
        sphere->transform().SetParent(&player->transform(), false);
        // The sphere is centred one unit above the player's origin with radius 2, so an antagonist
        // 1.5 units to the side, as the tests place it, is inside the reach.
        sphere->transform().SetLocalPosition({0, 1, 0});
        auto* collider = sphere->AddComponent<engine::SphereCollider>();
        collider->SetRadius(2);
        collider->SetIsTrigger(true);
        reach = sphere->AddComponent<AbilityDetection>();
        reach->manager.Reset(gm);
        sphere->SetActive(true);
        Frames(2);
    }
};

} // namespace

// The countdown takes one frame and then three one-second waits, so the refill lands just after 3
// seconds: the checks at 2.9 and 3.1 seconds sit on either side of it.
TEST(AbilityTimer, TheLastChargeRefillsAfterTheCooldownAndNeverAboveOne) {
    NpcWorld w;
    Button b(AbilityTimer::Ability::Laugh, 3);
    EXPECT_EQ(b.timer->abilityCount, 1) << "one stored charge by default";
    EXPECT_EQ(b.count->GetText(), "1");
    b.timer->StartCooldown();
    EXPECT_EQ(StoredSettings::GetInt("LaughAbilityCount_"), 0);
    EXPECT_EQ(b.count->GetText(), "0");
    EXPECT_TRUE(b.disabled->ActiveSelf());
    w.Seconds(2.9f);
    EXPECT_EQ(b.timer->abilityCount, 0);
    // Two of the three steps have run, each adding 1/3, so the fill is about 0.67.
    EXPECT_GT(b.fill->fillAmount, 0.6f);
    w.Seconds(0.2f);
    EXPECT_EQ(b.timer->abilityCount, 1);
    EXPECT_EQ(StoredSettings::GetInt("LaughAbilityCount_"), 1);
    EXPECT_FALSE(b.disabled->ActiveSelf());
    EXPECT_FLOAT_EQ(b.fill->fillAmount, 1);
    w.Seconds(4);
    EXPECT_EQ(StoredSettings::GetInt("LaughAbilityCount_"), 1) << "the refill stops at one";
}

// A refill of no time used to finish before the charge it replaces was spent, leaving the
// button empty with nothing running.
TEST(AbilityTimer, ARefillOfNoTimeGivesTheChargeBack) {
    NpcWorld w;
    Button b(AbilityTimer::Ability::Shock, 0);
    // With a cooldown of 0 the waiting loop is skipped. The one frame that the routine waits first
    // lets this call finish its spend from 1 to 0 before the refill puts 1 back.
    b.timer->StartCooldown();
    w.Frames(2);
    EXPECT_EQ(b.timer->abilityCount, 1);
    EXPECT_EQ(Constants::ShockAbilityCount(), 1);
}

// A button that woke empty while the store was raised meanwhile used to show 0 and refill
// for ever, since the refill copied the store only when it was empty.
TEST(AbilityTimer, AButtonThatWakesEmptyFollowsAChargeStoredMeanwhile) {
    NpcWorld w;
    StoredSettings::SetInt("ThrowAbilityCount_", 0);
    Button b(AbilityTimer::Ability::Throw, 1);
    EXPECT_EQ(b.timer->abilityCount, 0);
    EXPECT_TRUE(b.disabled->ActiveSelf()) << "an empty button shows its disabled image";
    // Raises the store without telling the button: abilityCount stays 0 until the running
    // one-second refill ends, finds 1 in the store, adds nothing and copies it. The result is 1,
    // not 2.
    Constants::SetThrowAbilityCount(1);
    w.Seconds(1.1f);
    EXPECT_EQ(b.timer->abilityCount, 1);
    EXPECT_EQ(b.count->GetText(), "1");
    EXPECT_FALSE(b.disabled->ActiveSelf());
    EXPECT_EQ(StoredSettings::GetInt("ThrowAbilityCount_"), 1);
}

// For shock and throw the spend itself sets abilityEmpty, so the first empty press opens the
// panel; for laugh and freeze the first empty press sets it and the second opens the panel.
TEST(AbilityTimer, EmptyPressesOfferTheRewardedRefillWhichShowsOneAtOnce) {
    struct Case {
        AbilityTimer::Ability ability;
        const char* key;
        int emptyPressesBeforeTheOffer;
    } cases[] = {
        {AbilityTimer::Ability::Laugh, "LaughAbilityCount_", 2},
        {AbilityTimer::Ability::Freeze, "FreezeAbilityCount_", 2},
        {AbilityTimer::Ability::Shock, "ShockAbilityCount_", 1},
        {AbilityTimer::Ability::Throw, "ThrowAbilityCount_", 1},
    };
    for (const Case& c : cases) {
        NpcWorld w;
        Button b(c.ability, 60);
        b.timer->StartCooldown();
        // For a table value of 2 this loop makes one empty press and the call after it the second;
        // for 1 the loop makes none.
        for (int i = 1; i < c.emptyPressesBeforeTheOffer; ++i) {
            b.timer->StartCooldown();
            EXPECT_FALSE(b.panel->ActiveSelf()) << c.key << ": the first empty press only notes it";
        }
        b.timer->StartCooldown();
        EXPECT_TRUE(b.panel->ActiveSelf()) << c.key;
        EXPECT_EQ(StoredSettings::GetInt(c.key), 0) << c.key << ": never below 0";

        // The reward dispatch stores the charge, then refills the button.
        StoredSettings::SetInt(c.key, 1);
        // ResetCooldown sets the shown count to 1 without touching the store, which is why the
        // store is written first, and it leaves the countdown running.
        b.timer->ResetCooldown();
        EXPECT_EQ(b.timer->abilityCount, 1);
        EXPECT_EQ(b.count->GetText(), "1");
        EXPECT_FALSE(b.disabled->ActiveSelf());
        EXPECT_FALSE(b.panel->ActiveSelf());
        w.Seconds(61);
        EXPECT_EQ(StoredSettings::GetInt(c.key), 1) << c.key << ": the running refill adds nothing";
    }
}

// The hit sets off three clocks: the focus ends after 3 seconds, the invisibility after 5 and the
// laugh with its effect after 10. The waits of 3, 2.1 and 5 seconds each end just past one of
// them.
TEST(AbilityDetection, LaughOnAFreeBrumlokFocusesThenSpendsTheChargeAndWearsOff) {
    AbilityWorld w;
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {1.5f, 0, 0}, -90);
    w.player->transform().SetPosition({0, 0, 0});
    // A completed detection would make the reach pass over the Brumlok, so the player must not be
    // noticed on arrival.
    Constants::isPlayerInSafeZone = true; // he stands beside it unseen
    w.Frames(2);
    Constants::isPlayerInSafeZone = false;
    w.reach->ApplyAbility(0);
    w.Frames(3);
    EXPECT_EQ(npc->CurrentNpcState, State::laugh);
    EXPECT_TRUE(Flag(*npc, "isCoughing"));
    EXPECT_TRUE(w.cam->ActiveSelf());
    EXPECT_TRUE(w.effect->ActiveSelf());
    EXPECT_FALSE(w.controls->ActiveSelf());
    EXPECT_FALSE(w.hud->ActiveSelf());
    EXPECT_TRUE(Constants::isPlayerInvisible);
    EXPECT_EQ(Constants::LaughAbilityCount(), 1) << "spent only when the focus ends";

    w.Seconds(3);
    EXPECT_FALSE(w.cam->ActiveSelf());
    EXPECT_TRUE(w.controls->ActiveSelf());
    EXPECT_TRUE(w.hud->ActiveSelf());
    EXPECT_EQ(StoredSettings::GetInt("LaughAbilityCount_"), 0);
    EXPECT_TRUE(w.effect->ActiveSelf()) << "the effect stays for the whole laugh";
    w.Seconds(2.1f);
    EXPECT_FALSE(Constants::isPlayerInvisible) << "five seconds of invisibility";
    w.Seconds(5);
    EXPECT_FALSE(w.effect->ActiveSelf());
    EXPECT_NE(npc->CurrentNpcState, State::laugh) << "back to its business after ten seconds";
}

// Each row breaks one condition for a hit: the kind, the antagonist being free, or the stored
// charge.
TEST(AbilityDetection, OnlyAFreeBrumlokWithAChargeIsTouched) {
    struct Case {
        Kind kind;
        bool busy;
        bool charged;
    } cases[] = {{Kind::Hagwen, false, true},
                 {Kind::Dog, false, true},
                 {Kind::Brumlok, true, true},
                 {Kind::Brumlok, false, false}};
    for (const Case& c : cases) {
        AbilityWorld w;
        // The world's constructor has already woken the button with a charge, so after the store
        // is emptied the button is switched off and on to make OnEnable read it again.
        if (!c.charged) {
            StoredSettings::SetInt("FreezeAbilityCount_", 0);
            w.freeze.go->SetActive(false);
            w.freeze.go->SetActive(true);
        }
        ZombieBehaviour* npc = w.Npc(c.kind, {1.5f, 0, 0}, -90);
        w.player->transform().SetPosition({0, 0, 0});
        Constants::isPlayerInSafeZone = true;
        w.Frames(2);
        if (c.busy) npc->StartInteracting(State::sit, 30, nullptr, nullptr);
        w.reach->ApplyAbility(1);
        w.Frames(3);
        EXPECT_NE(npc->CurrentNpcState, State::freeze) << static_cast<int>(c.kind);
        EXPECT_FALSE(w.cam->ActiveSelf());
        // The panel depends on the charge alone: ApplyAbility shows it at the press, before any
        // target is known, so a charged press that hits nothing leaves it hidden.
        EXPECT_EQ(w.freeze.panel->ActiveSelf(), !c.charged) << "an empty press offers the refill";
    }
}

// The focus's end used to charge whichever button was pressed last.
TEST(AbilityDetection, TheHitsOwnButtonPaysWhateverIsPressedDuringItsFocus) {
    AbilityWorld w;
    w.Npc(Kind::Brumlok, {1.5f, 0, 0}, -90);
    w.player->transform().SetPosition({0, 0, 0});
    Constants::isPlayerInSafeZone = true;
    w.Frames(2);
    w.reach->ApplyAbility(0);
    w.Seconds(1);
    w.reach->ApplyAbility(2); // the Brumlok is busy laughing: nothing to shock
    w.Seconds(2.2f);
    EXPECT_EQ(StoredSettings::GetInt("LaughAbilityCount_"), 0);
    EXPECT_EQ(Constants::ShockAbilityCount(), 1);
}

namespace {
// An item volume with a pose beside it, and an antagonist walking into it.
struct ItemWorld : NpcWorld {
    NPCIntraction* item = nullptr;
    GameObject* itemObject = nullptr;
    engine::Transform* pose = nullptr;

    ItemWorld(NPCIntraction::ItemType type, Vector3 at = {6, 0, 0}) {
        BuildNavMesh();
        player->transform().SetPosition({-19, 0, 19});
        itemObject = Box("Item", at + Vector3(0, 1, 0), {1, 2, 1}, true);
        itemObject->SetActive(false);
        item = itemObject->AddComponent<NPCIntraction>();
        item->itemType = type;
        // The cool-down outlasts the interaction: an item entered at about 2 seconds is still in
        // use at 4 and has rested by 12, the two moments several tests look at.
        item->interactionTime = 5;
        item->coolDownTime = 8;
        item->allowedTags = {"Flesh"};
        auto* p = GameObject::Create("Pose");
        p->transform().SetPosition(at + Vector3(0.5f, 0, 0));
        p->transform().SetEulerAngles({0, 90, 0});
        pose = &p->transform();
        item->npcTransformState.Reset(pose);
        itemObject->SetActive(true);
    }
    // An antagonist whose route leads along +x through the item.
    ZombieBehaviour* Walker(Kind kind, Vector3 from = {2, 0, 0}, Vector3 to = {12, 0, 0}) {
        auto* route = GameObject::Create("Route");
        auto* end = GameObject::Create("End");
        end->transform().SetParent(&route->transform(), false);
        end->transform().SetPosition(to);
        auto* group = route->AddComponent<WaypointGroup>();
        ZombieBehaviour* npc = Npc(kind, from, 90);
        npc->Waypoints.Reset(group);
        // At 2 units a second the 4 units from the default start at x = 2 to an item at x = 6 take
        // about 2 seconds, so a 4-second wait finds the walker still within its 5-second
        // interaction.
        npc->walkSpeed = 2;
        Frames(1);
        return npc;
    }
};
} // namespace

TEST(NPCIntraction, AChairSeatsTheAntagonistOnItsPoseThenRests) {
    ItemWorld w(NPCIntraction::ItemType::chair);
    ZombieBehaviour* npc = w.Walker(Kind::Hagwen);
    w.Seconds(4);
    EXPECT_EQ(npc->CurrentNpcState, State::sit);
    EXPECT_TRUE(Flag(*npc, "isSitting"));
    // The antagonist is moved onto the pose itself: the item's centre is 0.5 units away from it,
    // far outside this tolerance.
    EXPECT_LT(glm::distance(npc->transform().Position(), w.pose->Position()), 0.01f);
    EXPECT_TRUE(w.item->isOnCoolDown);
    EXPECT_EQ(w.item->zombieBehaviour.Get(), npc);
    w.Seconds(8);
    EXPECT_FALSE(w.item->isOnCoolDown) << "rested for its cool-down";
}

// The same kind of item meets two antagonists: the Hagwen is not stunned and leaves it in place,
// the Brumlok is stunned and uses it up. Even with the Hagwen the cool-down starts, and canThrow
// stays false until it ends.
TEST(NPCIntraction, AStunItemSparesTheHagwenButStillRestsAndBlocksTheThrow) {
    ItemWorld w(NPCIntraction::ItemType::stun);
    auto* thrower = Made("Thrower")->AddComponent<ThrowableAbility>();
    Constants::SetIsTutorialComplete(true);
    ZombieBehaviour* npc = w.Walker(Kind::Hagwen);
    w.Seconds(4);
    EXPECT_NE(npc->CurrentNpcState, State::stun);
    EXPECT_TRUE(w.itemObject->ActiveSelf()) << "not spent on the Hagwen";
    EXPECT_TRUE(w.item->isOnCoolDown);
    EXPECT_FALSE(thrower->canThrow);
    w.Seconds(8);
    EXPECT_TRUE(thrower->canThrow) << "back at the cool-down's end";

    ItemWorld b(NPCIntraction::ItemType::stun);
    ZombieBehaviour* brumlok = b.Walker(Kind::Brumlok);
    b.Seconds(4);
    EXPECT_EQ(brumlok->CurrentNpcState, State::stun);
    EXPECT_FALSE(b.itemObject->ActiveSelf()) << "a stun item is used up";
}

// The flag is set when a Brumlok lies down, so code that reads isHagwenSleep cannot take it as
// proof that the sleeper is a Hagwen.
TEST(NPCIntraction, ABedPutsAnyKindToSleepAndItsGetUpClearsTheFlag) {
    ItemWorld w(NPCIntraction::ItemType::bed);
    ZombieBehaviour* npc = w.Walker(Kind::Brumlok);
    auto* handler = npc->gameObject().AddComponent<NPCAnimationsSettingHandler>();
    handler->positionOffset = {0, 0.5f, 0};
    w.Seconds(4);
    EXPECT_EQ(npc->CurrentNpcState, State::sleep);
    EXPECT_TRUE(Constants::isHagwenSleep) << "set for whatever kind lies down";
    handler->SleepStart();
    EXPECT_TRUE(handler->ishere);
    handler->SleepEnd();
    EXPECT_FALSE(Constants::isHagwenSleep);
}

TEST(NPCIntraction, TakingTheFoodAwaySendsItsEaterBackToPatrol) {
    ItemWorld w(NPCIntraction::ItemType::food, {8, 0, 6});
    // The food's volume is the pose: its parent is the food itself.
    auto* food = Made("Food");
    // Makes the volume a child of the food, so switching the food off takes the volume, which is
    // also the pose, away with it.
    w.itemObject->transform().SetParent(&food->transform());
    w.item->npcTransformState.Reset(&w.itemObject->transform());
    ZombieBehaviour* npc = w.Walker(Kind::Brumlok, {2, 0, 6}, {14, 0, 6});
    // Polls frame by frame to stop as soon as eating begins, while the interaction still has
    // nearly all of its 5 seconds left.
    for (int i = 0; i < 400 && npc->CurrentNpcState != State::eat; ++i)
        w.Frames(1);
    ASSERT_EQ(npc->CurrentNpcState, State::eat) << "it walks to the food";
    food->SetActive(false);
    w.Frames(2);
    // Well short of the 5-second interaction, so the meal ends because the food is gone and not
    // because its time ran out.
    w.Seconds(1.5f);
    EXPECT_FALSE(npc->isInteracting);
    EXPECT_NE(npc->CurrentNpcState, State::eat);
}

// OnTriggerEnter is called directly, so no walking or physics contact is needed. Of 300 entries
// about 100 should act; for independent draws the standard deviation is near 8, so the bounds of
// 60 and 140 lie almost five deviations out and chance alone hardly fails the test.
TEST(NPCIntraction, OneEntryInThreeActsAndThePlayerSpendsADraw) {
    NpcWorld w;
    auto* volume = w.Box("Item", {0, 1, 0}, {1, 2, 1}, true);
    volume->SetActive(false);
    auto* item = volume->AddComponent<NPCIntraction>();
    item->interactionProbility = 3;
    item->allowedTags = {"Flesh"};
    volume->SetActive(true);
    int acted = 0;
    for (int i = 0; i < 300; ++i) {
        // Cleared before each entry, since a message left from an earlier one would make every
        // later entry look refused.
        w.f.log.Clear();
        item->OnTriggerEnter(*w.player->GetComponent<engine::Collider>());
        if (!w.f.log.Contains("i am on cool down")) ++acted;
    }
    EXPECT_GT(acted, 60);
    EXPECT_LT(acted, 140);
}

TEST(UpdateWayPoint, TheStoredFlagSwapsTheRouteOnTheFirstFrame) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* npc = w.Npc(Kind::Hagwen, {0, 0, 0});
    auto* route = Made("NewRoute")->AddComponent<WaypointGroup>();
    auto* swap = Made("Swap")->AddComponent<UpdateWayPoint>();
    swap->aiBehaviour.Reset(npc);
    swap->WayPoint.Reset(route);
    w.Frames(2);
    // The flag is still unset here, which shows that the swap waits for it and does not happen at
    // start.
    EXPECT_NE(npc->Waypoints.Get(), route);
    StoredSettings::SetInt("ChangeWayPoint", 1);
    w.Frames(1);
    EXPECT_EQ(npc->Waypoints.Get(), route);
    EXPECT_FALSE(swap->Enabled());
}

namespace {
struct ThrowWorld : NpcWorld {
    Vrex_GameManager* gm = nullptr;
    ThrowableAbility* thrower = nullptr;
    // With a cooldown of 60 seconds the charge spent by a throw is still missing when the
    // 12-second rest is over, so the next press meets an empty button.
    Button button{AbilityTimer::Ability::Throw, 60};
    GameObject* camera = nullptr;
    ThrowWorld() {
        BuildNavMesh();
        gm = Made("GameManager")->AddComponent<Vrex_GameManager>();
        gm->Player.Reset(player);
        gm->throwButton.Reset(button.go);
        player->transform().SetPosition({0, 0, -10});
        camera = Made("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        // The camera hangs on the player, so turning him with Face also turns the aim.
        camera->transform().SetParent(&player->transform(), false);
        camera->transform().SetLocalPosition({0, 1.2f, 0});
        auto* thrown = Made("FartObject", false);
        thrown->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
        thrown->AddComponent<engine::Rigidbody>()->mass = 0.1f;
        auto* stun = Made("StunObject", false);
        stun->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
        stun->AddComponent<engine::Rigidbody>()->mass = 0.1f;
        thrower = player->AddComponent<ThrowableAbility>();
        thrower->throwableObjectFart.Reset(thrown);
        thrower->throwableObjectStun.Reset(stun);
        // Bit 11 alone is set, so an antagonist has to be moved to that layer to be aimed at;
        // Target does this.
        thrower->aiLayerMask = 1 << npcLayer;
        thrower->throwAbilityButton.Reset(button.go->GetComponent<engine::Button>());
    }
    static constexpr int npcLayer = 11;
    // The antagonists' root colliders on their own layer, as the aim mask expects.
    ZombieBehaviour* Target(Kind kind, const Vector3& at) {
        ZombieBehaviour* npc = Npc(kind, at);
        npc->gameObject().SetLayer(npcLayer);
        return npc;
    }
    void Face(const Vector3& target) {
        // Yaw is measured from +z towards +x, hence x before z in atan2. From the player at (0, 0,
        // -10), a target at (3, 0, -5) gives the difference (3, 0, 5) and a yaw of about 31
        // degrees.
        Vector3 d = target - player->transform().Position();
        player->transform().SetEulerAngles({0, glm::degrees(std::atan2(d.x, d.z)), 0});
    }
};
} // namespace

TEST(ThrowableAbility, TheThrowAimsAtABullSpendsAChargeAndRestsTwelveSeconds) {
    ThrowWorld w;
    ZombieBehaviour* bull = w.Target(Kind::Bull, {0, 0, -4});
    Constants::isPlayerInSafeZone = true;
    w.Face(bull->transform().Position());
    w.Frames(2);
    EXPECT_TRUE(w.thrower->isPointingToBrumlok);
    EXPECT_EQ(w.thrower->abilityNumber, 1);
    EXPECT_FALSE(w.button.disabled->ActiveSelf()) << "the aim lights the button";
    w.thrower->ThrowAbilityObject();
    EXPECT_EQ(StoredSettings::GetInt("ThrowAbilityCount_"), 0);
    EXPECT_FALSE(w.thrower->canThrow);
    auto* copy = w.f.rt->Find("StunObject(Clone)");
    ASSERT_NE(copy, nullptr) << "the stun object flies";
    w.Frames(2);
    EXPECT_GT(copy->GetComponent<engine::Rigidbody>()->velocity().z, 1);
    w.Seconds(11.9f);
    EXPECT_FALSE(w.thrower->canThrow);
    w.Seconds(0.2f);
    EXPECT_TRUE(w.thrower->canThrow);
    // One press is enough for the panel: spending the last throw charge has already marked the
    // button as empty.
    w.thrower->ThrowAbilityObject();
    EXPECT_TRUE(w.button.panel->ActiveSelf()) << "no charge left: the rewarded refill is offered";
}

// A target that cannot be hit used to leave the aim of the previous one, so the fart flew at
// a Hagwen after the centre had passed over a Brumlok.
TEST(ThrowableAbility, AnAimThatLeavesAValidTargetForAHagwenThrowsNothing) {
    ThrowWorld w;
    ZombieBehaviour* brumlok = w.Target(Kind::Brumlok, {3, 0, -5});
    ZombieBehaviour* hagwen = w.Target(Kind::Hagwen, {-3, 0, -5});
    Constants::isPlayerInSafeZone = true;
    w.Face(brumlok->transform().Position());
    w.Frames(2);
    EXPECT_TRUE(w.thrower->isPointingToBrumlok);
    EXPECT_EQ(w.thrower->abilityNumber, 0);
    w.Face(hagwen->transform().Position());
    w.Frames(2);
    EXPECT_FALSE(w.thrower->isPointingToBrumlok);
    // The button follows the aim as well as the charge: it shows as disabled here although one
    // charge is stored.
    EXPECT_TRUE(w.button.disabled->ActiveSelf());
    w.thrower->ThrowAbilityObject();
    EXPECT_EQ(StoredSettings::GetInt("ThrowAbilityCount_"), 1) << "nothing thrown, nothing spent";
    EXPECT_EQ(w.f.rt->Find("FartObject(Clone)"), nullptr);
}
