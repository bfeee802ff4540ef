#include "engine/core/object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
} // namespace

Object::Object() : anchor(std::make_shared<detail::Anchor>()), instanceId(nextInstanceId++) {
    anchor->target = this;
}

Object::~Object() {
    Detach();
}

void Object::Detach() {
    if (!anchor || !anchor->target) return;
    anchor->target = nullptr;
    detail::destroyedObjects.fetch_add(1, std::memory_order_relaxed);
}

} // namespace engine
