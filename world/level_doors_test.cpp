// Level doors and one-shot scripts in small scenes: a sliding door for the player and the
// antagonists, the door that wants a 2 s wait, the keypad door, the lift, the chain without
// its cutter, and the ammunition box that is refilled by an advertisement's reward.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/text.h"
#include "framework/constants.h"
#include "framework/vrex_game_manager.h"
#include "world/active_lift.h"
#include "world/bullet_manager.h"
#include "world/chain_cutting.h"
#include "world/door.h"
#include "world/key_pad_puzzle.h"
#include "world/wait_to_open_door.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;
using engine::testing::SceneFixture;

namespace {

// The common stage: a game manager with its wait image and hint, and a controller for sliding
// panels. The fixture is declared first, so it is destroyed last, after the controller.
struct Wing {
    SceneFixture f;
    std::unique_ptr<AnimatorController> slides = std::make_unique<AnimatorController>();
    Vrex_GameManager* gm = nullptr;
    GameObject* wait = nullptr;
    Text* hint = nullptr;

    Wing() {
        AnimatorControllerLayer base;
        base.name = "Base";
        // Panels come up in "Closed", the first state. Each state lasts 0.5 s, which the waits in
        // the tests below allow for.
        for (const char* state : {"Closed", "Open Slide", "Close Slide"}) {
            AnimatorState s;
            s.name = state;
            s.length = 0.5f;
            base.states.push_back(s);
        }
        slides->layers.push_back(base);
        gm = GameObject::Create("GameManager")->AddComponent<Vrex_GameManager>();
        wait = GameObject::Create("WaitImage");
        // Hidden from the start, so that finding it active proves a door has shown it.
        wait->SetActive(false);
        gm->waitImg = wait;
        hint = GameObject::Create("HintText")->AddComponent<Text>();
        gm->HintText = hint;
        gm->HintNotification = GameObject::Create("Hint");
    }
    Animator* SlidingPanel(const char* name, Vector3 at, bool trigger = true) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* animator = go->AddComponent<Animator>();
        animator->controller = Handle<AnimatorController>(slides.get());
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = trigger;
        box->size = {2, 2, 2};
        return animator;
    }
    GameObject* Body(const char* name, const char* tag) {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        // Bodies begin far from the doors at the origin, so that the first move there counts as
        // entering.
        go->transform().SetPosition({0, 0, -20});
        go->AddComponent<BoxCollider>();
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return go;
    }
    // Setting the position runs no script by itself; the two frames let the triggers notice the
    // move. They take 0.04 s, which the timed tests have to count in.
    void Move(GameObject* who, Vector3 to) {
        who->transform().SetPosition(to);
        f.Frames(2);
    }
    static std::string State(const Animator* a) { return a->GetCurrentAnimatorStateInfo(0).name; }
};

} // namespace

TEST(LevelDoors, ASlidingDoorOpensForThePlayerAndAntagonistsAndClosesWhenTheyLeave) {
    struct Case {
        const char* tag;
        bool opens;
    } cases[] = {{"Player", true}, {"Flesh", true}, {"Untagged", false}};
    // Each case builds its own scene, so a panel opened for one tag cannot pass for the next.
    // "Untagged" is the control: its panel must stay "Closed" both when it arrives and when it
    // leaves.
    for (const Case& c : cases) {
        Wing l;
        Animator* panel = l.SlidingPanel("SlidingDoor", {0, 0, 0});
        panel->gameObject().AddComponent<::Level::Door>();
        GameObject* body = l.Body("Walker", c.tag);
        l.f.Frames(1);
        l.Move(body, {0, 0, 0});
        EXPECT_EQ(Wing::State(panel), c.opens ? "Open Slide" : "Closed") << c.tag;
        l.Move(body, {0, 0, -20});
        EXPECT_EQ(Wing::State(panel), c.opens ? "Close Slide" : "Closed") << c.tag;
    }
}

TEST(LevelDoors, OpenDoorShowsTheWaitForTwoSecondsThenSlidesTheGivenDoor) {
    Wing l;
    Animator* panel = l.SlidingPanel("Gate", {0, 0, 0}, false);
    auto* door = GameObject::Create("GateSwitch")->AddComponent<::Level::Door>();
    // A layer other than 0, so that the reset to 0 on opening can be seen.
    door->gameObject().SetLayer(5);
    l.f.Frames(1);
    // The door to slide travels as the message's argument: the script sits on the switch, while
    // the animator belongs to the gate.
    door->gameObject().SendMessage("OpenDoor", Value(static_cast<Object*>(&panel->gameObject())));
    EXPECT_EQ(door->gameObject().Layer(), 0);
    EXPECT_TRUE(l.wait->ActiveSelf());
    // The checks stand on both sides of the 2 s wait, at 1.9 s and at 2.1 s.
    l.f.Seconds(1.9f);
    EXPECT_EQ(Wing::State(panel), "Closed");
    l.f.Seconds(0.2f);
    EXPECT_FALSE(l.wait->ActiveSelf());
    EXPECT_EQ(Wing::State(panel), "Open Slide");
}

TEST(LevelDoors, AWaitingDoorOpensAfterAFullTwoSecondWaitAndLeavingCancels) {
    Wing l;
    // The shutter hangs 5 units above the waiting volume, so the player walking into the volume
    // does not touch it.
    Animator* panel = l.SlidingPanel("Shutter", {0, 5, 0}, false);
    auto* solid = panel->GetComponent<BoxCollider>();
    // Switched off beforehand, so that the later check shows the opening switched it on.
    solid->SetEnabled(false);
    GameObject* volume = GameObject::Create("ShutterWait");
    auto* box = volume->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    auto* waiting = volume->AddComponent<WaitToOpenDoor>();
    waiting->door = panel;
    waiting->isCompleteObjective = true;
    GameObject* cutScene = GameObject::Create("ShutterScene");
    cutScene->SetActive(false);
    waiting->completeCutScene = cutScene;
    int completed = 0;
    waiting->_OnComplete.AddListener([&] { ++completed; });
    GameObject* player = l.Body("Player", "Player");
    l.f.Frames(1);

    l.Move(player, {0, 0, 0});
    EXPECT_TRUE(l.wait->ActiveSelf());
    // The two frames of Move make 0.04 s, and 1.86 s more bring the wait to 1.9 s, just short of
    // its end.
    l.f.Seconds(1.86f); // 1.9 s in
    l.Move(player, {0, 0, -20});
    EXPECT_FALSE(l.wait->ActiveSelf()) << "stepping away cancels";
    // Had the first wait gone on, it would have ended 0.1 s after the player left; a full second
    // later the door must still be shut.
    l.f.Seconds(1.0f);
    EXPECT_FALSE(waiting->isDoorOpen);

    l.Move(player, {0, 0, 0});
    // 0.04 + 1.9 = 1.94 s is still too early, and the next 0.1 s passes the 2 s mark. A wait
    // resumed from the first visit would have opened the door long before.
    l.f.Seconds(1.9f);
    EXPECT_FALSE(waiting->isDoorOpen) << "a new wait takes the full 2 s";
    l.f.Seconds(0.1f);
    EXPECT_TRUE(waiting->isDoorOpen);
    EXPECT_EQ(Wing::State(panel), "Open Slide");
    EXPECT_TRUE(solid->Enabled());
    // Opening and completing are separate steps: the event and the cutscene follow within 0.55 s,
    // a little more than the slide's 0.5 s.
    EXPECT_EQ(completed, 0);
    l.f.Seconds(0.55f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(cutScene->ActiveSelf());
    l.Move(player, {0, 0, -20});
    l.Move(player, {0, 0, 0});
    // Longer than a second wait and slide together, about 2.5 s, so a repeated completion would
    // show up in the count.
    l.f.Seconds(3);
    EXPECT_EQ(completed, 1) << "an open door waits no more";
}

TEST(LevelDoors, TheKeypadDoorAndTheLiftActWhenTheirScriptIsSwitchedOn) {
    Wing l;
    Animator* panel = l.SlidingPanel("KeypadDoor", {0, 0, 0}, false);
    auto* keypad = panel->gameObject().AddComponent<KeyPadPuzzle>();
    // Switched off before the handles are assigned, so that only the later switching on can move
    // the door.
    keypad->SetEnabled(false);
    keypad->animator = panel;
    keypad->boxCillider = panel->GetComponent<BoxCollider>();
    auto* lift = GameObject::Create("Lift")->AddComponent<ActiveLift>();
    lift->SetEnabled(false);
    GameObject* ride = GameObject::Create("LiftScene");
    ride->SetActive(false);
    lift->completeCutScene = ride;
    l.f.Frames(1);

    // The object is kept because the animator behind panel is destroyed during the test; later
    // checks must ask the object rather than use that pointer.
    GameObject* keypadDoor = &panel->gameObject();
    keypad->SetEnabled(true);
    lift->SetEnabled(true);
    EXPECT_EQ(Wing::State(panel), "Open Slide");
    EXPECT_FALSE(panel->GetComponent<BoxCollider>()->Enabled());
    // The lift's scene must start between 0.95 s and 1.05 s after the switching on. The animator
    // is still there at 1.05 s and gone at 2.05 s, on either side of the 2 s delay of its
    // destruction.
    l.f.Seconds(0.95f);
    EXPECT_FALSE(ride->ActiveSelf());
    l.f.Seconds(0.1f);
    EXPECT_TRUE(ride->ActiveSelf()) << "a second after the lift's script came on";
    EXPECT_NE(keypadDoor->GetComponent<Animator>(), nullptr);
    l.f.Seconds(1.0f);
    EXPECT_EQ(keypadDoor->GetComponent<Animator>(), nullptr) << "the door keeps its open pose";
}

TEST(LevelDoors, TheChainWithoutItsCutterOnlyHints) {
    Wing l;
    auto* chain = GameObject::Create("Chain")->AddComponent<ChainCutting>();
    chain->chainName = "chain_cellar";
    GameObject* cutter = GameObject::Create("Cutter");
    cutter->SetActive(false);
    chain->cutter = cutter;
    l.f.Frames(1);
    for (int use = 0; use < 2; ++use) {
        // The text is cleared before each use, so the second pass shows that the hint is given
        // again and not merely left over.
        l.hint->SetText("");
        chain->_JointCutting();
        EXPECT_EQ(l.hint->GetText(), "Need Chain Cutter To Cutt The Chain.");
    }
    // Leaves time for anything delayed to happen before checking that the cutter, the stored flag
    // and the chain are as they were.
    l.f.Seconds(4);
    EXPECT_FALSE(cutter->ActiveSelf());
    EXPECT_EQ(StoredSettings::GetInt("chain_cellar"), 0);
    EXPECT_TRUE(chain->gameObject().ActiveSelf());
}

TEST(LevelDoors, TheAmmunitionBoxOffersMoreAfterEveryRefill) {
    Wing l;
    GameObject* box = GameObject::Create("AmmoBox");
    auto* collider = box->AddComponent<BoxCollider>();
    auto* bullets = box->AddComponent<BulletManager>();
    GameObject* offer = GameObject::Create("AdsBox");
    offer->SetActive(false);
    bullets->AdsBox = offer;
    GameObject* round = GameObject::Create("Round");
    // The model round is inactive, so a copy found active below must have been switched on by the
    // refill.
    round->SetActive(false);
    bullets->bulletPrefebs = round;
    GameObject* panel = GameObject::Create("MoreBullets");
    panel->SetActive(false);
    l.gm->moreBulletRewardPanel = panel;
    l.f.Frames(1);

    // The offer is checked before each round is taken, so it must still be hidden with one round
    // left and appear only after the fourth.
    for (int taken = 1; taken <= 4; ++taken) {
        EXPECT_FALSE(offer->ActiveSelf()) << taken;
        bullets->OnTrigger();
    }
    EXPECT_TRUE(offer->ActiveSelf()) << "the fourth round empties the box";
    EXPECT_FALSE(collider->Enabled());
    bullets->InteractWithBox();
    EXPECT_TRUE(panel->ActiveSelf());
    // The reward is given directly, without an advertisement. A second lap shows that a refilled
    // box can be emptied and refilled again.
    for (int refill = 0; refill < 2; ++refill) {
        Constants::RewardedAd("MoreBullets", 0);
        EXPECT_FALSE(offer->ActiveSelf()) << refill;
        EXPECT_TRUE(collider->Enabled());
        // The box started without children, so the count goes 1, then 2: a taken round stays as a
        // child, and each refill adds one.
        EXPECT_EQ(box->transform().ChildCount(), refill + 1) << "one round put in";
        EXPECT_TRUE(box->transform().GetChild(refill)->gameObject().ActiveSelf());
        // A refill holds a single round, so one taking empties the box again.
        bullets->OnTrigger(); // the new round is taken
        EXPECT_TRUE(offer->ActiveSelf()) << "empty again after refill " << refill;
    }
    EXPECT_TRUE(l.f.log.Contains("Bullet Triger Ext"));

    Destroy(box);
    l.f.Frames(1);
    EXPECT_EQ(BulletManager::Instance(), nullptr);
    Constants::RewardedAd("MoreBullets", 0); // a reward with no box in the scene does nothing
}
