// The registries systems keep of their components, lookups by type, and the bookkeeping that
// lets the frame loop, destroy and unload cost what they touch: callback lists in execution
// order, scene roots, delayed calls and routines per behaviour, bounded fixed steps.

#include "engine/core/core_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace engine;
using namespace engine::testing;

namespace {

// Not a Component: it stands for a plain interface through which sets and lookups must still find
// a component.
struct IPingable {
    virtual ~IPingable() = default;
    virtual void Pinged() = 0;
};

class Tracked : public Recorder {};
// Derives from Component and not from Behaviour, so lookups for Behaviour must pass over it.
class PlainTracked : public Component {};
class Pingable : public Behaviour, public IPingable {
public:
    int pings = 0;
    void Pinged() override { ++pings; }
};
class Early : public Recorder {};

// Writes what the runtime reports into the journal, beside the behaviours' own callbacks.
class JournalTracker : public ComponentTracker {
public:
    void OnComponentAdded(Component&) override { Journal().push_back("t.added"); }
    void OnComponentEnabled(Component&) override { Journal().push_back("t.enabled"); }
    void OnComponentDisabled(Component&) override { Journal().push_back("t.disabled"); }
    void OnComponentDestroyed(Component&) override { Journal().push_back("t.destroyed"); }
};

// The cast turns c into the pointer type the set holds, which can be an interface. It reads the
// object, so c must still be alive; after a destroy the tests compare sizes instead.
template <typename T> bool Has(ComponentSet<T>& set, Component* c) {
    auto all = set.Snapshot();
    return std::find(all.begin(), all.end(), dynamic_cast<T*>(c)) != all.end();
}

// The dot in the suffix matters: ".Update" leaves out "a.LateUpdate", which ends in "Update" too.
// The size test comes first because the unsigned subtraction would wrap for a shorter entry.
std::vector<std::string> Only(const std::vector<std::string>& journal, std::string_view suffix) {
    std::vector<std::string> out;
    for (auto& e : journal)
        if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e);
    return out;
}

} // namespace

VREX_REFLECT(Tracked) {
    t.Base<Recorder>();
}
VREX_REFLECT(PlainTracked) {
    t.Base<Component>();
}
VREX_REFLECT(Pingable) {
    t.Base<Behaviour>();
}
VREX_REFLECT(Early) {
    t.Base<Recorder>();
    // Below the 0 that types with no order get, so Early runs ahead of Tracked.
    t.Order(-100);
}

TEST(ComponentRegistries, ASetFollowsEveryWayAComponentComesAndGoes) {
    CoreFixture f;
    // By default a set holds enabled components only; SetMembers::All also keeps disabled ones and
    // those on inactive objects.
    ComponentSet<Tracked> enabled(f.rt);
    ComponentSet<Tracked> all(f.rt, SetMembers::All);
    ComponentSet<PlainTracked> plain(f.rt);

    auto* parent = GameObject::Create("Parent");
    auto* go = GameObject::Create("A");
    go->transform().SetParent(&parent->transform());
    auto* t = go->AddComponent<Tracked>();
    auto* p = go->AddComponent<PlainTracked>();
    EXPECT_TRUE(Has(enabled, t) && Has(all, t) && Has(plain, p));

    t->SetEnabled(false);
    EXPECT_FALSE(Has(enabled, t));
    EXPECT_TRUE(Has(all, t));
    t->SetEnabled(true);
    EXPECT_TRUE(Has(enabled, t));

    // The component's own enabled flag is not touched: t leaves because its parent went inactive
    // and returns without a SetEnabled call.
    parent->SetActive(false);
    EXPECT_FALSE(Has(enabled, t) || Has(plain, p));
    EXPECT_TRUE(Has(all, t));
    parent->SetActive(true);
    EXPECT_TRUE(Has(enabled, t) && Has(plain, p));

    // Added to an inactive object: known, not enabled, until the object wakes.
    auto* sleeper = GameObject::Create("Sleeper");
    sleeper->SetActive(false);
    auto* s = sleeper->AddComponent<Tracked>();
    EXPECT_TRUE(Has(all, s));
    EXPECT_FALSE(Has(enabled, s));
    sleeper->SetActive(true);
    EXPECT_TRUE(Has(enabled, s));

    // Templates take no part.
    GameObject::Create("Template", f.rt.TemplateScene())->AddComponent<Tracked>();
    // These are t and s; the template's component is not counted.
    EXPECT_EQ(all.Size(), 2u);

    Destroy(parent);
    EXPECT_TRUE(Has(enabled, t)); // until the end of the frame
    f.Frames(1);
    EXPECT_EQ(enabled.Size(), 1u);
    EXPECT_EQ(all.Size(), 1u);
    EXPECT_TRUE(plain.Empty());
    f.rt.DestroyImmediate(s);
    EXPECT_TRUE(enabled.Empty() && all.Empty());
}

TEST(ComponentRegistries, ReportsComeJustBeforeEnableAndDisableAndAfterDestroy) {
    CoreFixture f;
    JournalTracker tracker;
    f.rt.Track<Tracked>(tracker);
    auto* go = GameObject::Create("A");
    go->AddComponent<Tracked>();
    go->SetActive(false);
    go->SetActive(true);
    f.rt.DestroyImmediate(go);
    // tracker is declared after f and so is destroyed first; it is taken out of the runtime while
    // both still exist.
    f.rt.Untrack(tracker);
    // Read in pairs: t. is the tracker, r. the component. Destroying an enabled object first goes
    // through the disable pair, and in the last pair the order turns round: OnDestroy, then
    // t.destroyed.
    const std::vector<std::string> want{"t.added",    "r.Awake",     "t.enabled",   "r.OnEnable",
                                        "t.disabled", "r.OnDisable", "t.enabled",   "r.OnEnable",
                                        "t.disabled", "r.OnDisable", "r.OnDestroy", "t.destroyed"};
    EXPECT_EQ(Journal(), want);
}

TEST(ComponentRegistries, LateTrackersAndInterfacesAndTheRuntimesOwnSets) {
    CoreFixture f;
    auto* a = GameObject::Create("A")->AddComponent<Pingable>();
    GameObject::Create("B")->AddComponent<Tracked>();
    auto* c = GameObject::Create("C")->AddComponent<Pingable>();
    c->SetEnabled(false);

    // A set made after the components exist starts with those enabled now.
    ComponentSet<IPingable> pingables(f.rt);
    EXPECT_EQ(pingables.Snapshot(), std::vector<IPingable*>{a});
    pingables.ForEach([](IPingable& p) { p.Pinged(); });
    EXPECT_EQ(a->pings, 1);

    auto& kept = f.rt.Enabled<Pingable>();
    EXPECT_EQ(&kept, &f.rt.Enabled<Pingable>());
    c->SetEnabled(true);
    EXPECT_EQ(kept.Snapshot(), (std::vector<Pingable*>{a, c}));
}

TEST(ComponentRegistries, TransformsAreReportedLikeAnyOtherComponent) {
    CoreFixture f;
    ComponentSet<Transform> transforms(f.rt);
    // The set exists before the load, so this covers transforms made by scene loading as well as
    // by Create. Off arrives inactive and stays out.
    f.rt.LoadSceneFromJson(Json::parse(R"({"objects": [{"name": "On"}, {"name": "Off", "active": false}]})"),
                           "Level", "level.json");
    auto* made = GameObject::Create("Made");
    auto names = [&] {
        std::vector<std::string> out;
        for (Transform* t : transforms.Snapshot())
            out.push_back(t->Name());
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Made", "On"}));
    made->SetActive(false);
    f.rt.Find("Off", true)->SetActive(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"Off", "On"}));
}

TEST(ComponentRegistries, AWalkSurvivesACallbackThatDestroysAndAddsMembers) {
    CoreFixture f;
    ComponentSet<Tracked> set(f.rt);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 40; ++i) {
        objects.push_back(GameObject::Create("o" + std::to_string(i)));
        objects.back()->AddComponent<Tracked>();
    }
    // o0 destroys o1, o2 destroys o3 and so on up to o38, so 20 of the 40 are visited. The 20
    // newcomers wait for the next walk.
    int visited = 0;
    set.ForEach([&](Tracked& t) {
        ++visited;
        // Each one visited destroys the next one and adds a newcomer.
        auto it = std::find(objects.begin(), objects.end(), &t.gameObject());
        if (it + 1 < objects.end() && *(it + 1)) {
            f.rt.DestroyImmediate(*(it + 1));
            *(it + 1) = nullptr;
        }
        GameObject::Create("late")->AddComponent<Tracked>();
    });
    EXPECT_EQ(visited, 20);
    // 40 members, less 20 destroyed, plus 20 added.
    EXPECT_EQ(set.Size(), 40u);
    visited = 0;
    set.ForEach([&](Tracked&) { ++visited; });
    EXPECT_EQ(visited, 40);
}

TEST(LookupsByType, BaseTypesInterfacesAndExactTypesOnMixedObjects) {
    CoreFixture f;
    auto* mixed = GameObject::Create("Mixed");
    auto* plain = mixed->AddComponent<PlainTracked>();
    auto* tracked = mixed->AddComponent<Tracked>();
    auto* ping = mixed->AddComponent<Pingable>();
    auto* other = GameObject::Create("Other");
    other->AddComponent<PlainTracked>();

    // The answers are kept per class: asking through one class must not answer for another.
    EXPECT_EQ(mixed->GetComponent<Recorder>(), tracked);
    EXPECT_EQ(other->GetComponent<Recorder>(), nullptr);
    // plain was added first but is no Behaviour; tracked comes before ping, so it is the answer.
    EXPECT_EQ(mixed->GetComponent<Behaviour>(), tracked);
    // The transform is on the object from its creation, ahead of the components added here.
    EXPECT_EQ(mixed->GetComponent<Component>(), &mixed->transform());
    EXPECT_EQ(mixed->GetComponent<IPingable>(), static_cast<IPingable*>(ping));
    EXPECT_EQ(other->GetComponent<IPingable>(), nullptr);
    EXPECT_EQ(mixed->GetComponents<Behaviour>(), (std::vector<Behaviour*>{tracked, ping}));
    EXPECT_EQ(mixed->GetComponent<PlainTracked>(), plain);
    EXPECT_EQ(f.rt.FindObjectsOfType<PlainTracked>().size(), 2u);
    EXPECT_EQ(f.rt.FindObjectsOfType<IPingable>(), std::vector<IPingable*>{ping});
    // Kept answers must not outlive the component: the lookup for Behaviour now has to move on to
    // ping.
    f.rt.DestroyImmediate(tracked);
    EXPECT_EQ(mixed->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(mixed->GetComponent<Behaviour>(), ping);
}

TEST(CallbackLists, ExecutionOrderThenCreationOrderSurvivesReEnablingAndReactivation) {
    CoreFixture f;
    auto make = [](const char* label, bool early) {
        auto* go = GameObject::Create(label);
        // Early* and Tracked* have no common type for the conditional, so one side is cast to
        // Recorder*.
        Recorder* r = early ? static_cast<Recorder*>(go->AddComponent<Early>()) : go->AddComponent<Tracked>();
        r->label = label;
        return r;
    };
    Recorder* a = make("a", false);
    Recorder* b = make("b", false);
    Recorder* c = make("c", false);
    f.Frames(1);
    // b leaves by its own flag and a through its object, then they return as b, a; their places
    // must still be a, b.
    b->SetEnabled(false);
    a->gameObject().SetActive(false);
    f.Frames(1);
    // Back in their places, whatever order they come back in; a newcomer that runs early
    // goes ahead of all of them.
    b->SetEnabled(true);
    a->gameObject().SetActive(true);
    Recorder* e = make("e", true);
    f.Frames(1); // e starts
    Journal().clear();
    f.Frames(1);
    // e leads by its order of -100; the others share order 0 and follow creation order.
    EXPECT_EQ(Only(Journal(), ".Update"),
              (std::vector<std::string>{"e.Update", "a.Update", "b.Update", "c.Update"}));
    EXPECT_EQ(Only(Journal(), ".LateUpdate"),
              (std::vector<std::string>{"e.LateUpdate", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
    (void)c;
    (void)e;
}

TEST(CallbackLists, LeavingAndJoiningInOneFrameKeepsEveryoneInItsPlace) {
    CoreFixture f;
    std::vector<Recorder*> r;
    for (const char* label : {"a", "b", "c"}) {
        r.push_back(GameObject::Create(label)->AddComponent<Tracked>());
        r.back()->label = label;
    }
    f.Frames(1);
    // A hole and a newcomer in the same frame, then each of the others leaves in turn.
    r[0]->SetEnabled(false);
    r.push_back(GameObject::Create("d")->AddComponent<Tracked>());
    r.back()->label = "d";
    f.Frames(1);
    r[2]->SetEnabled(false);
    Journal().clear();
    f.Frames(1);
    EXPECT_EQ(Only(Journal(), ".Update"), (std::vector<std::string>{"b.Update", "d.Update"}));
    // c is already disabled, so destroying it must not disturb the entries of b and d. Then b
    // leaves through its object.
    f.rt.DestroyImmediate(r[2]);
    r[1]->gameObject().SetActive(false);
    Journal().clear();
    f.Frames(1);
    EXPECT_EQ(Only(Journal(), ".Update"), (std::vector<std::string>{"d.Update"}));
}

TEST(CallbackLists, ABehaviourDisabledBeforeItsStartStartsAtItsFirstEnabledFrame) {
    CoreFixture f;
    auto* r = GameObject::Create("A")->AddComponent<Tracked>();
    r->SetEnabled(false);
    f.Frames(3);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r.Start"), 0);
    r->SetEnabled(true);
    // One Start and two Updates in two frames: the first Update comes in the same frame as Start.
    f.Frames(2);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r.Start"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r.Update"), 2);
}

TEST(SceneRoots, StayInOrderWhateverIsDestroyedAndInWhatOrder) {
    CoreFixture f;
    Scene& scene = f.rt.ActiveScene();
    std::vector<GameObject*> roots;
    for (int i = 0; i < 600; ++i)
        roots.push_back(GameObject::Create("root" + std::to_string(i)));
    std::vector<GameObject*> doomed, kept;
    // Every third root goes: 1, 4, 7 and so on, 200 of the 600.
    for (std::size_t i = 0; i < roots.size(); ++i)
        (i % 3 == 1 ? doomed : kept).push_back(roots[i]);
    std::shuffle(doomed.begin(), doomed.end(), std::mt19937(5));
    for (GameObject* g : doomed)
        f.rt.DestroyImmediate(g);
    EXPECT_EQ(scene.RootObjects(), kept);
    // kept[7] is root11: roots 1, 4, 7 and 10 before it are gone, so its index falls from 11 to 7.
    EXPECT_EQ(kept[7]->transform().GetSiblingIndex(), 7);
}

TEST(SceneRoots, UnloadingTakesEveryRootWhatEverTheirOnDestroyDoes) {
    class Hooked : public Behaviour {
    public:
        std::function<void()> onDestroy;
        void OnDestroy() override {
            if (onDestroy) onDestroy();
        }
    };
    CoreFixture f;
    // Handles, because they read as empty once their object is destroyed; a raw pointer could not
    // be tested.
    std::vector<Handle<GameObject>> roots;
    for (int i = 0; i < 6; ++i)
        roots.emplace_back(GameObject::Create("root" + std::to_string(i)));
    auto hook = [&](int i, std::function<void()> fn) {
        roots[static_cast<std::size_t>(i)]->AddComponent<Hooked>()->onDestroy = std::move(fn);
    };
    // Each hook changes the list of roots during the unload: root0 destroys a later root, root1
    // moves root4 to another scene, and root2 takes root5 as a child while being destroyed itself.
    hook(0, [&] { f.rt.DestroyImmediate(roots[3].Get()); });
    hook(1, [&] { f.rt.DontDestroyOnLoad(roots[4].Get()); });
    hook(2, [&] { roots[5]->transform().SetParent(&roots[2]->transform()); });
    f.rt.LoadSceneFromJson(Json::parse(R"({"objects": []})"), "Next", "next.json");
    for (int i : {0, 1, 2, 3, 5})
        EXPECT_FALSE(roots[static_cast<std::size_t>(i)]) << i;
    ASSERT_TRUE(roots[4]);
    EXPECT_EQ(roots[4]->GetScene(), &f.rt.PersistentScene());
    EXPECT_EQ(f.rt.PersistentScene().RootObjects(), std::vector<GameObject*>{roots[4].Get()});
}

namespace {
class Caller : public Behaviour {
public:
    int calls = 0;
    void Call() { ++calls; }
    Routine Short() { co_await WaitForNextFrame(); }
    // Never finishes by itself, so it counts as running until it is stopped.
    Routine Long() {
        for (;;)
            co_await WaitForNextFrame();
    }
};
} // namespace

// Short is not registered, so it can be started from its Routine but not by name.
VREX_REFLECT(Caller) {
    t.Base<Behaviour>();
    t.Method("Call", &Caller::Call);
    t.Routine("Long", &Caller::Long);
}

TEST(PerBehaviourBookkeeping, DelayedCallsAndRoutinesAreCountedRight) {
    CoreFixture f;
    auto* a = GameObject::Create("A")->AddComponent<Caller>();
    auto* b = GameObject::Create("B")->AddComponent<Caller>();
    // Both are due at 0.01, the repeat next at 0.03. One frame lets each fire once, and the cancel
    // comes before the third call: calls stays 2.
    a->Invoke("Call", 0.01f);
    a->InvokeRepeating("Call", 0.01f, 0.02f);
    b->Invoke("Call", 1);
    EXPECT_TRUE(a->IsInvoking("Call"));
    f.Frames(1);
    a->CancelInvoke("Call");
    EXPECT_FALSE(a->IsInvoking());
    EXPECT_TRUE(b->IsInvoking());
    // No method is registered under this name. The entry must go when it falls due and leave b's
    // pending Call alone.
    b->Invoke("Missing", 0);
    f.Frames(1);
    EXPECT_TRUE(b->IsInvoking());
    EXPECT_FALSE(b->IsInvoking("Missing"));
    EXPECT_EQ(a->calls, 2);

    // Many short routines come and go; the long one is still found by name.
    for (int i = 0; i < 100; ++i) {
        a->StartCoroutine(a->Short());
        if (i == 50) a->StartCoroutine("Long");
        // Two frames on every seventh pass, none otherwise, so several Short routines wait
        // together and end together. Long joins among those started from i = 50 to 56.
        f.Frames(i % 7 == 0 ? 2 : 0);
    }
    b->StartCoroutine("Long");
    f.Frames(3);
    // The Short routines have all ended; a's Long and b's Long remain.
    EXPECT_EQ(f.rt.RunningRoutines(), 2u);
    a->StopCoroutine("Long");
    f.Frames(1);
    EXPECT_EQ(f.rt.RunningRoutines(), 1u);
}

TEST(FixedSteps, ATinyStepCannotHangAFrame) {
    CoreFixture f;
    GameObject::Create("A")->AddComponent<Tracked>();
    // At a billionth of a second per step, one millisecond would need a million steps.
    f.rt.fixedDeltaTime = 1e-9f;
    f.rt.maximumFixedStepsPerFrame = 50;
    f.Frames(2);
    EXPECT_EQ(f.rt.fixedStepCount, 100);
    // Both frames stopped at the cap of 50, but the warning comes once.
    EXPECT_EQ(f.log.Count(LogLevel::Warning), 1);
    // With a sound step again, the dropped backlog does not come back.
    f.rt.fixedDeltaTime = 0.02f;
    f.Frames(1);
    // One step for the new frame and none for the time dropped earlier.
    EXPECT_EQ(f.rt.fixedStepCount, 101);
}
