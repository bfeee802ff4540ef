/*
 * Answers a component's questions about name, tag and transform by asking its game object, so
 * these need an owner to be set. It also resolves registered type information on demand and hands
 * out the numbers that identify C++ types and component classes.
 */
#include "engine/core/component.h"

#include "engine/core/component_class.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

#include <atomic>

namespace engine {

Transform& Component::transform() const {
    return owner->transform();
}
const std::string& Component::Name() const {
    return owner->Name();
}
void Component::SetName(std::string n) {
    owner->SetName(std::move(n));
}
const std::string& Component::Tag() const {
    return owner->Tag();
}
bool Component::CompareTag(std::string_view t) const {
    return owner->CompareTag(t);
}

void Component::SendMessage(std::string_view method, const Value& arg, MessageOptions options) const {
    owner->SendMessage(method, arg, options);
}

std::string Component::TypeName() const {
    return TypeNameOf(*this);
}

} // namespace engine

namespace engine {

const TypeInfo* Component::Type() const {
    // A separate flag marks the lookup as done, so a null result is remembered too.
    if (!typeLooked) {
        typeInfo = componentClass ? componentClass->Info() : TypeRegistry::Get().Of(*this);
        typeLooked = true;
    }
    return typeInfo;
}

const TypeInfo* ComponentClass::Info() const {
    // Null is not remembered here: an unregistered type is looked up again on each call.
    if (!info) info = TypeRegistry::Get().Find(type);
    return info;
}

} // namespace engine

namespace engine::detail {

std::uint32_t NextTypeId() {
    static std::atomic<std::uint32_t> next{0};
    // Relaxed order is enough, as only the uniqueness of the number matters. Counting from 0
    // without gaps keeps tables indexed by it small.
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::uint32_t NextComponentClassIndex() {
    static std::atomic<std::uint32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace engine::detail
