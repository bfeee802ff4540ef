#pragma once
// The base of everything the engine owns (objects, components, assets) and the weak handle
// that every lasting reference uses. A handle reads as absent once its target is destroyed,
// whether it lives in a designer field, a cache or a static.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle to it; cleared when the object dies.
struct Anchor {
    Object* target = nullptr;
};
inline std::atomic<std::uint64_t> destroyedObjects{0};
} // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const { return name; }
    virtual void SetName(std::string n) { name = std::move(n); }
    std::uint64_t InstanceId() const { return instanceId; }

    // True from the moment Destroy was asked for until the object is gone.
    bool IsDestroyPending() const { return destroyPending; }

    // Made with the first handle: most objects (transforms, most components) never get one.
    const std::shared_ptr<detail::Anchor>& GetAnchor() const {
        if (!anchor) MakeAnchor();
        return anchor;
    }

    // Goes up each time an object dies. A loop that calls out compares it before and after to
    // know whether the raw pointers it holds must be checked again.
    static std::uint64_t DestroyedCount() { return detail::destroyedObjects.load(std::memory_order_relaxed); }

protected:
    // Makes every handle read as absent; called by the owner at the moment of destruction.
    void Detach();
    std::string name;
    bool destroyPending = false;
    friend class Runtime;
    friend class GameObject;

private:
    void MakeAnchor() const;
    bool detached = false;
    mutable std::shared_ptr<detail::Anchor> anchor;
    std::uint64_t instanceId;
};

// Weak reference by identity. `T` may be any class or interface implemented by an Object.
template <typename T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) { Reset(p); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* p = nullptr) {
        raw = p;
        anchor.reset();
        if (!p) return;
        const Object* o = AsObject(p);
        if (o)
            anchor = o->GetAnchor();
        else
            raw = nullptr;
    }

    T* Get() const { return anchor && anchor->target ? raw : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator!() const { return Get() == nullptr; }

    // Identity comparison; two absent handles compare equal.
    template <typename U> bool operator==(const Handle<U>& o) const {
        return static_cast<const void*>(AsObjectOrNull(Get())) ==
               static_cast<const void*>(AsObjectOrNull(o.Get()));
    }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // For casts between handle types, e.g. a Component handle to a Door handle.
    template <typename U> Handle<U> As() const {
        T* p = Get();
        if (!p) return {};
        return Handle<U>(dynamic_cast<U*>(p));
    }

private:
    template <typename U> static const Object* AsObject(U* p) {
        if constexpr (std::is_base_of_v<Object, U>)
            return static_cast<const Object*>(p);
        else
            return dynamic_cast<const Object*>(p);
    }
    template <typename U> static const Object* AsObjectOrNull(U* p) { return p ? AsObject(p) : nullptr; }
    template <typename U> friend class Handle;

    T* raw = nullptr;
    std::shared_ptr<detail::Anchor> anchor;
};

// True when `o` is absent or already destroyed; the game's "== null" test.
template <typename T> bool IsAlive(const Handle<T>& h) {
    return static_cast<bool>(h);
}

} // namespace engine
