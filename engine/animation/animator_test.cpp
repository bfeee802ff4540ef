/*
 * Checks the state-machine animator and the simpler clip player by stepping a real runtime in
 * frames of 0.02 s and looking at states, times and callbacks. The animator tests share one
 * controller parsed from JSON, while the clip tests build their own objects and clips. Animation
 * events reach a receiver component through its reflected method names, and it records what
 * arrived and when. Expected values follow from frame counts, so changing the frame length or a
 * clip length means working them out again.
 */
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Receives animation events and the animator's callbacks.
class EventReceiver : public Behaviour {
public:
    // Parallel to times: Record appends to both, so times[0] is the game time at which calls[0]
    // arrived.
    std::vector<std::string> calls;
    std::vector<double> times;
    bool takeRootMotion = false;
    int moves = 0;
    std::vector<int> ikLayers;
    void Hit() { Record("Hit"); }
    void Say(std::string text) { Record("Say:" + text); }
    void Count(int n) { Record("Count:" + std::to_string(n)); }
    void Record(std::string s) {
        calls.push_back(std::move(s));
        times.push_back(Runtime::Current().gameTime);
    }
    void OnAnimatorIK(int layer) override { ikLayers.push_back(layer); }
};

// Takes the root motion itself, as an NPC does.
class RootTaker : public Behaviour {
public:
    int moves = 0;
    // Overriding this callback hands the root motion to the script. RootPosition is where the root
    // would end up, so it is set as the position and not added to it.
    void OnAnimatorMove() override {
        ++moves;
        auto* a = GetComponent<Animator>();
        transform().SetPosition(a->RootPosition());
    }
};
} // namespace

// Clip events name their method as a string, so a method must be registered here under that name
// to be called. "Nobody", used in a test below, is left out and gets an error logged instead.
VREX_REFLECT(EventReceiver) {
    t.Base<Behaviour>();
    t.Method("Hit", &EventReceiver::Hit);
    t.Method("Say", &EventReceiver::Say);
    t.Method("Count", &EventReceiver::Count);
}
VREX_REFLECT(RootTaker) {
    t.Base<Behaviour>();
}

namespace {
// Idle and Walk swap on isWalking with no blend; the Turn trigger blends from Idle over 0.1 s, and
// Turn returns by exit time. No transition leads to Attack, so tests enter it with Play. Angle
// above 90 leads to Laugh from the other base states, but not from Laugh itself. "Arms Layer"
// names no default state, so it starts in its first, Hold.
const char* kController = R"({
  "parameters":[{"name":"Turn","type":"Trigger"},{"name":"isWalking","type":"Bool"},
                {"name":"Angle","type":"Float"},{"name":"Mode","type":"Int"}],
  "layers":[
    {"name":"Base","defaultState":"Idle","ikPass":true,
     "states":[
       {"name":"Idle","length":1,"loop":true,"transitions":[
          {"destination":"Turn","conditions":[{"mode":"If","parameter":"Turn"}],"duration":0.1},
          {"destination":"Walk","conditions":[{"mode":"If","parameter":"isWalking"}],"duration":0}]},
       {"name":"Walk","length":1,"loop":true,"rootVelocity":[0,0,2],"transitions":[
          {"destination":"Idle","conditions":[{"mode":"IfNot","parameter":"isWalking"}],"duration":0}]},
       {"name":"Turn","length":0.5,"tag":"turning","transitions":[
          {"destination":"Idle","hasExitTime":true,"exitTime":1,"duration":0}]},
       {"name":"Attack","length":2,"events":[{"time":1,"functionName":"Hit"}]},
       {"name":"Laugh","length":1}],
     "anyStateTransitions":[
       {"destination":"Laugh","conditions":[{"mode":"Greater","parameter":"Angle","threshold":90}],
        "duration":0,"canTransitionToSelf":false}]},
    {"name":"Arms Layer","defaultWeight":0,"states":[{"name":"Hold","length":1,"loop":true}]}]})";

struct AnimatorFixture : ::testing::Test {
    // Tests here provoke errors on purpose, so console output is turned off; LogCapture still sees
    // the messages. The setting is static and outlives the fixture, which is why the destructor
    // turns it back on.
    AnimatorFixture() {
        Log::SetConsoleEnabled(false);
        auto c = std::make_unique<AnimatorController>();
        // Ownership moves to the runtime's assets; the raw pointer kept here is good for as long
        // as rt lives.
        controller = static_cast<AnimatorController*>(rt.Assets().AddAsset(std::move(c), "anim/npc"));
        Json data = Json::parse(kController);
        // The top-level keys go through reflection one by one, so a misspelt or unregistered key
        // fails with its name in the message.
        for (auto& [key, value] : data.items()) {
            EXPECT_TRUE(SetFieldJson(*controller, key, value)) << key;
        }
        go = GameObject::Create("Npc");
        receiver = go->AddComponent<EventReceiver>();
        animator = go->AddComponent<Animator>();
        animator->SetController(controller);
    }
    ~AnimatorFixture() override { Log::SetConsoleEnabled(true); }
    void Frames(int n) { rt.StepFrames(n, 0.02f); }

    // Declared before rt, so it is built first and destroyed last, covering the runtime's start
    // and shutdown.
    LogCapture log;
    Runtime rt{RuntimeOptions{}};
    AnimatorController* controller = nullptr;
    GameObject* go = nullptr;
    EventReceiver* receiver = nullptr;
    Animator* animator = nullptr;
};
} // namespace

TEST_F(AnimatorFixture, TriggerTransitionReachesItsStateAndTheTriggerResets) {
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->SetTrigger("Turn");
    // A trigger reads as a bool: true while pending, false once a transition has used it. It is
    // used when the blend starts, not when it ends.
    EXPECT_TRUE(animator->GetBool("Turn"));
    Frames(1);
    EXPECT_FALSE(animator->GetBool("Turn")); // consumed by the transition
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Base.Turn"));
    Frames(5); // the 0.1 s blend
    EXPECT_FALSE(animator->IsInTransition(0));
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Turn"));
    EXPECT_TRUE(info.IsTag("turning"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    // The turn clip plays to its end, then its exit-time transition leads back.
    Frames(19);
    // Turn's clock runs from the start of the blend: 5 blend frames and these 19 make 0.48 s of
    // its 0.5 s. Two more make 0.52 s, past the exit time of 1.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Turn"));
    Frames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator->GetBool("Turn"));
}

TEST_F(AnimatorFixture, EventAtHalfOfATwoSecondClipFiresOnceAtOneSecond) {
    rt.StepFrames(1, 0.02f);
    animator->Play("Attack");
    // Play does not advance game time, so this is the moment the clip starts.
    double start = rt.gameTime;
    Frames(150);
    ASSERT_EQ(receiver->calls, std::vector<std::string>{"Hit"});
    // An event is noticed at the end of a frame, so it may come one frame of 0.02 s late; the
    // extra 0.001 absorbs rounding.
    EXPECT_NEAR(receiver->times[0] - start, 1.0, 0.021);
    // The clip does not loop: its normalised time goes on past 1 and nothing fires again.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.4f);
}

TEST_F(AnimatorFixture, BoolFloatAndAnyStateTransitions) {
    // Both walking transitions have a duration of 0, so one frame is enough to finish each change
    // of state.
    animator->SetBool("isWalking", true);
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    animator->SetBool("isWalking", false);
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Angle stays at 120, so the any-state condition holds on later frames too. Without
    // canTransitionToSelf being false, Laugh would restart again and again and its time would not
    // grow.
    animator->SetFloat("Angle", 120);
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Laugh"));
    float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Frames(3); // no transition to itself: it keeps playing on
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
}

TEST_F(AnimatorFixture, BadNamesAreLoggedAndChangeNothing) {
    struct Case {
        std::function<void()> call;
        const char* logged;
    } cases[] = {
        {[&] { animator->SetBool("Missing", true); }, "no parameter 'Missing'"},
        {[&] { animator->SetFloat("isWalking", 1); }, "is a bool"},
        {[&] { animator->Play("Fly"); }, "no state 'Fly'"},
        {[&] { animator->SetLayerWeight("Legs", 1); }, "no layer 'Legs'"},
        {[&] { animator->SetLayerWeight(5, 1); }, "no layer 5"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a message from an earlier call cannot satisfy this check.
        log.Clear();
        c.call();
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.logged;
    }
    // No frame has run in this test: Idle is the default state, in place as soon as the controller
    // is set.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator->GetBool("isWalking"));
}

TEST_F(AnimatorFixture, LayerWeightsByNameAndIndex) {
    EXPECT_EQ(animator->LayerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Arms Layer"), 1);
    EXPECT_EQ(animator->GetLayerWeight(1), 0);
    animator->SetLayerWeight("Arms Layer", 1);
    EXPECT_EQ(animator->GetLayerWeight(1), 1);
    animator->SetLayerWeight(1, 0);
    EXPECT_EQ(animator->GetLayerWeight(1), 0);
    // A layer with weight 0 still has a current state.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Arms Layer.Hold"));
}

TEST_F(AnimatorFixture, RootMotionAppliedByTheAnimatorOrTakenByAScript) {
    animator->SetBool("isWalking", true);
    Frames(1); // into Walk (2 m/s forward)
    Vector3 start = go->transform().Position();
    Frames(10);
    // With applyRootMotion off the motion is worked out but not applied: DeltaPosition reports 2
    // m/s * 0.02 s = 0.04 m while the object stays put.
    EXPECT_EQ(go->transform().Position(), start); // not applied
    EXPECT_NEAR(animator->DeltaPosition().z, 0.04f, 1e-5f);

    animator->applyRootMotion = true;
    // Root motion is in the object's own space: a yaw of 90 degrees turns Walk's +z into world +x,
    // and 10 frames of 0.04 m give 0.4 m.
    go->transform().SetEulerAngles({0, 90, 0}); // facing +x
    Frames(10);
    EXPECT_NEAR(go->transform().Position().x, 0.4f, 1e-4f);

    // applyRootMotion stays set, yet the taker's override stops the animator from applying the
    // motion itself. EventReceiver has no such override, which is why the built-in motion worked
    // until now.
    auto* taker = go->AddComponent<RootTaker>();
    Vector3 before = go->transform().Position();
    Frames(10);
    EXPECT_EQ(taker->moves, 10);
    // Applied once per step, by the script alone.
    EXPECT_NEAR(go->transform().Position().x - before.x, 0.4f, 1e-4f);
    EXPECT_FALSE(receiver->ikLayers.empty());
    EXPECT_EQ(receiver->ikLayers.back(), 0); // the base layer asks for IK, the arms layer does not
}

TEST_F(AnimatorFixture, RestartGoesBackToTheDefaults) {
    animator->SetBool("isWalking", true);
    // Two frames bring the machine into Walk, so both the parameter and the state have something
    // to lose. No frame runs after Restart, so the defaults must be back at once.
    Frames(2);
    go->Restart();
    EXPECT_FALSE(animator->GetBool("isWalking"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorFixture, NothingMovesWhileTimeIsStopped) {
    animator->Play("Attack");
    rt.timeScale = 0;
    // At normal speed these frames would be 2 s, well past Attack's event at 1 s. With timeScale 0
    // they still run but add no time, hence the exact 0 below.
    Frames(100);
    EXPECT_TRUE(receiver->calls.empty());
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

// ---------------------------------------------------------------- the clip player

namespace {
struct ClipFixture : ::testing::Test {
    ClipFixture() { Log::SetConsoleEnabled(false); }
    ~ClipFixture() override { Log::SetConsoleEnabled(true); }
    void Frames(int n) { rt.StepFrames(n, 0.02f); }
    LogCapture log;
    Runtime rt{RuntimeOptions{}};
};
} // namespace

TEST_F(ClipFixture, PlayStopsOthersAndOnceClipsEndAtTheirLength) {
    auto* go = GameObject::Create("Arms");
    auto* anim = go->AddComponent<Animation>();
    AnimationClip* draw = AnimationClip::Create("Draw", 0.5f, WrapMode::Once);
    AnimationClip* idle = AnimationClip::Create("Idle", 1, WrapMode::Loop);
    anim->clips = {Handle<AnimationClip>(draw), Handle<AnimationClip>(idle)};
    EXPECT_TRUE(anim->Play("Idle"));
    Frames(60);
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    // 60 frames are 1.2 s, which wraps to 0.2 s in the 1 s loop.
    EXPECT_NEAR(anim->State("Idle")->time, 0.2f, 1e-3f);

    EXPECT_TRUE(anim->Play("Draw"));
    EXPECT_FALSE(anim->IsPlaying("Idle"));
    // 24 frames are 0.48 s, just short of the 0.5 s clip; the next one reaches the end, where a
    // Once clip stops and rewinds to 0.
    Frames(24);
    EXPECT_TRUE(anim->IsPlaying());
    Frames(1);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(anim->State("Draw")->time, 0);

    // Speed 0 holds the clip where it is: it stays playing.
    anim->State("Draw")->speed = 0;
    anim->Play("Draw");
    Frames(100);
    EXPECT_TRUE(anim->IsPlaying("Draw"));

    EXPECT_FALSE(anim->Play("Fire"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no clip 'Fire'"));
}

TEST_F(ClipFixture, WrapModesOfComponentAndClip) {
    auto* anim = GameObject::Create("Cam")->AddComponent<Animation>();
    AnimationClip* run = AnimationClip::Create("CameraRun", 0.4f);
    anim->clip = Handle<AnimationClip>(run);
    // The 0.4 s clip runs for 0.6 s in each mode. Once and Clamp both stop and rewind, Loop wraps
    // to 0.2 s, and ClampForever holds the last time, 0.4 s, and still counts as playing.
    struct Case {
        WrapMode mode;
        bool playingAfter;
        float timeAfter;
    } cases[] = {{WrapMode::Once, false, 0},
                 {WrapMode::Clamp, false, 0},
                 {WrapMode::Loop, true, 0.2f},
                 {WrapMode::ClampForever, true, 0.4f}};
    for (const Case& c : cases) {
        anim->SetWrapMode(c.mode);
        // Loop leaves the clip running, so without this the next case would begin with it still
        // playing.
        anim->Stop();
        anim->Play();
        Frames(30); // 0.6 s
        EXPECT_EQ(anim->IsPlaying(), c.playingAfter) << static_cast<int>(c.mode);
        EXPECT_NEAR(anim->State("CameraRun")->time, c.timeAfter, 1e-3f) << static_cast<int>(c.mode);
    }
}

TEST_F(ClipFixture, CrossFadeFadesTheOthersOut) {
    auto* anim = GameObject::Create("Cam")->AddComponent<Animation>();
    anim->clips = {Handle<AnimationClip>(AnimationClip::Create("Walk", 1, WrapMode::Loop)),
                   Handle<AnimationClip>(AnimationClip::Create("Run", 1, WrapMode::Loop))};
    anim->Play("Walk");
    Frames(5);
    anim->CrossFade("Run", 0.2f);
    EXPECT_TRUE(anim->IsPlaying("Walk"));
    EXPECT_TRUE(anim->IsPlaying("Run"));
    // The 0.2 s fade takes 10 frames; the eleventh allows for rounding. Afterwards Walk is
    // stopped, not just left playing at zero weight.
    Frames(11);
    EXPECT_FALSE(anim->IsPlaying("Walk"));
    EXPECT_TRUE(anim->IsPlaying("Run"));
    EXPECT_EQ(anim->State("Run")->weight, 1);
}

TEST_F(ClipFixture, EventsCallMethodsWithTheirArgumentAndNotOnAnInactiveObject) {
    auto* go = GameObject::Create("Candle");
    auto* receiver = go->AddComponent<EventReceiver>();
    auto* anim = go->AddComponent<Animation>();
    AnimationClip* clip = AnimationClip::Create("BlowOut", 1, WrapMode::Loop);
    clip->AddEvent({0, "Say", "start", 0, 0});
    // The string and the integer sit side by side in the event, and the method's parameter decides
    // which is passed: Say gets "start", Count gets 7.
    clip->AddEvent({0.5f, "Count", "", 7, 0});
    clip->AddEvent({0.9f, "Nobody", "", 0, 0});
    anim->clip = Handle<AnimationClip>(clip);
    anim->playAutomatically = false;
    anim->Play();
    Frames(50); // one lap, to 1.0 s: the event at 0 opens the next lap
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Say:start", "Count:7", "Say:start"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Nobody'"));

    receiver->calls.clear();
    go->SetActive(false);
    // Play refuses to start on an inactive object and says so by returning false.
    EXPECT_FALSE(anim->Play());
    Frames(50);
    EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(ClipFixture, PlaysAutomaticallyWhenShownAndAgainWhenRestarted) {
    auto* go = GameObject::Create("Fade");
    // Hidden while the clip is assigned, so that showing the object is what starts it.
    go->SetActive(false);
    auto* anim = go->AddComponent<Animation>();
    anim->clip = Handle<AnimationClip>(AnimationClip::Create("FadeIn", 1, WrapMode::Once));
    go->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("FadeIn"));
    // 0.6 s into a 1 s clip it is still playing, so the time of 0 below shows that Restart began
    // it afresh and did not just let it run on.
    Frames(30);
    go->Restart();
    EXPECT_TRUE(anim->IsPlaying("FadeIn"));
    EXPECT_EQ(anim->State("FadeIn")->time, 0);
}
