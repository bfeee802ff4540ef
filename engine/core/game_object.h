#pragma once
// A scene object: name, tag, layer, active flag, a transform and components.

#include "engine/core/component.h"
#include "engine/core/component_class.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class Behaviour;
struct TypeInfo;

class GameObject final : public Object {
public:
    // Creates an active, empty object at the root of the active scene.
    static GameObject* Create(std::string name = "GameObject");
    static GameObject* Create(std::string name, Scene& scene);
    ~GameObject() override;

    Transform& transform() { return *transformComponent; }
    const Transform& transform() const { return *transformComponent; }
    Scene* GetScene() const { return scene; }

    const std::string& Tag() const { return tag; }
    void SetTag(std::string t) { tag = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag == t; }
    int Layer() const { return layer; }
    void SetLayer(int l);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool on);
    // Deactivates and reactivates in one call: the disable work, then the enable work, reruns.
    void Restart();

    template <typename T> T* AddComponent();
    Component* AddComponent(const TypeInfo& type);
    Component* AddComponent(std::string_view typeName); // logs an error for an unknown type

    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    Component* GetComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Every component that has the method gets the call, in component order.
    void SendMessage(std::string_view method, const Value& arg = {},
                     MessageOptions options = MessageOptions::DontRequireReceiver);
    // To this object, then to each parent.
    void SendMessageUpwards(std::string_view method, const Value& arg = {},
                            MessageOptions options = MessageOptions::DontRequireReceiver);
    // To this object and every active descendant.
    void BroadcastMessage(std::string_view method, const Value& arg = {},
                          MessageOptions options = MessageOptions::DontRequireReceiver);
    // The number of the message being delivered (0 outside any): each SendMessage,
    // SendMessageUpwards or BroadcastMessage call gets a new one, so a receiver reached more than
    // once by one call (on an object and on its parents) can tell that apart from a second call.
    static std::uint64_t CurrentMessage();

    // A template (a prefab held in memory) takes no part in the frame and is never found.
    bool IsTemplate() const { return isTemplate; }

    // For the scene loader: an object being built is inactive in the hierarchy until the whole
    // file is read, and is then woken with UpdateActiveInHierarchy + Runtime::Activate.
    void SetActiveSelfDormant(bool on) { activeSelf = on; }
    void UpdateActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed);

private:
    friend class Runtime;
    friend class Transform;
    friend class SceneLoader;
    GameObject(std::string name, Scene* scene, bool isTemplate);
    Component* AttachComponent(std::unique_ptr<Component> c, const ComponentClass& cls);
    // Number of receivers reached.
    int DeliverMessage(std::string_view method, const Value& arg);
    void SetSceneRecursive(Scene* s);

    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isTemplate = false;
    Scene* scene = nullptr;
    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    // Kept by the runtime: where the object sits in its list of objects, where it last sat
    // among its scene's roots (a hint: searched from there), and whether its teardown began.
    std::size_t registryIndex = 0;
    std::size_t rootHint = 0;
    bool tearingDown = false;
};

template <typename T> T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(AttachComponent(std::make_unique<T>(), ComponentClass::Of<T>()));
}

template <typename T> T* GameObject::GetComponent() const {
    // A component whose destroy is pending still exists until the end of the frame.
    for (auto& c : components)
        if (c->Class().template IsA<T>(*c)) return ComponentClass::Cast<T>(c.get());
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components)
        if (c->Class().template IsA<T>(*c)) out.push_back(ComponentClass::Cast<T>(c.get()));
    return out;
}

template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy && !isTemplate) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transformComponent->Children()) {
        GameObject& go = child->gameObject();
        if (!includeInactive && !go.activeSelf) continue;
        if (auto* t = go.GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeSelf) return out;
    for (auto* t : GetComponents<T>())
        out.push_back(t);
    for (Transform* child : transformComponent->Children()) {
        auto sub = child->gameObject().GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <typename T> T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transformComponent; t; t = t->Parent())
        if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <typename T> T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <typename T> T* Component::GetComponentInChildren(bool i) const {
    return owner->GetComponentInChildren<T>(i);
}
template <typename T> T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}
template <typename T> std::vector<T*> Component::GetComponents() const {
    return owner->GetComponents<T>();
}
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool i) const {
    return owner->GetComponentsInChildren<T>(i);
}

} // namespace engine
