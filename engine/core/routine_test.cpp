/*
 * Drives routines through real frames and checks when they resume, in what order, and what ends
 * them. Runner's routines append words to one shared list, and its LateUpdate appends "late", so
 * the list shows where in the frame a routine went on. The tests start routines, step frames
 * through the fixture and compare the list, mostly with "late" filtered out. The frames last 0.02
 * s, so a wait of 0.1 s takes five of them.
 */
#include "engine/core/core_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace engine;
using namespace engine::testing;

namespace {

class Runner : public Behaviour {
public:
    std::vector<std::string> steps;
    bool flag = false;
    Routine Seconds(float s) {
        steps.push_back("begin");
        co_await WaitForSeconds(s);
        steps.push_back("end");
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        steps.push_back("real");
    }
    Routine Frames() {
        steps.push_back("f0");
        co_await WaitForNextFrame{};
        steps.push_back("f1");
        co_await WaitForNextFrame{};
        steps.push_back("f2");
    }
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        steps.push_back("until");
    }
    Routine While() {
        co_await WaitWhile([this] { return flag; });
        steps.push_back("while");
    }
    Routine Physics() {
        co_await WaitForFixedUpdate{};
        steps.push_back("fixed");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        steps.push_back("eof");
    }
    Routine Child() {
        steps.push_back("child");
        co_await WaitForSeconds(0.1f);
        steps.push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        steps.push_back("parent done");
    }
    // The worker spins until the test sets the flag, so the test decides how many frames pass
    // before the result is there. The step text records the value and whether the routine went on
    // in the main thread.
    Routine Worker(std::atomic<bool>* release) {
        int v = co_await RunTask([release] {
            while (!release->load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return 42;
        });
        steps.push_back("task " + std::to_string(v) +
                        (std::this_thread::get_id() == mainThread ? " main" : " other"));
    }
    Routine Named(int n) {
        for (int i = 0; i < n; ++i)
            co_await WaitForNextFrame{};
        steps.push_back("named");
    }
    Routine Throws() {
        co_await WaitForNextFrame{};
        throw std::runtime_error("routine broke");
    }
    // Taken when the component is constructed, which the fixture does on the test's own thread.
    std::thread::id mainThread = std::this_thread::get_id();
    void LateUpdate() override { steps.push_back("late"); }
};

} // namespace

// Makes Named known by its name, which the test that starts it with a string and a count depends
// on.
VREX_REFLECT(Runner) {
    t.Base<Behaviour>();
    t.Routine("Named", &Runner::Named);
}

// The fixture is declared before the Runner because members are constructed in order, and creating
// the object needs the runtime that the fixture holds.
struct RoutineTest : ::testing::Test {
    CoreFixture f;
    Runner* r = GameObject::Create("R")->AddComponent<Runner>();
    void Frames(int n) { f.Frames(n); }
    std::vector<std::string> Without(const std::string& noise) {
        std::vector<std::string> out;
        for (auto& s : r->steps)
            if (s != noise) out.push_back(s);
        return out;
    }
};

TEST_F(RoutineTest, StartingRunsAtOnceUpToTheFirstWait) {
    r->StartCoroutine(r->Seconds(1));
    EXPECT_EQ(r->steps, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, ScaledSecondsStopWhileTimeScaleIsZeroRealTimeGoesOn) {
    f.rt.timeScale = 0;
    r->StartCoroutine(r->Seconds(0.1f));
    r->StartCoroutine(r->Realtime(0.1f));
    // Ten frames are 0.2 s of real time, enough for the real wait of 0.1 s, while game time stands
    // still at scale 0 and the scaled wait makes no progress.
    Frames(10);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"begin", "real"}));
    f.rt.timeScale = 1;
    Frames(5);
    EXPECT_EQ(Without("late").back(), "end");
}

TEST_F(RoutineTest, ZeroSecondsWaitsOneFrame) {
    r->StartCoroutine(r->Seconds(0));
    EXPECT_EQ(r->steps.size(), 1u);
    Frames(1);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"begin", "end"}));
}

TEST_F(RoutineTest, SecondsResumeOnTheFrameTheyAreDue) {
    Frames(1);
    r->StartCoroutine(r->Seconds(0.1f)); // due at 0.12 s of game time: the fifth frame from now
    Frames(4);
    EXPECT_EQ(Without("late").size(), 1u);
    Frames(1);
    EXPECT_EQ(Without("late").back(), "end");
}

TEST_F(RoutineTest, NextFrameResumesAfterUpdateBeforeLateUpdate) {
    r->StartCoroutine(r->Frames());
    Frames(1);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"f0", "f1", "late"}));
    Frames(1);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"f0", "f1", "late", "f2", "late"}));
}

TEST_F(RoutineTest, ConditionsAreTestedWhenReachedThenEachFrame) {
    r->flag = true;
    r->StartCoroutine(r->Until()); // already true: no wait at all
    // The condition held in await_ready, so the routine ran to its end inside StartCoroutine and
    // no frame was needed.
    EXPECT_EQ(r->steps, (std::vector<std::string>{"until"}));
    r->StartCoroutine(r->While());
    Frames(3);
    EXPECT_EQ(Without("late").size(), 1u);
    r->flag = false;
    Frames(1);
    EXPECT_EQ(Without("late").back(), "while");
}

TEST_F(RoutineTest, PhysicsStepAndEndOfFrameAreTheirOwnWaits) {
    r->StartCoroutine(r->EndOfFrame());
    Frames(1);
    // The end-of-frame phase comes after LateUpdate, hence "late" before "eof".
    EXPECT_EQ(r->steps, (std::vector<std::string>{"late", "eof"}));
    r->steps.clear();
    f.rt.timeScale = 0;
    r->StartCoroutine(r->Physics());
    Frames(5);
    EXPECT_EQ(Without("late").size(), 0u) << "a physics-step wait never ends while paused";
    f.rt.timeScale = 1;
    Frames(1);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"fixed"}));
}

TEST_F(RoutineTest, NestedRoutineHandsBackWithinTheSameStep) {
    r->StartCoroutine(r->Parent());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"child"}));
    // The child waits 0.1 s, five frames, so six frames cover it and the rest of the parent.
    Frames(6);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"child", "child done", "parent done"}));
}

TEST_F(RoutineTest, StopOneByHandleOrNameOthersGoOn) {
    auto a = r->StartCoroutine(r->Seconds(0.1f));
    auto b = r->StartCoroutine(r->Realtime(0.1f));
    // Named would need two frames to finish; it is stopped by name before the first of them.
    r->StartCoroutine("Named", 2);
    EXPECT_TRUE(a.IsRunning());
    r->StopCoroutine(a);
    r->StopCoroutine("Named");
    EXPECT_FALSE(a.IsRunning());
    Frames(10);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"begin", "real"}));
    (void)b;
}

TEST_F(RoutineTest, DeactivationEndsRoutinesAndTheyDoNotComeBack) {
    r->StartCoroutine(r->Seconds(0.1f));
    r->gameObject().SetActive(false);
    r->gameObject().SetActive(true);
    // Ten frames are twice what the wait needed, so a routine that had survived the deactivation
    // would have added "end" by now.
    Frames(10);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, DisablingTheComponentAloneKeepsThemRunning) {
    r->StartCoroutine(r->Seconds(0.1f));
    r->SetEnabled(false);
    Frames(10);
    // No filtering is needed: a disabled component is off the LateUpdate list, so nothing is
    // appended after "end".
    EXPECT_EQ(r->steps.back(), "end");
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothingAndWarns) {
    r->gameObject().SetActive(false);
    auto h = r->StartCoroutine(r->Seconds(0));
    EXPECT_FALSE(h.IsRunning());
    // The list is empty, without even "begin": a routine is created suspended, and a refused one
    // is destroyed before its body runs.
    EXPECT_TRUE(r->steps.empty());
    EXPECT_TRUE(f.log.Contains(LogLevel::Warning, "Coroutine couldn't be started"));
}

TEST_F(RoutineTest, DestroyEndsRoutinesAtTheEndOfTheFrame) {
    auto h = r->StartCoroutine(r->Frames());
    Destroy(&r->gameObject());
    Frames(1);
    EXPECT_FALSE(h.IsRunning());
    // The destroy is carried out late in the frame, and finished routines are dropped from the
    // runtime's list after that, still within the same frame.
    EXPECT_EQ(f.rt.RunningRoutines(), 0u);
}

TEST_F(RoutineTest, WorkerTaskResumesOnTheMainThread) {
    std::atomic<bool> release{false};
    r->StartCoroutine(r->Worker(&release));
    Frames(3);
    EXPECT_TRUE(Without("late").empty());
    release = true;
    // The worker needs real time to notice the flag, so frames are stepped with short sleeps, up
    // to 200 times, until the result shows.
    for (int i = 0; i < 200 && Without("late").empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frames(1);
    }
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"task 42 main"}));
}

TEST_F(RoutineTest, AnEscapingExceptionEndsOnlyThatRoutine) {
    auto h = r->StartCoroutine(r->Throws());
    r->StartCoroutine(r->Seconds(0.05f));
    // The other routine waits 0.05 s, which the third frame reaches at 0.06 s, so five frames are
    // enough to show that it was not disturbed.
    Frames(5);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(f.log.Contains(LogLevel::Error, "routine broke"));
    EXPECT_EQ(Without("late").back(), "end");
}
