#include "engine/core/object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
} // namespace

Object::Object() : instanceId(nextInstanceId++) {}

void Object::MakeAnchor() const {
    anchor = std::make_shared<detail::Anchor>();
    // A handle taken once the object is gone reads as absent, as every earlier one does.
    anchor->target = detached ? nullptr : const_cast<Object*>(this);
}

Object::~Object() {
    Detach();
}

void Object::Detach() {
    if (detached) return;
    detached = true;
    if (anchor) anchor->target = nullptr;
    detail::destroyedObjects.fetch_add(1, std::memory_order_relaxed);
}

} // namespace engine
