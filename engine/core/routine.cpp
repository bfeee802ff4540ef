/*
 * Resumes, suspends and ends coroutines, keeping what the frame loop needs to know in a
 * RoutineState that the coroutine's promise points to. A wait writes its kind and due time into
 * that state, and ResumeState later runs the coroutine on to its next wait or its end. Ending a
 * nested routine resumes the parent that awaits it, while stopping a parent stops its nested
 * routines first.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/routine_state.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace engine {

void RoutineState::Finish() {
    finished = true;
    if (!running && handle) {
        handle.destroy();
        handle = {};
    }
}

bool RoutineHandle::IsRunning() const {
    auto s = state.lock();
    return s && !s->finished;
}

namespace detail {

namespace {
void LogRoutineException(RoutineState& s, std::exception_ptr e) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        what = ex.what();
    } catch (...) {
    }
    if (Behaviour* b = s.owner.Get())
        LogCallbackException(*b, "coroutine", what.c_str());
    else
        Log::Error("Exception in a coroutine: " + what);
}

void ResumeWaiters(const std::shared_ptr<RoutineState>& done) {
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) return;
    // A nested routine hands control back to its caller within the same step.
    if (auto p = done->parent.lock();
        p && !p->finished && !p->running && p->wait == WaitKind::Routine && p->awaited == done)
        ResumeState(p);
}
} // namespace

void ResumeState(const std::shared_ptr<RoutineState>& state) {
    RoutineState& s = *state;
    if (s.finished || s.running || !s.handle) return;
    s.running = true;
    // Cleared before resuming, because the coroutine records its next wait while it runs; clearing
    // afterwards would wipe that wait.
    s.wait = WaitKind::None;
    s.awaited.reset();
    s.handle.resume();
    s.running = false;
    if (s.handle.done()) {
        if (auto e = s.handle.promise().exception) LogRoutineException(s, e);
        s.Finish();
        // The parent is resumed after an exception too: the exception was logged above and does
        // not travel on to the parent.
        ResumeWaiters(state);
    } else if (s.stopped) {
        s.Finish();
    }
}

void StopState(RoutineState& s) {
    if (s.finished) return;
    s.stopped = true;
    for (auto& w : s.nested)
        if (auto n = w.lock()) StopState(*n);
    s.Finish();
}

void SetWait(Routine::Handle h, WaitKind kind, double amount, std::function<bool()> condition) {
    RoutineState* s = h.promise().state;
    Runtime& rt = Runtime::Current();
    s->wait = kind;
    s->frame = rt.frameCount;
    s->condition = std::move(condition);
    switch (kind) {
    case WaitKind::Seconds:
        s->until = rt.gameTime + amount;
        break;
    case WaitKind::RealSeconds:
        s->until = rt.realtime + amount;
        break;
    case WaitKind::FixedStep:
        // At least one step: with 7 steps done, an amount of 0 or 1 gives 8 and an amount of 3
        // gives 10.
        s->until = static_cast<double>(rt.fixedStepCount) + std::max(1.0, amount);
        break;
    default:
        s->until = 0;
        break;
    }
}

void WaitForRoutine(Routine::Handle h, std::shared_ptr<RoutineState> other) {
    RoutineState* s = h.promise().state;
    s->wait = WaitKind::Routine;
    s->frame = Runtime::Current().frameCount;
    s->awaited = std::move(other);
}

std::shared_ptr<RoutineState> StartNested(Routine::Handle parentHandle, Routine child) {
    RoutineState* parent = parentHandle.promise().state;
    Behaviour* owner = parent->owner.Get();
    if (!owner) return nullptr;
    RoutineHandle h = Runtime::Current().StartRoutine(*owner, std::move(child), {}, parent->self.lock());
    return h.Lock();
}

} // namespace detail

bool Routine::Awaiter::await_suspend(Routine::Handle h) {
    // Stopped by its own code: suspend so the frame loop ends it, and start nothing that would
    // outlive it.
    if (h.promise().state->stopped) return true;
    started = detail::StartNested(h, std::move(child));
    // Returning false lets the caller go on without suspending. That covers a child that could not
    // start and one that ended before its first wait; ResumeWaiters skipped the caller then, as it
    // was still running.
    if (!started || started->finished) return false;
    detail::WaitForRoutine(h, started);
    return true;
}

bool RoutineHandle::Awaiter::await_ready() const noexcept {
    return !target || target->finished;
}

} // namespace engine
