#pragma once
// The base of every scene-wide single component: `T::Instance()` finds the one active T of the
// loaded scenes on first use and keeps it until it is destroyed, so the first use in a new scene
// searches again.
#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

template <typename T> class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* live = instance.Get()) return live;
        engine::Runtime* rt = engine::Runtime::CurrentOrNull();
        if (!rt) return nullptr;
        auto found = rt->FindObjectsOfType<T>();
        instance.Reset(found.empty() ? nullptr : found.front());
        if (found.size() > 1)
            engine::Log::Error("[Singleton] Something went really wrong - there should never be more than 1 "
                               "singleton! Reopening the scene might fix it.");
        else if (found.empty())
            engine::Log::Error(
                "[Singleton] Something went really wrong - specified Singleton does not found!");
        return instance.Get();
    }

    // Never searches.
    static bool IsInitialized() { return instance.Get() != nullptr; }

protected:
    Singleton() = default;

private:
    static inline engine::Handle<T> instance;
};
