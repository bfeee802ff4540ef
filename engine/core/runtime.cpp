/*
 * Runs the engine's world: it owns the objects, scenes, systems, routines and delayed calls, and
 * advances them frame by frame. Step fixes the order in which callbacks run, and destroys and
 * scene loads that were asked for during a frame are carried out near its end. User callbacks may
 * create, destroy, enable or stop almost anything, so loops that call out hold handles, walk by
 * index up to a count taken beforehand, or leave holes that are closed later. Flags such as
 * awoken, enableDelivered and tearingDown are set before the call they guard, which keeps
 * re-entrant calls from delivering it twice.
 */
#include "engine/core/runtime.h"

#include "engine/core/behaviour.h"
#include "engine/core/data_json.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/routine_state.h"
#include "engine/core/scene_loader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

namespace engine {
namespace {
// The runtime that static access reaches. A constructor puts its own runtime here and the
// destructor puts the previous one back, so nested runtimes must be destroyed in the reverse order
// of their creation.
Runtime* current = nullptr;
// Slack for times that are sums of many small floats: a total of 0.0999999 still counts as having
// reached 0.1.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

namespace {
// The component at `address` if it is still in the world, found by address alone: it may have
// been freed, so nothing is read through it until it is found.
Component* StillThere(const Object* address) {
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) return nullptr;
    Component* found = nullptr;
    rt->ForEachObject(
        [&](GameObject& g) {
            for (auto& x : g.Components())
                if (static_cast<const Object*>(x.get()) == address) found = x.get();
        },
        true);
    return found;
}

void LogKnownAlive(Component& c, const char* what, const char* message) {
    Log::ErrorF("Exception in {}.{} on '{}': {}", c.TypeName(), what, c.transform().Path(), message);
}

void LogDestroyed(const char* what, const char* message) {
    Log::ErrorF("Exception in {} of a component that destroyed itself: {}", what, message);
}
} // namespace

// A callback that destroyed its own component and then threw must not have its component read:
// exceptions are rare, so the world is searched for it.
void LogCallbackException(Component& c, const char* what, const char* message) {
    LogCallbackException(static_cast<const Object*>(&c), what, message);
}

void LogCallbackException(const Object* component, const char* what, const char* message) {
    if (Component* live = StillThere(component))
        LogKnownAlive(*live, what, message);
    else
        LogDestroyed(what, message);
}

// Comparing the destroy count avoids the search in the usual case. If it is 41 before the callback
// and 41 after it, no object died and the pointer still holds; if it has moved, the component has
// to be looked up by address.
void LogCallbackException(const Component* c, std::uint64_t deathsBefore, const char* what,
                          const char* message) {
    if (Object::DestroyedCount() == deathsBefore)
        LogKnownAlive(*const_cast<Component*>(c), what, message);
    else
        LogCallbackException(static_cast<const Object*>(c), what, message);
}

// A delayed call, due in game time. Cancelling only marks it; RunInvokes removes marked entries
// after its loop, because it walks the list by index while methods run.
struct Runtime::Invocation {
    Handle<Behaviour> owner;
    std::string method;
    double due;
    float rate; // <= 0: once
    bool cancelled = false;
};

struct Runtime::Loading {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    bool background;
    std::string path;
    std::future<Result<Json>> parsed;
    // Empty until the file has been read. The optional is needed because a Result has no default
    // state. Once ready is set, this holds either the parsed file or the error.
    std::optional<Result<Json>> json;
    bool ready = false;
};

Runtime::Runtime(RuntimeOptions opts) : options(std::move(opts)) {
    // Made current before anything else is built, so that code run by the system factories below
    // can already reach this runtime.
    previous = current;
    current = this;
    persistentScene = std::make_unique<Scene>();
    persistentScene->name = "DontDestroyOnLoad";
    persistentScene->loaded = persistentScene->valid = persistentScene->persistent = true;
    persistentScene->id = nextSceneId++;
    // Left with loaded false and kept out of the scene list, so objects created in it stay
    // inactive and world searches do not visit them.
    templateScene = std::make_unique<Scene>();
    templateScene->name = "__templates";
    templateScene->valid = true;
    templateScene->id = nextSceneId++;
    if (!options.dataFolder.empty()) {
        settings.LoadFile(options.dataFolder + "/project.json");
        assets.Index(options.dataFolder);
    }
    // Read after the project file, whose settings may change the step length.
    fixedDeltaTime = settings.fixedStep;
    if (options.makeSystems) {
        for (const SystemFactory& f : SystemRegistry::All()) {
            // A factory may return null, and then no system is added.
            if (auto s = f.make(*this)) AddSystem(std::move(s), f.order);
        }
    }
}

Runtime::~Runtime() {
    // Tear down the scenes first so components can still reach their systems.
    // Handles: an OnDestroy may destroy another root at once.
    std::vector<Handle<GameObject>> roots;
    for (auto& o : objects)
        if (!o->transform().Parent()) roots.emplace_back(o.get());
    for (auto& r : roots)
        if (GameObject* g = r.Get()) DestroyNow(g);
    routines.clear();
    invocations.clear();
    objects.clear();
    ownedSets.clear();
    // The lookup table holds raw pointers, so it is emptied before the systems go. They are then
    // destroyed from the back, which is the reverse of their order.
    systemsByType.clear();
    while (!systems.empty())
        systems.pop_back();
    current = previous;
}

Runtime& Runtime::Current() {
    if (!current) {
        Log::Error("No engine runtime is running");
        std::abort();
    }
    return *current;
}

Runtime* Runtime::CurrentOrNull() {
    return current;
}

void Runtime::AddSystem(std::unique_ptr<EngineSystem> system, int order) {
    EngineSystem* raw = system.get();
    auto& ref = *raw;
    // Keyed by the dynamic type, so a lookup uses the concrete class and not EngineSystem. A later
    // system of the same class takes over the entry, though both stay in the ordered list.
    systemsByType[std::type_index(typeid(ref))] = raw;
    SystemEntry entry{order, std::move(system)};
    // upper_bound places a newcomer after those of equal order: adding a second 10 to 10, 20 gives
    // 10, 10 (new), 20.
    auto it = std::upper_bound(systems.begin(), systems.end(), order,
                               [](int o, const SystemEntry& e) { return o < e.order; });
    systems.insert(it, std::move(entry));
}

// ------------------------------------------------------------------ frame loop

void Runtime::StepFrames(int frames, float unscaledDelta) {
    // A quit asked for during a frame lets that frame finish; the flag is looked at between
    // frames.
    for (int i = 0; i < frames && !quitRequested; ++i)
        Step(unscaledDelta);
}

void Runtime::StepSeconds(float seconds, float unscaledDelta) {
    // Rounds up to whole frames, less a small slack so that float noise adds no extra frame: a
    // quotient of 5.00001 gives 5 frames, while 5.5 gives 6.
    int frames = static_cast<int>(std::ceil(seconds / unscaledDelta - 1e-4));
    StepFrames(frames, unscaledDelta);
}

void Runtime::Step(float unscaledDelta) {
    Runtime* saved = current;
    current = this;
    // Real time takes the full delta, the other clocks the capped one. With a delta of 0.5, a cap
    // of 0.1 and a time scale of 0.5, realtime grows by 0.5, unscaledTime by 0.1 and gameTime by
    // 0.05.
    realtime += unscaledDelta;
    unscaledDeltaTime = std::min(unscaledDelta, maximumDeltaTime);
    deltaTime = unscaledDeltaTime * timeScale;
    gameTime += deltaTime;
    unscaledTime += unscaledDeltaTime;
    // Counted before any callback runs, so a wait that begins in this frame carries this number
    // and the test frameCount > frame fails until the next one.
    ++frameCount;

    for (auto& s : systems)
        s.system->BeginFrame();
    mainThread.Drain();
    // Starts come before the fixed steps and updates, because RunBehaviours passes over a
    // behaviour that has not started.
    RunStarts();
    RunFixedSteps();
    for (auto& s : systems)
        s.system->EarlyUpdate();
    RunBehaviours(updates, &Behaviour::Update, "Update");
    // This phase also serves waits for seconds, conditions and worker tasks, so they too go on
    // between Update and LateUpdate.
    ResumeRoutines(WaitKind::NextFrame);
    RunInvokes();
    for (auto& s : systems)
        s.system->Animate(deltaTime);
    RunBehaviours(lateUpdates, &Behaviour::LateUpdate, "LateUpdate");
    for (auto& s : systems)
        s.system->AfterLateUpdate();
    ResumeRoutines(WaitKind::EndOfFrame);
    ProcessDestroys();
    // Loads come late in the frame, when no pass over a callback list is under way that unloading
    // a scene could disturb.
    ProcessLoads();
    for (auto& s : systems)
        s.system->EndOfFrame();
    CompactRoutines();
    current = saved;
}

void Runtime::RunStarts() {
    if (pendingStarts.empty()) return;
    // Handles: a Start may destroy a behaviour further down the batch at once.
    std::vector<Handle<Behaviour>> batch;
    // Taking the whole list means that a behaviour queued by one of these Starts goes into a fresh
    // list and waits for the next frame.
    batch.swap(pendingStarts);
    // Dead handles must go before the sort, since RunsBefore reads through the pointers.
    std::erase_if(batch, [](const Handle<Behaviour>& h) { return !h; });
    std::stable_sort(batch.begin(), batch.end(), [](const Handle<Behaviour>& a, const Handle<Behaviour>& b) {
        return RunsBefore(a.Get(), b.Get());
    });
    for (auto& h : batch) {
        Behaviour* b = h.Get();
        if (!b) continue;
        if (!b->enabled || !b->gameObject().ActiveInHierarchy()) {
            // Queued again when it is next enabled or its object next activated.
            b->startQueued = false;
            continue;
        }
        // Set before the call, so that disabling and enabling itself inside Start does not queue a
        // second one.
        b->started = true;
        b->startQueued = false;
        Guard(*b, "Start", [b] { b->Start(); });
    }
}

// Turns variable frame time into fixed steps and carries the remainder over. With a step of 0.02,
// a frame of 0.05 runs two steps and leaves 0.01; another 0.05 makes 0.06 and runs three. A step
// length of zero or less runs none.
void Runtime::RunFixedSteps() {
    fixedAccumulator += deltaTime;
    int steps = 0;
    while (fixedAccumulator + kTimeEpsilon >= fixedDeltaTime && fixedDeltaTime > 0) {
        // With a limit of 8, eight steps run and the ninth is refused. The backlog is then thrown
        // away, so that one slow frame does not burden the following ones. The flag keeps the
        // warning from being logged again.
        if (steps++ == maximumFixedStepsPerFrame) {
            if (!fixedBacklogDropped)
                Log::WarningF("A frame needed more than {} fixed steps of {} s; the rest of its time is "
                              "dropped",
                              maximumFixedStepsPerFrame, fixedDeltaTime);
            fixedBacklogDropped = true;
            fixedAccumulator = 0;
            break;
        }
        fixedAccumulator -= fixedDeltaTime;
        inFixedStep = true;
        RunBehaviours(fixedUpdates, &Behaviour::FixedUpdate, "FixedUpdate");
        for (auto& s : systems)
            s.system->FixedStep(fixedDeltaTime);
        // Counted before routines resume: a one-step wait reached in FixedUpdate with 7 steps done
        // is due at 8, so it ends right after this step.
        ++fixedStepCount;
        ResumeRoutines(WaitKind::FixedStep);
        inFixedStep = false;
    }
}

// ------------------------------------------------------------------ callback lists

bool Runtime::RunsBefore(const Behaviour* a, const Behaviour* b) {
    if (a->executionOrder != b->executionOrder) return a->executionOrder < b->executionOrder;
    return a->sequence < b->sequence;
}

// The slot tells where a behaviour stands in this list. -1 means not on it, 0 and up is an index
// into items, and -2 and below is an index into joining: -2 is entry 0 and -5 is entry 3. A second
// join does nothing.
void Runtime::Join(CallbackList& list, Behaviour& b) {
    auto& slot = b.listSlots[static_cast<std::size_t>(list.which)];
    if (slot != -1) return;
    if (!list.ordered) {
        slot = static_cast<std::int32_t>(list.items.size());
        list.items.push_back(&b);
        return;
    }
    // Joining ones wait in their own list, so a pass under way does not see them.
    slot = -2 - static_cast<std::int32_t>(list.joining.size());
    list.joining.push_back(&b);
}

void Runtime::Leave(CallbackList& list, Behaviour& b) {
    auto& slot = b.listSlots[static_cast<std::size_t>(list.which)];
    if (slot == -1) return;
    if (slot >= 0) {
        const auto at = static_cast<std::size_t>(slot);
        if (!list.ordered) {
            // No order to keep: the last one takes the slot.
            Behaviour* last = list.items.back();
            // With A, B, C, D and B leaving, D moves to index 1 and its slot becomes 1. If the one
            // leaving is itself the last, its slot is written here and then set to -1 below, so
            // that assignment has to stay last.
            list.items[at] = last;
            last->listSlots[static_cast<std::size_t>(list.which)] = slot;
            list.items.pop_back();
        } else {
            // A hole instead of an erase: a pass under way walks by index, and the stored slots of
            // the others must stay right. MergeJoining closes the holes.
            list.items[at] = nullptr;
            ++list.holes;
        }
    } else {
        list.joining[static_cast<std::size_t>(-2 - slot)] = nullptr;
    }
    slot = -1;
}

// Closes the holes and sorts the newcomers in. It moves entries, so it must not run during a pass
// over the same list; RunBehaviours calls it before its loop begins.
void Runtime::MergeJoining(CallbackList& list) {
    const auto which = static_cast<std::size_t>(list.which);
    // Slots from here on are rewritten; only what did not move keeps its own.
    std::size_t renumberFrom = list.items.size();
    if (list.holes > 0) {
        std::erase(list.items, nullptr);
        list.holes = 0;
        renumberFrom = 0;
    }
    std::erase(list.joining, nullptr);
    if (!list.joining.empty()) {
        const std::size_t kept = list.items.size();
        std::stable_sort(list.joining.begin(), list.joining.end(), RunsBefore);
        // Usually the newcomers are the newest of all and simply go last.
        const bool atEnd = kept == 0 || RunsBefore(list.items.back(), list.joining.front());
        list.items.insert(list.items.end(), list.joining.begin(), list.joining.end());
        list.joining.clear();
        if (atEnd) {
            // With five kept and three newcomers at the end, only indices 5, 6 and 7 need new
            // slots. If holes were closed above, renumberFrom is already 0 and stays so.
            renumberFrom = std::min(renumberFrom, kept);
        } else {
            // Both halves are sorted already, so merging them is enough. Any entry may have moved,
            // hence the full renumbering.
            std::inplace_merge(list.items.begin(), list.items.begin() + static_cast<long>(kept),
                               list.items.end(), RunsBefore);
            renumberFrom = 0;
        }
    }
    // This also turns the negative joining codes of the newcomers into real indices, which Leave
    // relies on.
    for (std::size_t i = renumberFrom; i < list.items.size(); ++i)
        list.items[i]->listSlots[which] = static_cast<std::int32_t>(i);
}

void Runtime::RunBehaviours(CallbackList& list, void (Behaviour::*callback)(), const char* what) {
    if (list.holes > 0 || !list.joining.empty()) MergeJoining(list);
    // Only enabled behaviours of active objects are on the list; one that leaves during the
    // pass leaves a hole, one that joins waits for the next pass.
    const std::size_t count = list.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list.items[i];
        // A behaviour is on the list from the moment it is enabled, which can be before its Start
        // has run.
        if (!b || !b->started || !b->enabled) continue;
        // Taken before the call, because after an exception b may point to freed memory and must
        // not be read to find out.
        const std::uint64_t deaths = Object::DestroyedCount();
        try {
            (b->*callback)();
        } catch (const std::exception& e) {
            LogCallbackException(b, deaths, what, e.what());
        } catch (...) {
            LogCallbackException(b, deaths, what, "unknown exception");
        }
    }
}

// A sorted snapshot held by handles: the source list keeps no run order, and the callbacks may
// enable or destroy behaviours while the caller walks the result.
std::vector<Handle<Behaviour>> Runtime::BehavioursInOrder() const {
    std::vector<Behaviour*> list = enabledBehaviours.items;
    std::stable_sort(list.begin(), list.end(), RunsBefore);
    return {list.begin(), list.end()};
}

void Runtime::SetApplicationPaused(bool paused) {
    if (paused == applicationPaused) return;
    // Set before the callbacks, so that a nested call with the same value returns at once.
    applicationPaused = paused;
    for (auto& h : BehavioursInOrder()) {
        Behaviour* b = h.Get();
        if (!b || !b->IsActiveAndEnabled()) continue;
        Guard(*b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    }
}

void Runtime::Quit() {
    if (quitRequested) return;
    for (auto& h : BehavioursInOrder()) {
        Behaviour* b = h.Get();
        if (!b || !b->IsActiveAndEnabled()) continue;
        Guard(*b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    }
    // Only sets the flag that ends StepFrames; scenes and objects are torn down in the destructor.
    quitRequested = true;
}

// ------------------------------------------------------------------ component registries

void Runtime::Untrack(ComponentTracker& tracker) {
    std::erase_if(trackers, [&](const TrackerEntry& e) { return e.tracker == &tracker; });
    // The cached lists hold raw tracker pointers, so all of them are dropped. TrackersOf fills
    // them again when a class is next reported.
    trackersByClass.clear();
    classResolved.clear();
}

// Caches the matching trackers per component class, judged by the first component of that class it
// meets. A matcher must therefore give the same answer for all components of one class. The
// separate resolved flag also remembers classes that no tracker matched.
const std::vector<ComponentTracker*>& Runtime::TrackersOf(const Component& c) {
    const std::size_t k = c.Class().Index();
    if (k >= classResolved.size()) {
        classResolved.resize(k + 1, 0);
        trackersByClass.resize(k + 1);
    }
    if (!classResolved[k]) {
        for (const TrackerEntry& e : trackers)
            if (e.matches(c.Class(), c)) trackersByClass[k].push_back(e.tracker);
        classResolved[k] = 1;
    }
    return trackersByClass[k];
}

void Runtime::Report(Component& c, void (ComponentTracker::*event)(Component&)) {
    if (trackers.empty() || c.gameObject().IsTemplate()) return;
    TrackersOf(c);
    // By index into the table itself: a tracker that starts or stops tracking clears it,
    // which ends this report.
    const std::size_t k = c.Class().Index();
    for (std::size_t i = 0; k < trackersByClass.size() && i < trackersByClass[k].size(); ++i)
        (trackersByClass[k][i]->*event)(c);
}

// Brings a tracker up to date with components that already exist. It gets the enabled event just
// for those whose enable was delivered, so later disabled events have their counterpart.
void Runtime::ReportExisting(const TrackerEntry& entry) {
    for (auto& o : objects) {
        if (o->IsTemplate() || o->tearingDown) continue;
        for (auto& c : o->Components()) {
            if (!entry.matches(c->Class(), *c)) continue;
            entry.tracker->OnComponentAdded(*c);
            if (c->enableDelivered) entry.tracker->OnComponentEnabled(*c);
        }
    }
}

// Passes on a change of state once: enableDelivered makes a repeated call do nothing. The teardown
// code counts on that and reports false without checking whether it was done before.
void Runtime::ReportEnabled(Component& c, bool on) {
    if (c.enableDelivered == on) return;
    c.enableDelivered = on;
    if (c.Class().IsBehaviour()) {
        auto& b = static_cast<Behaviour&>(c);
        const ComponentClass& k = c.Class();
        if (on) {
            Join(enabledBehaviours, b);
            if (k.HasFixedUpdate()) Join(fixedUpdates, b);
            if (k.HasUpdate()) Join(updates, b);
            if (k.HasLateUpdate()) Join(lateUpdates, b);
        } else {
            // Leaving a list that was never joined does nothing, so the class need not be asked
            // again which callbacks it has.
            Leave(enabledBehaviours, b);
            Leave(fixedUpdates, b);
            Leave(updates, b);
            Leave(lateUpdates, b);
        }
    }
    Report(c, on ? &ComponentTracker::OnComponentEnabled : &ComponentTracker::OnComponentDisabled);
}

void Runtime::DeliverEnable(Behaviour& b) {
    ReportEnabled(b, true);
    Guard(b, "OnEnable", [&b] { b.OnEnable(); });
}

void Runtime::DeliverDisable(Behaviour& b) {
    // Done before OnDisable, so the behaviour is already off the callback lists and the trackers
    // have been told by the time its own code runs.
    ReportEnabled(b, false);
    Guard(b, "OnDisable", [&b] { b.OnDisable(); });
}

// ------------------------------------------------------------------ delayed calls

void Runtime::ScheduleInvoke(Behaviour& owner, std::string method, float delay, float rate) {
    auto inv = std::make_unique<Invocation>();
    inv->owner = Handle<Behaviour>(&owner);
    inv->method = std::move(method);
    // A negative delay counts as none. At a game time of 3.0, a delay of 0.5 makes the call due at
    // 3.5, and -1 makes it due at 3.0.
    inv->due = gameTime + std::max(0.0f, delay);
    inv->rate = rate;
    invocations.push_back(std::move(inv));
    // Counts the live entries of this owner, so that CancelInvokes and HasInvokes can return
    // without a search when there are none.
    ++owner.pendingInvokes;
}

void Runtime::CancelInvoke(Invocation& inv) {
    if (inv.cancelled) return;
    inv.cancelled = true;
    if (Behaviour* b = inv.owner.Get()) --b->pendingInvokes;
}

// An empty method name cancels all calls of the owner.
void Runtime::CancelInvokes(const Behaviour& owner, std::string_view method) {
    if (owner.pendingInvokes == 0) return;
    for (auto& inv : invocations)
        if (inv->owner.Get() == &owner && (method.empty() || inv->method == method)) CancelInvoke(*inv);
}

bool Runtime::HasInvokes(const Behaviour& owner, std::string_view method) const {
    if (owner.pendingInvokes == 0) return false;
    for (auto& inv : invocations)
        if (!inv->cancelled && inv->owner.Get() == &owner && (method.empty() || inv->method == method))
            return true;
    return false;
}

void Runtime::RunInvokes() {
    // Calls scheduled while running wait for the next frame's turn, even with no delay.
    const std::size_t count = invocations.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The entries are allocated singly, so this pointer holds even when a called method
        // schedules more and the vector reallocates.
        Invocation* inv = invocations[i].get();
        if (inv->cancelled) continue;
        Behaviour* b = inv->owner.Get();
        if (!b) {
            inv->cancelled = true;
            continue;
        }
        if (gameTime + kTimeEpsilon < inv->due) continue;
        // The rate is added to the due time and not to the current time, so lateness does not
        // build up: a call due at 1.00 that runs at 1.01 with a rate of 0.5 is next due at 1.50. A
        // one-time call is cancelled before it runs, so the method can schedule itself anew.
        if (inv->rate > 0)
            inv->due += inv->rate;
        else
            CancelInvoke(*inv);
        const TypeInfo* type = b->Type();
        const MethodInfo* m = type ? type->FindMethod(inv->method) : nullptr;
        if (!m) {
            Log::ErrorF("Trying to Invoke method: {}.{} couldn't be called.", b->TypeName(), inv->method);
            // Ends a repeating call as well, so that a missing method is not logged again at each
            // interval. For a one-time call this is a second cancel, which does nothing.
            CancelInvoke(*inv);
            continue;
        }
        Guard(*b, inv->method.c_str(), [&] { InvokeMethod(*b, *type, *m, Value{}, nullptr); });
    }
    std::erase_if(invocations, [](auto& inv) { return inv->cancelled; });
}

// ------------------------------------------------------------------ objects

GameObject* Runtime::CreateObject(std::string name, Scene* scene, bool dormant) {
    Scene* target = scene ? scene : &ActiveScene();
    auto go =
        std::unique_ptr<GameObject>(new GameObject(std::move(name), target, target == templateScene.get()));
    GameObject* raw = go.get();
    // The object's place in the registry, kept current by RemoveObject so that freeing needs no
    // search.
    raw->registryIndex = objects.size();
    objects.push_back(std::move(go));
    raw->rootHint = target->roots.size();
    target->roots.push_back(raw);
    // Objects in the template scene or in a scene that is not loaded start inactive, and so do
    // dormant ones.
    raw->activeInHierarchy = !dormant && !raw->isTemplate && target->loaded;
    Report(raw->transform(), &ComponentTracker::OnComponentAdded);
    if (raw->activeInHierarchy) ReportEnabled(raw->transform(), true);
    return raw;
}

void Runtime::OnComponentAdded(Component& component) {
    GameObject& go = component.gameObject();
    Report(component, &ComponentTracker::OnComponentAdded);
    if (!component.Class().IsBehaviour()) {
        if (!go.IsTemplate() && go.ActiveInHierarchy()) ReportEnabled(component, true);
        return;
    }
    auto& b = static_cast<Behaviour&>(component);
    // Both the sequence and the execution order must be set before Activate, because its sort and
    // the callback lists compare them.
    b.sequence = nextSequence++;
    if (const TypeInfo* t = b.Type()) b.executionOrder = t->ExecutionOrder();
    if (go.IsTemplate() || !go.ActiveInHierarchy()) return;
    // Goes over the whole object; behaviours that are awake and enabled already are passed over by
    // the flags that Activate checks.
    Activate({&go});
}

namespace {
// Kept from one activation to the next, so that waking a small copy allocates no list. An
// Awake that activates more (it made an object) takes a fresh list for that.
thread_local std::vector<Handle<Behaviour>> spareActivation;
} // namespace

void Runtime::Activate(const std::vector<GameObject*>& becameActive) {
    // Handles: an Awake or OnEnable may destroy any of them.
    std::vector<Handle<Behaviour>> handles = std::move(spareActivation);
    handles.clear();
    for (GameObject* go : becameActive)
        for (auto& c : go->Components()) {
            if (c->Class().IsBehaviour())
                handles.emplace_back(static_cast<Behaviour*>(c.get()));
            else if (go->ActiveInHierarchy())
                ReportEnabled(*c, true); // only trackers hear of it, and they do not call out
        }
    // Nothing has run yet, so every handle is live. A single behaviour (the common copy of a
    // small prefab) needs no sort, nor the buffer a stable sort takes.
    if (handles.size() > 1)
        std::stable_sort(handles.begin(), handles.end(),
                         [](const Handle<Behaviour>& a, const Handle<Behaviour>& b) {
                             return RunsBefore(a.Get(), b.Get());
                         });
    for (auto& h : handles) {
        Behaviour* b = h.Get();
        if (!b || !b->gameObject().ActiveInHierarchy()) continue;
        if (!b->awoken) {
            // Set before the call: an Awake that adds a component to this object re-enters
            // Activate, which must not wake this behaviour a second time.
            b->awoken = true;
            Guard(*b, "Awake", [b] { b->Awake(); });
        }
        // Checked again because Awake may have destroyed the behaviour or deactivated its object.
        if (!h || !b->gameObject().ActiveInHierarchy()) continue;
        // Already enabled when a component added to this object, or its own Awake, got here first.
        if (b->enabled && !b->enableDelivered) {
            // A behaviour that is enabled again after its Start, or while it still waits for it,
            // is not queued twice.
            if (!b->started && !b->startQueued) QueueStart(*b);
            DeliverEnable(*b);
        }
    }
    // Clearing keeps the memory, which goes back to the spare for the next activation.
    handles.clear();
    spareActivation = std::move(handles);
}

void Runtime::QueueStart(Behaviour& b) {
    b.startQueued = true;
    pendingStarts.emplace_back(&b);
}

void Runtime::Deactivate(const std::vector<GameObject*>& becameInactive) {
    // A snapshot: OnDisable may add or destroy components.
    std::vector<Handle<Behaviour>> list;
    for (GameObject* go : becameInactive)
        for (auto& c : go->Components()) {
            if (c->Class().IsBehaviour())
                list.emplace_back(static_cast<Behaviour*>(c.get()));
            else
                ReportEnabled(*c, false);
        }
    for (auto& h : list) {
        Behaviour* b = h.Get();
        if (!b) continue;
        // Stopped for disabled behaviours too: routines live on when only the component is
        // disabled, but not when its object is deactivated.
        StopRoutines(*b);
        if (!b->enableDelivered) continue;
        if (b->enabled)
            DeliverDisable(*b);
        else
            ReportEnabled(*b, false); // disabled while its destroy was pending: no OnDisable owed
    }
}

void Runtime::Destroy(Object* target, float delay) {
    if (!target) return;
    if (dynamic_cast<Asset*>(target)) {
        Log::Warning("Destroying assets is not permitted to avoid data loss: " + target->Name());
        return;
    }
    if (dynamic_cast<Transform*>(target)) {
        Log::Error(
            "Can't destroy Transform component of '" + target->Name() +
            "'. If you want to destroy the game object, please call Destroy on the game object instead.");
        return;
    }
    // Only recorded here. With no delay it is due already and goes at the end of the current
    // frame, provided ProcessDestroys has not finished its pass.
    destroys.push_back({Handle<Object>(target), gameTime + std::max(0.0f, delay)});
    if (delay <= 0) {
        // Marked at once although the object lives on for a while: tag searches skip it and
        // StartRoutine refuses it. A delayed destroy leaves the mark unset until its time comes.
        target->destroyPending = true;
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            std::function<void(Transform&)> mark = [&](Transform& t) {
                t.gameObject().destroyPending = true;
                for (Transform* c : t.Children())
                    mark(*c);
            };
            mark(go->transform());
        }
    }
}

void Runtime::DestroyImmediate(Object* target) {
    if (auto* go = dynamic_cast<GameObject*>(target))
        DestroyNow(go);
    else if (auto* c = dynamic_cast<Component*>(target))
        DestroyComponentNow(c);
}

void Runtime::ProcessDestroys() {
    // Callbacks run here may ask for more destroys; those that are due go in this pass too.
    for (std::size_t i = 0; i < destroys.size(); ++i) {
        if (destroys[i].dueTime > gameTime + kTimeEpsilon) continue;
        Object* target = destroys[i].target.Get();
        // Emptied before the call, which marks the entry as done for the erase below. The entry is
        // not touched after the call, since a callback may grow the vector and move it.
        destroys[i].target.Reset();
        if (!target) continue;
        if (auto* go = dynamic_cast<GameObject*>(target))
            DestroyNow(go);
        else if (auto* c = dynamic_cast<Component*>(target))
            DestroyComponentNow(c);
    }
    std::erase_if(destroys, [](const PendingDestroy& d) { return !d.target; });
}

namespace {
// Lists an object before its children, so a parent always precedes its descendants in the result.
void CollectSubtree(GameObject& g, std::vector<GameObject*>& out) {
    out.push_back(&g);
    for (Transform* c : g.transform().Children())
        CollectSubtree(c->gameObject(), out);
}
} // namespace

// Tears a subtree down in phases: OnDisable for the active part, OnDestroy for the behaviours that
// woke, then the systems are told, and at last the memory is freed. Objects stay allocated through
// the callbacks unless an ancestor's destruction frees them.
void Runtime::DestroyNow(GameObject* object) {
    // Already on its way out: a callback of its teardown destroyed it again. The teardown
    // under way finishes the job.
    if (object->tearingDown) return;
    Handle<GameObject> self(object);
    std::vector<GameObject*> raw;
    CollectSubtree(*object, raw);
    // Every callback below may destroy anything, this subtree or its ancestors included:
    // past this point the subtree is held by handles and each is checked after a call out.
    std::vector<Handle<GameObject>> subtree(raw.begin(), raw.end());
    std::vector<GameObject*> active;
    for (GameObject* g : raw) {
        g->destroyPending = true;
        // Set on the whole subtree before any callback, so that a nested destroy of one of these
        // objects returns at the check above.
        g->tearingDown = true;
        if (g->activeInHierarchy) active.push_back(g);
    }
    Deactivate(active);
    for (auto& h : subtree)
        if (GameObject* g = h.Get()) g->activeInHierarchy = false;

    // Gathered after OnDisable has run, so components that it added are included and those it
    // destroyed are not.
    std::vector<Handle<Behaviour>> doomed;
    for (auto& h : subtree)
        if (GameObject* g = h.Get())
            for (auto& c : g->Components())
                if (c->Class().IsBehaviour()) doomed.emplace_back(static_cast<Behaviour*>(c.get()));
    for (auto& h : doomed) {
        Behaviour* b = h.Get();
        if (!b || b->tearingDown) continue;
        b->tearingDown = true;
        StopRoutines(*b);
        CancelInvokes(*b);
        // OnDestroy is owed only to a behaviour whose Awake was called.
        if (b->awoken) Guard(*b, "OnDestroy", [b] { b->OnDestroy(); });
    }
    for (auto& h : subtree)
        for (auto& s : systems)
            if (GameObject* g = h.Get()) s.system->OnObjectDestroyed(*g);

    // A callback destroyed an ancestor, and this subtree went with it.
    if (!self) return;
    FreeSubtree(*object);
}

void Runtime::FreeSubtree(GameObject& object) {
    // No callbacks from here on (trackers only), so raw pointers hold. The subtree is taken
    // again: a callback may have given the dying objects new children.
    if (!object.transform().Parent()) {
        if (Scene* s = object.scene) RemoveRoot(*s, object);
    }
    object.transform().DetachFromParent();
    std::vector<GameObject*> all;
    CollectSubtree(object, all);
    for (GameObject* g : all) {
        for (auto& c : g->components) {
            c->tearingDown = true;
            // Does nothing for components that were disabled earlier; it catches those that were
            // not, so trackers hear of the disable before the destroy.
            ReportEnabled(*c, false);
            Report(*c, &ComponentTracker::OnComponentDestroyed);
            c->Detach();
        }
        g->tearingDown = true;
        g->Detach();
    }
    // A separate loop, so that no object of the subtree is freed while trackers are still being
    // told about its components.
    for (GameObject* g : all)
        RemoveObject(*g);
}

void Runtime::RemoveObject(GameObject& object) {
    // Swap with the last, so that freeing one object costs the same among ten as among ten
    // thousand.
    const std::size_t at = object.registryIndex;
    std::unique_ptr<GameObject> doomed = std::move(objects[at]);
    // Removing index 1 of five moves the one at index 4 there and updates its index. The last
    // object has nothing to swap with. The doomed one is freed on return, when the registry is
    // whole again.
    if (at + 1 != objects.size()) {
        objects[at] = std::move(objects.back());
        objects[at]->registryIndex = at;
    }
    objects.pop_back();
}

void Runtime::RemoveRoot(Scene& scene, GameObject& object) {
    auto& roots = scene.roots;
    const std::size_t n = roots.size();
    if (n == 0) return;
    // Searched outwards from where the object last sat. Each removal shifts the roots after
    // it by one, so the hints drift; renumbering them now and then (touching every root, but
    // only every few score removals) keeps the search short.
    const std::size_t hint = std::min(object.rootHint, n - 1);
    std::size_t at = n;
    // From a hint of 5 it tries 5, 6, 4, 7, 3 and so on, until it finds the object or has run past
    // both ends.
    for (std::size_t d = 0; at == n && (hint + d < n || d <= hint); ++d) {
        if (hint + d < n && roots[hint + d] == &object)
            at = hint + d;
        else if (d > 0 && d <= hint && roots[hint - d] == &object)
            at = hint - d;
    }
    // Normal during UnloadScene, which empties the root list before it destroys the roots.
    if (at == n) return;
    roots.erase(roots.begin() + static_cast<long>(at));
    // The interval grows with the square root of the number of roots: 100 roots give 40, raised to
    // 64, and 10000 give 400.
    const auto renumberEvery = std::max<std::size_t>(64, static_cast<std::size_t>(4 * std::sqrt(double(n))));
    if (++scene.rootsRemovedSinceHints < renumberEvery) return;
    for (std::size_t i = 0; i < roots.size(); ++i)
        roots[i]->rootHint = i;
    scene.rootsRemovedSinceHints = 0;
}

void Runtime::DestroyComponentNow(Component* component) {
    if (component->tearingDown) return;
    component->tearingDown = true;
    Handle<Component> self(component);
    if (component->Class().IsBehaviour()) {
        auto* b = static_cast<Behaviour*>(component);
        StopRoutines(*b);
        CancelInvokes(*b);
        if (b->enableDelivered) {
            if (b->enabled && b->gameObject().ActiveInHierarchy())
                DeliverDisable(*b);
            else
                ReportEnabled(*b, false);
        }
        // OnDisable may have destroyed the object, and this component with it.
        if (b->awoken && self) Guard(*b, "OnDestroy", [b] { b->OnDestroy(); });
        if (!self) return;
    }
    // Behaviours have been through this above, where it then does nothing; other components get
    // their disabled event here.
    ReportEnabled(*component, false);
    Report(*component, &ComponentTracker::OnComponentDestroyed);
    GameObject& go = component->gameObject();
    component->Detach();
    // Looked up after the callbacks, which may have added or removed components and shifted the
    // positions. The erase frees the component.
    auto it = std::find_if(go.components.begin(), go.components.end(),
                           [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
    if (it != go.components.end()) go.components.erase(it);
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform().Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    if (object->scene == persistentScene.get()) return;
    // Before the new hint is set below, because the search in the old scene starts from the old
    // one.
    if (object->scene) RemoveRoot(*object->scene, *object);
    object->rootHint = persistentScene->roots.size();
    persistentScene->roots.push_back(object);
    object->SetSceneRecursive(persistentScene.get());
}

GameObject* Runtime::Instantiate(const GameObject& original, Transform* parent) {
    return CloneHierarchy(original, parent);
}

GameObject* Runtime::Instantiate(const GameObject& original, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent) {
    return SceneLoader::Clone(*this, original, parent, &position, &rotation);
}

GameObject* Runtime::CloneHierarchy(const GameObject& original, Transform* parent) {
    return SceneLoader::Clone(*this, original, parent, nullptr, nullptr);
}

// ------------------------------------------------------------------ queries

void Runtime::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) {
    std::function<void(GameObject&)> walk = [&](GameObject& g) {
        if (!includeInactive && !g.activeInHierarchy) return;
        fn(g);
        // Copy: the callback may add children.
        auto children = g.transform().Children();
        for (Transform* c : children)
            walk(c->gameObject());
    };
    auto visit = [&](Scene& s) {
        auto roots = s.roots;
        for (GameObject* r : roots)
            walk(*r);
    };
    for (auto& s : scenes)
        visit(*s);
    visit(*persistentScene);
}

GameObject* Runtime::Find(std::string_view nameOrPath, bool includeInactive) {
    GameObject* found = nullptr;
    // A slash anywhere makes it a path: "/Root/Arm" is compared as "Root/Arm" with full paths,
    // while "Arm" is compared with names.
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    std::string_view path = nameOrPath;
    if (isPath && path.front() == '/') path.remove_prefix(1);
    ForEachObject(
        [&](GameObject& g) {
            // The walk cannot be stopped early, so after the first match the remaining objects are
            // just passed over.
            if (found) return;
            if (isPath ? g.transform().Path() == path : g.Name() == nameOrPath) found = &g;
        },
        includeInactive);
    return found;
}

GameObject* Runtime::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Runtime::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachObject(
        [&](GameObject& g) {
            if (g.Tag() == tag && !g.IsDestroyPending()) out.push_back(&g);
        },
        false);
    return out;
}

// ------------------------------------------------------------------ scenes

Scene& Runtime::ActiveScene() {
    if (!activeScene) activeScene = &CreateScene("Untitled");
    return *activeScene;
}

Scene& Runtime::CreateScene(std::string name) {
    auto s = std::make_unique<Scene>();
    s->name = std::move(name);
    s->buildIndex = settings.SceneIndex(s->name);
    s->loaded = s->valid = true;
    s->id = nextSceneId++;
    Scene* raw = s.get();
    scenes.push_back(std::move(s));
    if (!activeScene) activeScene = raw;
    return *raw;
}

bool Runtime::SetActiveScene(Scene& scene) {
    if (!scene.loaded || scene.persistent) return false;
    if (activeScene == &scene) return true;
    Scene* old = activeScene;
    // Changed before the event, so listeners that ask for the active scene get the new one.
    activeScene = &scene;
    SceneManager::ActiveSceneChanged().Invoke(old, &scene);
    return true;
}

void Runtime::UnloadScene(Scene& scene) {
    // A batch at a time, so that no root is searched for among the others: an OnDestroy may
    // destroy another root, move one away, or make a new object that lands in this scene and
    // must go with it (it comes in the next batch).
    while (!scene.roots.empty()) {
        std::vector<Handle<GameObject>> batch(scene.roots.begin(), scene.roots.end());
        scene.roots.clear();
        for (auto& h : batch) {
            GameObject* r = h.Get();
            // Skips roots that earlier callbacks destroyed, moved to another scene or placed under
            // a parent.
            if (!r || r->scene != &scene || r->transform().Parent()) continue;
            DestroyNow(r);
        }
    }
    scene.loaded = false;
    if (activeScene == &scene) activeScene = nullptr;
    // Frees the scene, so the caller's reference is dead on return.
    std::erase_if(scenes, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
}

namespace {
// Background loads call this on a worker thread, so it must not touch the runtime; an error is
// returned and logged later on the main thread.
Result<Json> ReadSceneFile(const std::string& path) {
    auto json = DataJson::ReadFile(path);
    if (!json) return Result<Json>::Failure("Scene file " + json.Error());
    return json;
}
} // namespace

void Runtime::RequestLoad(std::string name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op,
                          bool background) {
    auto l = std::make_unique<Loading>();
    l->name = std::move(name);
    l->mode = mode;
    // Made here if the caller passed none, so the code that reports progress or failure needs no
    // null check.
    l->op = op ? std::move(op) : std::make_shared<AsyncOperation>();
    l->background = background;
    if (auto bare = SceneLoader::CheckSceneName(l->name); !bare) {
        Log::Error("Scene couldn't be loaded: " + bare.Error());
        l->op->Fail(bare.Error());
        return;
    }
    l->path = options.dataFolder + "/scenes/" + l->name + ".json";
    if (background) {
        std::string path = l->path;
        l->parsed = std::async(std::launch::async, [path] { return ReadSceneFile(path); });
    } else {
        // Without background the file is read now, but the scenes change only when ProcessLoads
        // gets to it.
        l->json = ReadSceneFile(l->path);
        l->ready = true;
    }
    loads.push_back(std::move(l));
}

void Runtime::ProcessLoads() {
    for (std::size_t i = 0; i < loads.size();) {
        Loading& l = *loads[i];
        if (!l.ready && l.parsed.valid() &&
            l.parsed.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            l.json = l.parsed.get();
            l.ready = true;
        }
        if (!l.ready) {
            l.op->progress = 0.5f;
            ++i;
            continue;
        }
        if (!l.op->allowSceneActivation) {
            // The file is read but the caller holds the scene back. The index moves on, so a load
            // that is held does not block those behind it.
            l.op->progress = 0.9f;
            ++i;
            continue;
        }
        // Taken off the list before the scene is built, since callbacks of the new scene may
        // request further loads and change the list. The index stays, as the next entry has moved
        // into this place.
        auto taken = std::move(loads[i]);
        loads.erase(loads.begin() + static_cast<long>(i));
        Result<Json>& json = *taken->json;
        if (!json) {
            Log::Error(json.Error() + "; the loaded scenes stay");
            taken->op->Fail(json.Error());
            continue;
        }
        if (!LoadSceneFromJson(json.Value(), taken->name, taken->path, taken->mode)) {
            taken->op->Fail("the file '" + taken->path + "' is not a scene");
            continue;
        }
        taken->op->progress = 1;
        taken->op->done = true;
    }
}

// Skips the queue: in Single mode the old scenes are gone before it returns. On failure it returns
// null.
Scene* Runtime::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    if (auto bare = SceneLoader::CheckSceneName(name); !bare) {
        Log::Error("Scene couldn't be loaded: " + bare.Error());
        return nullptr;
    }
    std::string path = options.dataFolder + "/scenes/" + std::string(name) + ".json";
    auto json = ReadSceneFile(path);
    if (!json) {
        Log::Error(json.Error());
        return nullptr;
    }
    return LoadSceneFromJson(json.Value(), std::string(name), path, mode);
}

Scene* Runtime::LoadSceneFromJson(const Json& json, std::string name, const std::string& origin,
                                  LoadSceneMode mode) {
    // Checked before anything is unloaded: a file that is no scene leaves the game where it was.
    if (auto shape = SceneLoader::CheckScene(json); !shape) {
        Log::ErrorF("Load error in '{}': {}", origin, shape.Error());
        return nullptr;
    }
    // This can be called outside Step, when another runtime may be current, and the callbacks
    // below must reach this one.
    Runtime* saved = current;
    current = this;
    if (mode == LoadSceneMode::Single) {
        // Relies on UnloadScene to remove the scene from the list. The persistent scene is not on
        // that list and survives.
        while (!scenes.empty())
            UnloadScene(*scenes.back());
        activeScene = nullptr;
    }
    Scene* old = activeScene;
    Scene& scene = CreateScene(std::move(name));
    if (mode == LoadSceneMode::Single) activeScene = &scene;
    SceneLoader::Populate(*this, scene, json, origin);
    for (auto& s : systems)
        s.system->OnSceneActivated(scene);
    SceneManager::SceneLoaded().Invoke(&scene, mode);
    // The old scenes are freed by now, so listeners get null for the old scene.
    if (mode == LoadSceneMode::Single) SceneManager::ActiveSceneChanged().Invoke(old, &scene);
    current = saved;
    return &scene;
}

// ------------------------------------------------------------------ routines

RoutineHandle Runtime::StartRoutine(Behaviour& owner, Routine routine, std::string name,
                                    std::shared_ptr<RoutineState> parent) {
    // When a start is refused, the routine passed by value goes out of scope and destroys its
    // frame, so nothing of its body has run.
    if (!routine.Valid()) return {};
    if (!owner.gameObject().ActiveInHierarchy() || owner.IsDestroyPending()) {
        Log::WarningF("Coroutine couldn't be started because the game object '{}' is inactive!",
                      owner.Name());
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    // The promise keeps a raw pointer, through which the waits reach this state.
    state->handle.promise().state = state.get();
    state->owner = Handle<Behaviour>(&owner);
    state->name = std::move(name);
    state->frame = frameCount;
    state->self = state;
    if (parent) {
        state->parent = parent;
        parent->nested.push_back(state);
    }
    // Listed before the first resume, so that code in the routine's first stretch can already find
    // and stop it.
    routines.push_back(state);
    auto& own = owner.ownRoutines;
    // Dropping the finished ones just before the list would grow keeps it as long as what
    // the behaviour runs, at a constant cost per start.
    if (own.size() == own.capacity())
        std::erase_if(own, [](const std::weak_ptr<RoutineState>& w) { return w.expired(); });
    own.push_back(state);
    RoutineHandle handle(state);
    // Runs to the first wait, so the routine may be finished by the time the handle is returned.
    detail::ResumeState(state);
    return handle;
}

void Runtime::StopRoutine(const RoutineHandle& handle) {
    if (auto s = handle.Lock()) detail::StopState(*s);
}

void Runtime::StopRoutines(const Behaviour& owner, std::string_view name) {
    // By index, and only those there now: stopping one may start another on the same owner.
    const std::size_t count = owner.ownRoutines.size();
    // The second bound is needed because a start on the same owner can drop expired entries and
    // shorten the list.
    for (std::size_t i = 0; i < count && i < owner.ownRoutines.size(); ++i) {
        std::shared_ptr<RoutineState> s = owner.ownRoutines[i].lock();
        if (!s || s->finished || s->owner.Get() != &owner) continue;
        if (!name.empty() && s->name != name) continue;
        detail::StopState(*s);
    }
}

void Runtime::ResumeRoutines(WaitKind phase) {
    // Routines started during this pass have already run to their first wait and are looked at in
    // the next pass.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the shared pointer, because resuming may start routines and reallocate the
        // list.
        std::shared_ptr<RoutineState> s = routines[i];
        if (s->finished || s->running) continue;
        if (!s->owner) {
            detail::StopState(*s);
            continue;
        }
        bool due = false;
        switch (s->wait) {
        case WaitKind::FixedStep:
            due = phase == WaitKind::FixedStep && fixedStepCount >= s->until;
            break;
        case WaitKind::EndOfFrame:
            due = phase == WaitKind::EndOfFrame;
            break;
        case WaitKind::Seconds:
            due =
                phase == WaitKind::NextFrame && frameCount > s->frame && gameTime + kTimeEpsilon >= s->until;
            break;
        case WaitKind::RealSeconds:
            due =
                phase == WaitKind::NextFrame && frameCount > s->frame && realtime + kTimeEpsilon >= s->until;
            break;
        case WaitKind::NextFrame:
            due = phase == WaitKind::NextFrame && frameCount > s->frame;
            break;
        case WaitKind::Until:
        case WaitKind::While:
        case WaitKind::Task:
            if (phase == WaitKind::NextFrame && frameCount > s->frame) {
                bool value = false;
                Behaviour* owner = s->owner.Get();
                Guard(*owner, "coroutine condition", [&] { value = s->condition(); });
                due = s->wait == WaitKind::While ? !value : value;
            }
            break;
        case WaitKind::Routine:
            // Due in any phase. A parent is normally resumed by its nested routine's end; this
            // serves those that wait on a handle.
            due = !s->awaited || s->awaited->finished;
            break;
        case WaitKind::None:
            // A routine that suspended without recording a wait goes on in the next pass of this
            // phase.
            due = phase == WaitKind::NextFrame;
            break;
        }
        if (due) detail::ResumeState(s);
    }
}

void Runtime::CompactRoutines() {
    // A routine that was stopped while executing stays listed until it suspends and ResumeState
    // has destroyed its frame.
    std::erase_if(routines,
                  [](const std::shared_ptr<RoutineState>& s) { return s->finished && !s->running; });
}

} // namespace engine
