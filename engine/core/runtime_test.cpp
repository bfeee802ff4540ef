/*
 * Drives small groups of game objects through a test runtime and checks callback order, object
 * lifetime, lookups, named messages, delayed calls, work from another thread, clocks and
 * coroutines. Recorder components write entries such as r.Update to the shared Journal, which
 * tests compare whole or search with IndexOf, clearing it first where setup entries would get in
 * the way. The fixture is created before any object, and f.Frames(n) then advances the engine by n
 * frames. At time scale 1 a frame adds 0.02 s of game time, so the delays below can be counted in
 * frames.
 */
#include "engine/core/core_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using namespace engine;
using namespace engine::testing;

namespace {
// Early and Late add nothing to Recorder; they exist as separate types because the execution order
// is registered per type.
class Early : public Recorder {};
class Late : public Recorder {};
class Thrower : public Behaviour {
public:
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the count shows how often Update was entered although it
        // never returns normally.
        ++updates;
        throw std::runtime_error("boom");
    }
};
// Notes the number of each message that reaches it; `Relay` sends a message of its own first.
class Numbers : public Behaviour {
public:
    std::vector<std::uint64_t> seen;
    GameObject* relayTo = nullptr;
    // The number is read while the message is being delivered; outside a delivery CurrentMessage
    // gives 0.
    void Ping() { seen.push_back(GameObject::CurrentMessage()); }
    void Relay() {
        // The nested send comes first, so the Ping below records the number that is current after
        // an inner message has ended.
        if (relayTo) relayTo->SendMessage("Ping");
        Ping();
    }
};
} // namespace

// SendMessage names its target with a string, so both methods are registered under the names the
// tests send.
VREX_REFLECT(Numbers) {
    t.Base<Behaviour>();
    t.Method("Ping", &Numbers::Ping);
    t.Method("Relay", &Numbers::Relay);
}

VREX_REFLECT(engine::testing::Recorder) {
    t.Base<Behaviour>();
    t.Field("label", &Recorder::label);
    t.Method("Ping", &Recorder::Ping);
    t.Method("PingWith", &Recorder::PingWith);
}
VREX_REFLECT(Early) {
    t.Base<Recorder>();
    // A lower order runs earlier: -100 puts Early before a plain Recorder, which sets no order,
    // and 100 puts Late after it.
    t.Order(-100);
}
VREX_REFLECT(Late) {
    t.Base<Recorder>();
    t.Order(100);
}
VREX_REFLECT(Thrower) {
    t.Base<Behaviour>();
}

namespace {
// Gives the position of the first matching entry, or -1 when there is none, so tests can compare
// two callbacks or assert that one never ran.
int IndexOf(const std::string& entry) {
    auto& j = Journal();
    auto it = std::find(j.begin(), j.end(), entry);
    return it == j.end() ? -1 : static_cast<int>(it - j.begin());
}
} // namespace

TEST(FrameLoop, CallbacksRunInOrderAndStartOnce) {
    CoreFixture f;
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    f.Frames(2);
    std::vector<std::string> expected{"r.Awake",       "r.OnEnable", "r.Start",
                                      "r.FixedUpdate", "r.Update",   "r.LateUpdate",
                                      "r.FixedUpdate", "r.Update",   "r.LateUpdate"};
    EXPECT_EQ(Journal(), expected);
    (void)r;
}

TEST(FrameLoop, ExecutionOrderThenCreationOrder) {
    CoreFixture f;
    auto* go = GameObject::Create("A");
    // Components are added in the reverse of the expected order, so creation order alone could not
    // produce the result.
    go->AddComponent<Late>()->label = "late";
    go->AddComponent<Recorder>()->label = "mid";
    go->AddComponent<Early>()->label = "early";
    // Awake and OnEnable were journalled before the labels were set; clearing leaves only entries
    // from the frame.
    Journal().clear();
    f.Frames(1);
    EXPECT_LT(IndexOf("early.Update"), IndexOf("mid.Update"));
    EXPECT_LT(IndexOf("mid.Update"), IndexOf("late.Update"));
}

TEST(FrameLoop, NoFixedStepsWhileTimeScaleIsZero) {
    CoreFixture f;
    GameObject::Create("A")->AddComponent<Recorder>();
    f.rt.timeScale = 0;
    Journal().clear();
    f.Frames(3);
    EXPECT_EQ(IndexOf("r.FixedUpdate"), -1);
    EXPECT_NE(IndexOf("r.Update"), -1);
    // Scale 0 stops the fixed steps without changing their length, and Update still runs.
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

TEST(FrameLoop, EscapingExceptionIsLoggedAndFrameGoesOn) {
    CoreFixture f;
    auto* go = GameObject::Create("Bad");
    auto* t = go->AddComponent<Thrower>();
    auto* r = go->AddComponent<Recorder>();
    Journal().clear();
    f.Frames(2);
    // Two updates in two frames show that a throwing component is neither disabled nor removed.
    EXPECT_EQ(t->updates, 2);
    EXPECT_TRUE(f.log.Contains(LogLevel::Error, "Exception in Thrower.Update on 'Bad': boom"));
    // This Recorder was added after the Thrower on the same object, so the exception did not cut
    // off the components behind it.
    EXPECT_NE(IndexOf("r.Update"), -1);
    (void)r;
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    CoreFixture f;
    auto* go = GameObject::Create("A");
    // Deactivated before the component is added; on an active object AddComponent would run Awake
    // at once.
    go->SetActive(false);
    go->AddComponent<Recorder>();
    f.Frames(1);
    EXPECT_TRUE(Journal().empty());
    go->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    go->Restart();
    EXPECT_EQ(Journal().back(), "r.OnEnable");
    // With OnDisable directly before the final OnEnable, Restart cannot have run Awake again in
    // between.
    EXPECT_EQ(Journal()[Journal().size() - 2], "r.OnDisable");
}

TEST(Lifecycle, ParentDeactivationReachesChildren) {
    CoreFixture f;
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C");
    child->transform().SetParent(&parent->transform());
    child->AddComponent<Recorder>();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag stays set while its parent is inactive, which is why reactivating the
    // parent is enough to bring it back.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(Journal().back(), "r.OnDisable");
    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST(Destroy, TakesEffectAtEndOfFrameAndHandlesReadAbsent) {
    CoreFixture f;
    auto* go = GameObject::Create("Doomed");
    auto* child = GameObject::Create("Child");
    child->transform().SetParent(&go->transform());
    Handle<GameObject> h(go);
    Handle<Recorder> hc(child->AddComponent<Recorder>());
    static Handle<GameObject> staticHandle;
    // Assigned apart from the declaration because a static is initialized only once, while the
    // test body may run several times in one process. The handle also outlives the fixture.
    staticHandle = Handle<GameObject>(go);

    struct Killer : Behaviour {
        Handle<GameObject> target;
        bool sawAlive = false;
        void Update() override {
            if (!target) return;
            Destroy(target.Get());
            // Destroy only schedules the removal: within the same Update the object still resolves
            // and still has its child.
            sawAlive = static_cast<bool>(target) && target->transform().ChildCount() == 1;
            target.Reset();
        }
    };
    auto* killer = GameObject::Create("Killer")->AddComponent<Killer>();
    killer->target = h;
    f.Frames(1);
    EXPECT_TRUE(killer->sawAlive);
    // After the frame, handles to the object and to a component on its child read as absent,
    // whether they are locals or statics.
    EXPECT_FALSE(h);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(staticHandle);
    EXPECT_NE(IndexOf("r.OnDisable"), -1);
    EXPECT_NE(IndexOf("r.OnDestroy"), -1);
    EXPECT_EQ(f.rt.Find("Doomed"), nullptr);
}

TEST(Destroy, AfterADelayInGameTime) {
    CoreFixture f;
    Handle<GameObject> h(GameObject::Create("Later"));
    Destroy(h.Get(), 0.1f);
    // Four frames make 0.08 s, short of the 0.1 s delay, and two more make 0.12 s. Frame five
    // would land on the limit itself, where float rounding could decide the result.
    f.Frames(4);
    EXPECT_TRUE(h);
    f.Frames(2);
    EXPECT_FALSE(h);
}

TEST(Queries, ComponentsInChildrenParentsAndByTag) {
    CoreFixture f;
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    a->transform().SetParent(&root->transform());
    b->transform().SetParent(&a->transform());
    auto* rb = b->AddComponent<Recorder>();
    b->SetTag("Player");
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);
    // The search upwards begins with the object itself, so b's own Transform is found before its
    // parent's.
    EXPECT_EQ(b->GetComponentInParent<Transform>(), &b->transform());
    EXPECT_EQ(f.rt.FindWithTag("Player"), b);
    EXPECT_EQ(f.rt.Find("Root/A/B"), b);
    EXPECT_EQ(b->transform().Path(), "Root/A/B");
    // Deactivating a also makes b inactive in the hierarchy, so default queries skip b and its
    // Recorder; passing true includes inactive objects.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), rb);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 0u);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 1u);
    EXPECT_EQ(f.rt.Find("B"), nullptr);
    EXPECT_EQ(f.rt.Find("B", true), b);
    // The type was registered as engine::testing::Recorder, but its name carries no namespace.
    EXPECT_EQ(rb->TypeName(), "Recorder");
}

TEST(Messages, ReachEveryReceiverAndReportMissingOnesWhenRequired) {
    CoreFixture f;
    auto* go = GameObject::Create("Target");
    auto* r1 = go->AddComponent<Recorder>();
    auto* r2 = go->AddComponent<Recorder>();
    go->SendMessage("Ping");
    go->SendMessage("Ping", 5); // a receiver without parameters still gets a call with an argument
    go->SendMessage("PingWith", 7);
    // Two Pings and one PingWith make 3 on both components, since a message reaches the two
    // Recorders on the object.
    EXPECT_EQ(r1->received, 3);
    EXPECT_EQ(r2->received, 3);
    EXPECT_EQ(r1->lastArg, 7);
    go->SendMessage("Nobody");
    // A message without a receiver is silent unless RequireReceiver is passed.
    EXPECT_EQ(f.log.Count(LogLevel::Error), 0);
    go->SendMessage("Nobody", {}, MessageOptions::RequireReceiver);
    EXPECT_TRUE(f.log.Contains(LogLevel::Error, "SendMessage Nobody has no receiver!"));
    // PingWith exists but cannot take a string, so the failure is logged as a failed call and not
    // as a missing receiver.
    go->SendMessage("PingWith", std::string("text"));
    EXPECT_TRUE(f.log.Contains(LogLevel::Error, "Failed to call function PingWith of class Recorder"));
}

TEST(Messages, UpwardsAndBroadcast) {
    CoreFixture f;
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C");
    child->transform().SetParent(&parent->transform());
    auto* rp = parent->AddComponent<Recorder>();
    auto* rc = child->AddComponent<Recorder>();
    child->SendMessageUpwards("Ping");
    parent->BroadcastMessage("Ping");
    // Each Recorder gets both messages: one climbs from child to parent, the other goes from
    // parent down to child.
    EXPECT_EQ(rp->received, 2);
    EXPECT_EQ(rc->received, 2);
}

// One call is one message wherever it is delivered; the next call, or one sent from inside a
// receiver, is another, and the outer one's number comes back when the inner one ends.
TEST(Messages, EachCallIsOneNumberedMessage) {
    CoreFixture f;
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C");
    auto* other = GameObject::Create("O");
    child->transform().SetParent(&parent->transform());
    auto* np = parent->AddComponent<Numbers>();
    auto* nc = child->AddComponent<Numbers>();
    auto* no = other->AddComponent<Numbers>();
    EXPECT_EQ(GameObject::CurrentMessage(), 0u);
    child->SendMessageUpwards("Ping");
    child->SendMessage("Ping");
    ASSERT_EQ(np->seen.size(), 1u);
    ASSERT_EQ(nc->seen.size(), 2u);
    EXPECT_EQ(np->seen[0], nc->seen[0]) << "up the chain it is the same message";
    // The second send to the child is a separate call, so it carries a new number.
    EXPECT_NE(nc->seen[1], nc->seen[0]);
    nc->relayTo = other;
    child->SendMessageUpwards("Relay");
    ASSERT_EQ(no->seen.size(), 1u);
    // The last number the child saw belongs to the outer Relay, while other saw that of the Ping
    // sent from inside it.
    EXPECT_NE(no->seen[0], nc->seen.back());
    EXPECT_EQ(nc->seen.back(), np->seen.back()) << "the parent still gets the outer message's number";
    EXPECT_EQ(GameObject::CurrentMessage(), 0u);
}

TEST(DelayedCalls, OnceRepeatingCancelAndQuery) {
    CoreFixture f;
    auto* r = GameObject::Create("A")->AddComponent<Recorder>();
    r->Invoke("Ping", 0.1f);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    f.Frames(4);
    EXPECT_EQ(r->received, 0);
    f.Frames(2);
    EXPECT_EQ(r->received, 1);
    EXPECT_FALSE(r->IsInvoking());

    r->received = 0;
    r->InvokeRepeating("Ping", 0, 0.1f);
    f.Frames(1);
    EXPECT_EQ(r->received, 1);
    f.Frames(10);
    // Eleven frames after scheduling, 0.22 s have passed, so the calls due at about 0, 0.1 and 0.2
    // s have run and the one at 0.3 s has not.
    EXPECT_EQ(r->received, 3);
    r->CancelInvoke("Ping");
    f.Frames(20);
    EXPECT_EQ(r->received, 3);

    r->Invoke("Missing", 0);
    f.Frames(1);
    EXPECT_TRUE(f.log.Contains(LogLevel::Error, "Recorder.Missing couldn't be called"));
}

TEST(MainThreadQueue, WorkPostedFromAnotherThreadRunsInTheNextFrameInOrder) {
    CoreFixture f;
    std::vector<int> seen;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            f.rt.MainThread().Post([&seen, i] { seen.push_back(i); });
    });
    // Joining first means all posts are queued before the frame. The lambdas run during Frames on
    // this thread, so seen needs no lock.
    worker.join();
    EXPECT_TRUE(seen.empty());
    f.Frames(1);
    ASSERT_EQ(seen.size(), 100u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST(Time, ScaledUnscaledAndRealClocks) {
    CoreFixture f;
    f.Frames(10);
    f.rt.timeScale = 0.5f;
    f.Frames(10);
    // Ten frames of 0.02 s and ten at half speed give 0.2 + 0.1 = 0.3 s of game time, while the
    // unscaled clock reaches 0.4 s.
    EXPECT_NEAR(Time::GameTime(), 0.3f, 1e-5);
    EXPECT_NEAR(Time::UnscaledTime(), 0.4f, 1e-5);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.4, 1e-6);
    EXPECT_EQ(Time::FrameCount(), 20);
    EXPECT_NEAR(Time::DeltaTime(), 0.01f, 1e-6);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.02f, 1e-6);
}

TEST(Lifecycle, StopAllCoroutinesEndsEveryRoutineOfTheComponentOnly) {
    CoreFixture f;
    struct Waiter : Behaviour {
        int done = 0;
        Routine Wait() {
            co_await WaitForSeconds(0.05f);
            ++done;
        }
    };
    auto* a = GameObject::Create("A")->AddComponent<Waiter>();
    auto* b = GameObject::Create("B")->AddComponent<Waiter>();
    a->StartCoroutine(a->Wait());
    a->StartCoroutine(a->Wait());
    b->StartCoroutine(b->Wait());
    a->StopAllCoroutines();
    // Five frames make 0.1 s, well past the 0.05 s wait, so b's routine finishes and a's two would
    // have too had they not been stopped.
    f.Frames(5);
    EXPECT_EQ(a->done, 0);
    EXPECT_EQ(b->done, 1);
}
