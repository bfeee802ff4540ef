#include "engine/services/main_thread.h"

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex& QueueMutex() {
    static std::mutex m;
    return m;
}
// Runtimes nest in tests; the newest one is current, as in the core.
std::vector<MainThreadQueue*>& Attached() {
    static std::vector<MainThreadQueue*> q;
    return q;
}
} // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> work) {
    {
        // Held across the post so a runtime cannot go away between the test and the post.
        std::lock_guard lock(QueueMutex());
        if (!Attached().empty()) {
            Attached().back()->Post(std::move(work));
            return;
        }
    }
    Log::Warning("[services] main-thread work dropped: no game is running");
}

void MainThreadDispatcher::Attach(MainThreadQueue* queue) {
    std::lock_guard lock(QueueMutex());
    Attached().push_back(queue);
}

void MainThreadDispatcher::Detach(MainThreadQueue* queue) {
    std::lock_guard lock(QueueMutex());
    std::erase(Attached(), queue);
}

} // namespace engine
