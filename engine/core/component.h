#pragma once
// A component lives on exactly one game object and dies with it.

#include "engine/core/object.h"
#include "engine/core/value.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

enum class MessageOptions { DontRequireReceiver, RequireReceiver };

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;

    // The object's name, as components read it.
    const std::string& Name() const override;
    void SetName(std::string n) override;
    const std::string& Tag() const;
    bool CompareTag(std::string_view t) const;

    // Shortcuts to the owner's queries.
    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    void SendMessage(std::string_view method, const Value& arg = {},
                     MessageOptions options = MessageOptions::DontRequireReceiver) const;

    // The registered type name ("Door"); used in logs.
    std::string TypeName() const;
    // The registry's entry for this component's type, looked up once.
    const struct TypeInfo* Type() const;

    // The component's C++ class as the frame loop knows it; set when attached.
    const class ComponentClass& Class() const { return *componentClass; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Runtime;
    friend class Behaviour;
    GameObject* owner = nullptr;
    const class ComponentClass* componentClass = nullptr;
    mutable const struct TypeInfo* typeInfo = nullptr;
    mutable bool typeLooked = false;
    // Reported enabled to the trackers; for a behaviour, OnEnable ran and no OnDisable since.
    // Keeps the two paired when a callback enables, disables or deactivates in the middle of
    // an activation.
    bool enableDelivered = false;
    // Its teardown has begun (OnDestroy delivered or under way): a callback that destroys it
    // again, or destroys its object, does not run the teardown twice.
    bool tearingDown = false;
};

} // namespace engine
