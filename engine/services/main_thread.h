#pragma once
// The road from any thread to the main thread. Both front doors the game uses, the ad client's
// own executor and the game's dispatcher, feed the current runtime's main-thread queue, which
// the frame loop drains once per frame in posting order. A post keeps what it captured.

#include <functional>

namespace engine {

class MainThreadQueue;

class MainThreadDispatcher {
public:
    // Callable from any thread. Work posted while no runtime is attached is dropped and logged.
    static void Enqueue(std::function<void()> work);
    // The services system attaches its runtime's queue for as long as that runtime lives.
    static void Attach(MainThreadQueue* queue);
    static void Detach(MainThreadQueue* queue);
};

namespace ads {
// The ad client's executor: runs an action on the main thread in a later frame.
class MainThreadExecutor {
public:
    static void ExecuteInUpdate(std::function<void()> action) {
        MainThreadDispatcher::Enqueue(std::move(action));
    }
};
} // namespace ads

} // namespace engine
