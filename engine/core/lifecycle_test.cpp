// Callbacks that change the world under the frame loop: adding, deactivating, destroying and
// stopping from inside Awake, OnEnable, Start, Update, OnDisable, OnDestroy and routines.

#include "engine/core/core_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace engine;
using namespace engine::testing;

namespace {
// Matches whole entries of the form label, dot, callback name, such as "r.OnEnable". A Recorder
// whose label is left alone writes as "r", so a test with two recorders relabels one to tell them
// apart.
int Count(const std::string& entry) {
    auto& j = Journal();
    return static_cast<int>(std::count(j.begin(), j.end(), entry));
}

// Runs a test-supplied action from one of its callbacks.
class Hook : public Recorder {
public:
    // An empty function is skipped, so a test sets just the callbacks it needs. The overrides
    // below journal through Recorder first and run the action second: the entry is written even
    // when the action destroys this component.
    std::function<void(Hook&)> onAwake, onStart, onUpdate, onDisable, onDestroy;
    void Awake() override {
        Recorder::Awake();
        if (onAwake) onAwake(*this);
    }
    void Start() override {
        Recorder::Start();
        if (onStart) onStart(*this);
    }
    void Update() override {
        Recorder::Update();
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override {
        Recorder::OnDisable();
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        if (onDestroy) onDestroy(*this);
    }
};
class EarlyHook : public Hook {};
// Overrides no callback, so adding one changes the component list without adding journal entries.
class Plain : public Behaviour {};

// Has no end of its own: once started it stays in the running count until something stops it. The
// counter is held by reference and must outlive the routine. It goes up after the wait, so a
// routine that is started but not resumed leaves it at 0.
Routine Forever(int& steps) {
    for (;;) {
        co_await WaitForNextFrame();
        ++steps;
    }
}
} // namespace

VREX_REFLECT(Hook) {
    t.Base<Recorder>();
}
VREX_REFLECT(EarlyHook) {
    t.Base<Hook>();
    // A lower order runs earlier, so this type sorts ahead of a plain Hook or Recorder.
    t.Order(-100);
}
VREX_REFLECT(Plain) {
    t.Base<Behaviour>();
}

// The count of 1 after the second component arrives is the point: a pass that enabled the whole
// object again would give 2. The off and on that follow add one disable and one enable, ending at
// 2 and 1.
TEST(EnablePairs, AddingAComponentAtRunTimeDoesNotReEnableTheOthers) {
    CoreFixture f;
    auto* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    f.Frames(1);
    go->AddComponent<Plain>();
    EXPECT_EQ(Count("r.OnEnable"), 1);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Count("r.OnEnable"), 2);
    EXPECT_EQ(Count("r.OnDisable"), 1);
}

TEST(EnablePairs, EnableAndDeactivateInsideAwake) {
    struct Case {
        const char* name;
        bool startEnabled;
        std::function<void(Hook&)> awake;
        // Counts expected right after the first activation, before the restart.
        int enables, disables;
    };
    const std::vector<Case> cases{
        {"enables itself", false, [](Hook& h) { h.SetEnabled(true); }, 1, 0},
        {"deactivates its object", true, [](Hook& h) { h.gameObject().SetActive(false); }, 0, 0},
        {"disables itself", true, [](Hook& h) { h.SetEnabled(false); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoreFixture f;
        auto* go = GameObject::Create("A");
        // Keeps Awake from running while the enabled flag and the action are set; SetActive(true)
        // then sets it off. Awake reaches a disabled component as well, which is how the first
        // case can enable itself from there.
        go->SetActive(false);
        auto* h = go->AddComponent<Hook>();
        h->SetEnabled(c.startEnabled);
        h->onAwake = c.awake;
        go->SetActive(true);
        // These are totals, so each round relies on a journal that the new fixture starts empty.
        EXPECT_EQ(Count("r.OnEnable"), c.enables);
        EXPECT_EQ(Count("r.OnDisable"), c.disables);
        // Whatever the first activation did, a restart pairs its calls.
        h->SetEnabled(true);
        // With the action still in place, an Awake during the restart would disable or deactivate
        // again and spoil the pairing.
        h->onAwake = nullptr;
        go->Restart();
        // Compares the difference because the cases arrive here with different totals. A hook that
        // ends up enabled has one more OnEnable than OnDisable, however many pairs came before.
        EXPECT_EQ(Count("r.OnEnable") - Count("r.OnDisable"), 1);
    }
}

// The object starts with two components and grows by eight within a single callback, while the
// engine is still handing that callback out. A loop that held on to positions in the old list
// would break here.
TEST(CallbacksThatChangeTheWorld, AddingComponentsInOnDisableAndOnDestroy) {
    CoreFixture f;
    auto* go = GameObject::Create("A");
    auto* h = go->AddComponent<Hook>();
    go->AddComponent<Plain>();
    h->onDisable = [](Hook& self) {
        for (int i = 0; i < 8; ++i)
            self.gameObject().AddComponent<Plain>();
    };
    h->onDestroy = h->onDisable;
    f.Frames(1);
    go->SetActive(false);
    EXPECT_EQ(Count("r.OnDisable"), 1);
    // Switched on again so that the destruction has an enabled component to disable, which runs
    // the growing action for OnDisable and then for OnDestroy.
    go->SetActive(true);
    // Destroy takes effect with the frame that follows, not in this call.
    Destroy(go);
    f.Frames(1);
    EXPECT_EQ(Count("r.OnDestroy"), 1);
    EXPECT_EQ(f.rt.Find("A", true), nullptr);
}

// A is created first, so its Start comes before B's in the same frame. B gets its OnDestroy
// although it had no Start, and A, labelled "r", still updates in both frames.
TEST(CallbacksThatChangeTheWorld, StartDestroysAnotherThatHasNotStarted) {
    CoreFixture f;
    auto* a = GameObject::Create("A")->AddComponent<Hook>();
    auto* b = GameObject::Create("B");
    b->AddComponent<Recorder>()->label = "b";
    // Captures a raw pointer, which holds up because Start runs once and nothing reads b after
    // that.
    a->onStart = [b](Hook&) { Runtime::Current().DestroyImmediate(b); };
    f.Frames(2);
    EXPECT_EQ(Count("b.Start"), 0);
    EXPECT_EQ(Count("b.OnDestroy"), 1);
    EXPECT_EQ(Count("r.Update"), 2);
}

TEST(CallbacksThatChangeTheWorld, QuitFromUpdateRunsEveryUpdateOnce) {
    CoreFixture f;
    auto* a = GameObject::Create("A")->AddComponent<Hook>();
    GameObject::Create("B")->AddComponent<Recorder>()->label = "b";
    f.Frames(1);
    // The new object is labelled "c", so its own updates stay out of the two counts below. It
    // sorts ahead of the behaviour now running, which could shift a position-based loop into
    // updating that one twice.
    a->onUpdate = [](Hook& self) {
        // A new behaviour that sorts ahead of both, then a quit in the same step.
        GameObject::Create("C")->AddComponent<EarlyHook>()->label.assign(1, 'c');
        self.onUpdate = nullptr;
        Runtime::Current().Quit();
    };
    // Drops the first frame's entries, so that the counts cover the quitting frame alone.
    Journal().clear();
    f.Frames(1);
    EXPECT_EQ(Count("r.Update"), 1);
    EXPECT_EQ(Count("b.Update"), 1);
    EXPECT_TRUE(f.rt.QuitRequested());
}

TEST(CallbacksThatChangeTheWorld, ObjectMadeInOnDestroyWhileItsSceneUnloads) {
    CoreFixture f;
    auto* h = GameObject::Create("A")->AddComponent<Hook>();
    // A handle instead of a pointer, since the object may be gone by the time it is read; Get then
    // gives null.
    Handle<GameObject> made;
    h->onDestroy = [&made](Hook&) { made = GameObject::Create("MadeDuringUnload"); };
    f.Frames(1);
    f.rt.LoadSceneFromJson(Json::parse(R"({"objects": []})"), "Next", "next.json");
    f.Frames(2);
    EXPECT_EQ(f.rt.Find("MadeDuringUnload", true), nullptr);
    // Both outcomes pass: the object went with the old scene, or it lives in a loaded one. Left
    // behind in an unloaded scene, it would fail here.
    if (GameObject* g = made.Get()) {
        // If it survived, it must belong to a scene that is still loaded.
        ASSERT_NE(g->GetScene(), nullptr);
        EXPECT_TRUE(g->GetScene()->IsLoaded());
        g->SetActive(false);
    }
}

TEST(Routines, AStoppedRoutineStartsNoNestedRoutine) {
    CoreFixture f;
    auto* b = GameObject::Create("A")->AddComponent<Plain>();
    int childSteps = 0;
    int after = 0;
    // The state comes in as parameters because the coroutine frame keeps those, while captures
    // would stay in the lambda object.
    auto outer = [](Behaviour& self, int& steps, int& after) -> Routine {
        self.StopAllCoroutines();
        // The routine was stopped a line earlier, from within itself, but runs on to this await.
        // The await must neither start the child nor come back, hence both counters at 0.
        co_await Forever(steps);
        ++after;
    };
    b->StartCoroutine(outer(*b, childSteps, after));
    f.Frames(3);
    EXPECT_EQ(childSteps, 0);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(f.rt.RunningRoutines(), 0u);
}

namespace {
class ThrowingReceiver : public Behaviour {
public:
    void Hit() { throw std::runtime_error("bad hit"); }
};
class CountingReceiver : public Behaviour {
public:
    int hits = 0;
    void Hit() { ++hits; }
};
} // namespace

VREX_REFLECT(ThrowingReceiver) {
    t.Base<Behaviour>();
    t.Method("Hit", &ThrowingReceiver::Hit);
}
VREX_REFLECT(CountingReceiver) {
    t.Base<Behaviour>();
    t.Method("Hit", &CountingReceiver::Hit);
}

// The throwing component is added first, so the message meets the exception before it reaches the
// counter.
TEST(Exceptions, AThrowingReceiverDoesNotStopTheMessage) {
    CoreFixture f;
    auto* go = GameObject::Create("A");
    go->AddComponent<ThrowingReceiver>();
    auto* counter = go->AddComponent<CountingReceiver>();
    EXPECT_NO_THROW(go->SendMessage("Hit"));
    EXPECT_EQ(counter->hits, 1);
    EXPECT_TRUE(f.log.Contains("bad hit"));
}

TEST(Exceptions, PostedWorkThatThrowsAnythingIsLoggedAndTheRestRuns) {
    CoreFixture f;
    int ran = 0;
    // An int is no std::exception, so a handler for that type alone would let it through and the
    // second piece of work would not run.
    f.rt.MainThread().Post([] { throw 42; });
    f.rt.MainThread().Post([&ran] { ++ran; });
    EXPECT_NO_THROW(f.Frames(1));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(f.log.Count(LogLevel::Error), 1);
}
