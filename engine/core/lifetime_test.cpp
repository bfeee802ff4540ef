// Callbacks that destroy things while the engine loops over them: a message receiver or an
// OnDestroy that destroys itself, its sibling, its own object or its parent. Nothing freed is
// read afterwards (the sanitizers see to that), every callback runs at most once, and what
// was destroyed is gone.

#include "engine/core/core_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using namespace engine;
using namespace engine::testing;

namespace {

// Targets are named from the point of view of the component that does the wrecking.
enum class Wreck { Self, Sibling, OwnObject, Parent, Child };

// Counts what reached each object's tally, by object name, so that destroyed ones can be read.
std::map<std::string, int>& Tally() {
    // One map for the whole program, so tests clear it before they count. Reading a name that was
    // not tallied gives 0, because operator[] inserts a zero.
    static std::map<std::string, int> t;
    return t;
}

// DestroyImmediate finishes before it returns, so self may be gone after the switch and nothing
// reads it there. Parent needs a component whose object has a parent, and Child needs at least one
// child; M in the chain has both. Only the Sibling case uses the sibling argument.
void DoWreck(Component& self, Component* sibling, Wreck what) {
    Runtime& rt = Runtime::Current();
    switch (what) {
    case Wreck::Self:
        rt.DestroyImmediate(&self);
        break;
    case Wreck::Sibling:
        rt.DestroyImmediate(sibling);
        break;
    case Wreck::OwnObject:
        rt.DestroyImmediate(&self.gameObject());
        break;
    case Wreck::Parent:
        rt.DestroyImmediate(&self.transform().Parent()->gameObject());
        break;
    case Wreck::Child:
        rt.DestroyImmediate(&self.transform().GetChild(0)->gameObject());
        break;
    }
}

// The first component of each test object: wrecks something when armed, once.
class LifeWrecker : public Behaviour {
public:
    bool armed = false;
    Wreck what = Wreck::Self;
    void Hit() {
        if (!armed) return;
        // Must come before the wrecking. Destroying this component runs OnDestroy, which calls Hit
        // again: with Self, the inner call finds armed false and returns, where otherwise it would
        // destroy the same component a second time.
        armed = false;
        // Make adds the tally last, so back() is the sibling. It is evaluated whatever the target
        // is, so the object must still list a Behaviour. No member is read after this call, since
        // the component may no longer exist.
        DoWreck(*this, GetComponents<Behaviour>().back(), what);
    }
    void OnDestroy() override {
        // Counted before Hit, because Name() reads from the object that Hit may destroy.
        ++Tally()[Name() + ".wrecker"];
        Hit();
    }
};

// The second: counts what reaches it.
class LifeTally : public Behaviour {
public:
    // Hits go under the bare name and destructions under name plus ".tally", so "M" and "M.tally"
    // count separately.
    void Hit() { ++Tally()[Name()]; }
    void OnDestroy() override { ++Tally()[Name() + ".tally"]; }
};

// Root R, its child M, M's child L; each with a wrecker then a tally.
struct Chain {
    // Plain pointers that dangle once their object is destroyed. Tests that look at an object
    // after the wreck take a Handle first or search by name.
    GameObject *r, *m, *l;
    LifeWrecker* wrecker; // M's
    Chain() {
        r = Make("R", nullptr);
        m = Make("M", r);
        l = Make("L", m);
        wrecker = m->GetComponent<LifeWrecker>();
    }
    // The order of the two components matters: the wrecker hears a message before the tally, so
    // the tally shows whether the message went on after the wreck. It is static so that a test can
    // make a lone pair without a chain.
    static GameObject* Make(const char* name, GameObject* parent) {
        auto* go = GameObject::Create(name);
        if (parent) go->transform().SetParent(&parent->transform());
        go->AddComponent<LifeWrecker>();
        go->AddComponent<LifeTally>();
        return go;
    }
};

const char* Label(Wreck w) {
    switch (w) {
    case Wreck::Self:
        return "itself";
    case Wreck::Sibling:
        return "its sibling";
    case Wreck::OwnObject:
        return "its object";
    case Wreck::Parent:
        return "its parent";
    case Wreck::Child:
        return "its child";
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return "?";
}

} // namespace

VREX_REFLECT(LifeWrecker) {
    t.Base<Behaviour>();
    // LifeTally registers the same method name, so one message reaches both components of an
    // object.
    t.Method("Hit", &LifeWrecker::Hit);
}
VREX_REFLECT(LifeTally) {
    t.Base<Behaviour>();
    t.Method("Hit", &LifeTally::Hit);
}

// The table follows from who is reached before M and who goes with it. Upwards from L with
// OwnObject: L counts its hit but is then destroyed along with M, giving -1, while R still gets
// the message and shows 1. With Parent, R takes the whole chain along, so the three are -1
// whichever way the message came.
TEST(LifetimesUnderCallbacks, AMessageReceiverDestroysItselfItsSiblingItsObjectOrItsParent) {
    enum class Send { ToM, UpwardsFromL, BroadcastFromR };
    struct Case {
        Send send;
        Wreck what;
        int r, m, l; // hits each tally saw; -1: the object is gone
    };
    const std::vector<Case> cases{
        {Send::ToM, Wreck::Self, 0, 1, 0},
        {Send::ToM, Wreck::Sibling, 0, -1, 0},
        {Send::ToM, Wreck::OwnObject, 0, -1, -1},
        {Send::ToM, Wreck::Parent, -1, -1, -1},
        {Send::UpwardsFromL, Wreck::Self, 1, 1, 1},
        {Send::UpwardsFromL, Wreck::Sibling, 1, -1, 1},
        {Send::UpwardsFromL, Wreck::OwnObject, 1, -1, -1},
        {Send::UpwardsFromL, Wreck::Parent, -1, -1, -1},
        {Send::BroadcastFromR, Wreck::Self, 1, 1, 1},
        {Send::BroadcastFromR, Wreck::Sibling, 1, -1, 1},
        {Send::BroadcastFromR, Wreck::OwnObject, 1, -1, -1},
        {Send::BroadcastFromR, Wreck::Parent, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.send == Send::ToM            ? "message to M"
                                 : c.send == Send::UpwardsFromL ? "upwards from L"
                                                                : "broadcast from R") +
                     ", M's receiver destroys " + Label(c.what));
        CoreFixture f;
        Tally().clear();
        Chain chain;
        Handle<GameObject> r(chain.r), m(chain.m), l(chain.l);
        // Needed for Sibling: M itself survives there, so the object's handle alone could not show
        // that its tally is gone.
        Handle<Component> mTally(chain.m->GetComponent<LifeTally>());
        chain.wrecker->armed = true;
        chain.wrecker->what = c.what;
        switch (c.send) {
        case Send::ToM:
            chain.m->SendMessage("Hit");
            break;
        case Send::UpwardsFromL:
            chain.l->SendMessageUpwards("Hit");
            break;
        case Send::BroadcastFromR:
            chain.r->BroadcastMessage("Hit");
            break;
        }
        // Tells "destroyed" (-1) from "alive but not reached" (0). For a message to M that
        // destroys the sibling, the map would read 0 for M; the empty tally handle turns that into
        // -1.
        auto seen = [](const Handle<GameObject>& h, const Handle<Component>* tally, const char* name) {
            if (!h || (tally && !*tally)) return -1;
            return Tally()[name];
        };
        EXPECT_EQ(seen(r, nullptr, "R"), c.r);
        EXPECT_EQ(seen(m, &mTally, "M"), c.m);
        EXPECT_EQ(seen(l, nullptr, "L"), c.l);
        // Another frame makes the engine loop over what is left, so a stale entry for a destroyed
        // object would be touched while the test still watches.
        f.Frames(1);
    }
}

// M is already being destroyed when its OnDestroy destroys something else, which may be the very
// object or parent whose destruction is under way. The second request must not run a callback
// twice.
TEST(LifetimesUnderCallbacks, AnOnDestroyDestroysItsSiblingItsObjectItsParentOrItsChild) {
    struct Case {
        bool fromRoot; // Destroy(R) at the end of the frame, or DestroyImmediate(M)
        Wreck what;
    };
    std::vector<Case> cases;
    // Two ways to begin times four targets makes eight cases.
    for (bool fromRoot : {true, false})
        for (Wreck w : {Wreck::Sibling, Wreck::OwnObject, Wreck::Parent, Wreck::Child})
            cases.push_back({fromRoot, w});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fromRoot ? "R destroyed" : "M destroyed at once") +
                     ", M's OnDestroy destroys " + Label(c.what));
        CoreFixture f;
        Tally().clear();
        Chain chain;
        chain.wrecker->armed = true;
        chain.wrecker->what = c.what;
        if (c.fromRoot) {
            // Destroy waits for the frame to end, so a frame must run before the checks;
            // DestroyImmediate below is done when it returns.
            Destroy(chain.r);
            f.Frames(1);
        } else {
            f.rt.DestroyImmediate(chain.m);
        }
        // R goes when it was the starting point or when M's OnDestroy takes its parent. If M is
        // destroyed at once and wrecks its child, R stays and its tallies read 0.
        const bool rGoes = c.fromRoot || c.what == Wreck::Parent;
        // M and L go in all eight cases, as L hangs under M. A tally of 2 would mean a repeated
        // OnDestroy, and 0 a skipped one.
        for (const char* name : {"M", "L"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(Tally()[std::string(name) + ".wrecker"], 1);
            EXPECT_EQ(Tally()[std::string(name) + ".tally"], 1);
            EXPECT_EQ(f.rt.Find(name, true), nullptr);
        }
        EXPECT_EQ(Tally()["R.wrecker"], rGoes ? 1 : 0);
        EXPECT_EQ(Tally()["R.tally"], rGoes ? 1 : 0);
        EXPECT_EQ(f.rt.Find("R", true) == nullptr, rGoes);
        f.Frames(1);
    }
}

// Starts from one component rather than the object. Its OnDestroy then destroys M while that
// component is half way out, so the object's own pass must not call it again: M.wrecker stays at
// 1, and the sibling and the child L still get their turn.
TEST(LifetimesUnderCallbacks, AComponentWhoseOnDestroyDestroysItsObject) {
    CoreFixture f;
    Tally().clear();
    Chain chain;
    chain.wrecker->armed = true;
    chain.wrecker->what = Wreck::OwnObject;
    f.rt.DestroyImmediate(chain.wrecker);
    EXPECT_EQ(Tally()["M.wrecker"], 1);
    EXPECT_EQ(Tally()["M.tally"], 1);
    EXPECT_EQ(Tally()["L.tally"], 1);
    EXPECT_EQ(f.rt.Find("M", true), nullptr);
    f.Frames(1);
}

namespace {
class SelfDestructThenThrow : public Behaviour {
public:
    void Update() override { Boom(); }
    // After the first line this object is gone. The throw uses a literal and no member, so the
    // exception itself reads nothing of it, and whoever catches it must not ask the component for
    // its name or state.
    void Boom() {
        Runtime::Current().DestroyImmediate(&gameObject());
        throw std::runtime_error("after the end");
    }
};

// Owns an event list whose first call destroys the owner, list and all.
class ListOwner : public Behaviour {
public:
    // Lives inside the component, so the storage of the calls goes away while Invoke is still
    // working through them.
    EventList list;
    void Vanish() { Runtime::Current().DestroyImmediate(&gameObject()); }
};
} // namespace

VREX_REFLECT(SelfDestructThenThrow) {
    t.Base<Behaviour>();
    t.Method("Boom", &SelfDestructThenThrow::Boom);
}
VREX_REFLECT(ListOwner) {
    t.Base<Behaviour>();
    // A persistent call finds its method by this name, just as a message does.
    t.Method("Vanish", &ListOwner::Vanish);
}

TEST(LifetimesUnderCallbacks, ACallbackThatDestroysItselfAndThenThrowsIsLoggedWithoutReadingIt) {
    CoreFixture f;
    GameObject::Create("Gone")->AddComponent<SelfDestructThenThrow>();
    GameObject::Create("Stays")->AddComponent<Recorder>();
    // Two frames, to show that the object that threw in the first is not updated in the second,
    // while the Recorder beside it gets both updates.
    f.Frames(2);
    EXPECT_TRUE(f.log.Contains("after the end"));
    EXPECT_EQ(f.rt.Find("Gone", true), nullptr);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r.Update"), 2);

    // The same through a message.
    auto* receiver = GameObject::Create("Receiver");
    receiver->AddComponent<SelfDestructThenThrow>();
    receiver->SendMessage("Boom");
    // The log still holds the error from Update, so the message adds the second. Had the first
    // object thrown again in frame two, this would be 3.
    EXPECT_EQ(f.log.Count(LogLevel::Error), 2);
    EXPECT_EQ(f.rt.Find("Receiver", true), nullptr);
}

TEST(LifetimesUnderCallbacks, AnEventListWhoseCallDestroysTheListsOwnerRunsItsOtherCalls) {
    CoreFixture f;
    Tally().clear();
    auto* owner = GameObject::Create("Owner");
    auto* lists = owner->AddComponent<ListOwner>();
    auto* other = Chain::Make("Other", nullptr);
    // A call holds its target, the component type, the method name and an argument, here left
    // empty. The destroying call comes first, so the second can run only if Invoke no longer
    // depends on the list.
    lists->list.persistentCalls = {{Handle<GameObject>(owner), "ListOwner", "Vanish", {}},
                                   {Handle<GameObject>(other), "LifeTally", "Hit", {}}};
    lists->list.Invoke();
    EXPECT_EQ(f.rt.Find("Owner", true), nullptr);
    // From Invoke on, owner and lists point to destroyed objects, so the checks go by name.
    EXPECT_EQ(Tally()["Other"], 1);
}
