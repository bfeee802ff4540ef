#include "engine/core/object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
}

Object::Object() : anchor(std::make_shared<detail::Anchor>()), instanceId(nextInstanceId++) {
    anchor->target = this;
}

Object::~Object() {
    Detach();
}

void Object::Detach() {
    if (anchor) anchor->target = nullptr;
}

} // namespace engine
