#pragma once
// Waiting routines as C++20 coroutines. A routine is a function returning `Routine` that
// `co_await`s one of the waits below. Behaviour::StartCoroutine runs it at once up to its first
// wait; the frame loop resumes it when its wait is over.
//
//   Routine Door::Open() {
//       co_await WaitForSeconds(0.5f);
//       co_await WaitUntil([this] { return IsClosed(); });
//   }

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {

class Behaviour;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr exception;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a routine runs it nested: it starts at once and the caller goes on when it ends;
    // stopping the caller stops it too.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

// A started routine, as StartCoroutine returns it. Awaiting one waits until it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& o) const {
        return !state.owner_before(o.state) && !o.state.owner_before(state);
    }
    std::shared_ptr<RoutineState> Lock() const { return state.lock(); }

    struct Awaiter;
    Awaiter operator co_await() const;

private:
    std::weak_ptr<RoutineState> state;
};

enum class WaitKind {
    None,
    Seconds,
    RealSeconds,
    Until,
    While,
    NextFrame,
    FixedStep,
    EndOfFrame,
    Routine,
    Task
};

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double amount = 0, std::function<bool()> condition = {});
void WaitForRoutine(Routine::Handle h, std::shared_ptr<RoutineState> other);
std::shared_ptr<RoutineState> StartNested(Routine::Handle parent, Routine child);

struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
} // namespace detail

// Scaled game time. A wait of zero seconds still waits one frame.
struct WaitForSeconds : detail::WaitBase {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::Seconds, seconds); }
};

// Real time: goes on while the time scale is 0.
struct WaitForSecondsRealtime : detail::WaitBase {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::RealSeconds, seconds); }
};

// Tests the condition when reached, then once per frame; a condition that already holds
// passes without waiting.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::Until, 0, condition); }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return !condition(); }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::While, 0, condition); }
    void await_resume() const noexcept {}
};

// The next frame's routine step.
struct WaitForNextFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::NextFrame); }
};

// After the next physics step (or `steps` of them). Never ends while the time scale is 0.
struct WaitForFixedUpdate : detail::WaitBase {
    int steps = 1;
    WaitForFixedUpdate() = default;
    explicit WaitForFixedUpdate(int n) : steps(n) {}
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::FixedStep, steps); }
};

// After every after-updates step of this frame.
struct WaitForEndOfFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::EndOfFrame); }
};

struct Routine::Awaiter {
    Routine child;
    std::shared_ptr<RoutineState> started;
    bool await_ready() noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
inline Routine::Awaiter Routine::operator co_await() && {
    return Awaiter{std::move(*this), nullptr};
}

struct RoutineHandle::Awaiter {
    std::shared_ptr<RoutineState> target;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const { detail::WaitForRoutine(h, target); }
    void await_resume() const noexcept {}
};
inline RoutineHandle::Awaiter RoutineHandle::operator co_await() const {
    return Awaiter{state.lock()};
}

// Runs `work` on a worker thread; the routine resumes on the main thread once it is done and
// receives its result.
template <typename R> struct WaitForTask {
    std::shared_future<R> future;
    explicit WaitForTask(std::function<R()> work)
        : future(std::async(std::launch::async, std::move(work)).share()) {}
    bool await_ready() const { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    void await_suspend(Routine::Handle h) const {
        auto f = future;
        detail::SetWait(h, WaitKind::Task, 0,
                        [f] { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    }
    R await_resume() const { return future.get(); }
};
template <> inline void WaitForTask<void>::await_resume() const {
    future.get();
}

template <typename F> auto RunTask(F work) {
    using R = std::invoke_result_t<F>;
    return WaitForTask<R>(std::function<R()>(std::move(work)));
}

} // namespace engine
