/*
 * Collects callbacks under a mutex and runs them in batches on the thread that calls Drain.
 */
#include "engine/core/main_thread_queue.h"

#include "engine/core/log.h"

#include <exception>

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    queue.push_back(std::move(work));
}

int MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        // The swap empties the queue at once, and the work then runs unlocked, so a callback may
        // itself call Post.
        batch.swap(queue);
    }
    for (auto& work : batch) {
        // Caught per item, so one failure does not stop those after it.
        try {
            work();
        } catch (const std::exception& e) {
            Log::ErrorF("Exception in posted main-thread work: {}", e.what());
        } catch (...) {
            Log::Error("Exception in posted main-thread work: unknown exception");
        }
    }
    return static_cast<int>(batch.size());
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex);
    return queue.size();
}

} // namespace engine
